#pragma once

#include <functional>
#include <string>

#include "shell/prelude.h"

namespace vosk {

/// A sample video of an ad network, played on a stand-in sheet. The player may close it at any time; it counts as
/// watched only once it has run to its end. The game is not paused meanwhile.
class VideoSheet : public Component {
public:
    struct Def {
        std::string network;  ///< Its name, as the sheet shows it.
        double seconds = 5;   ///< Of real time.
        Callback onFinished;  ///< It has run to its end.
        std::function<void(bool finished)> onClosed;
    };

    static void Open(Def def);

    explicit VideoSheet(Def def) : def_(std::move(def)) {}

private:
    void Update() override;
    void Close();

    Def def_;
    double played_ = 0;
    bool finished_ = false;
};

}  // namespace vosk
