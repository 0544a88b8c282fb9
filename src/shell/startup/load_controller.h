#pragma once

#include "shell/prelude.h"

namespace vosk {

/// The scene "Load": a tip and a filling bar for a second, then the mine.
class LoadController : public Component {
public:
    static constexpr float FullBarWidth = 430;

    Image* ProgressImage = nullptr;
    Text* TipText = nullptr;

    static void BuildView(Node& root);

protected:
    void Start() override;

private:
    Routine LoadMine();
};

}  // namespace vosk
