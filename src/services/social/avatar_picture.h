#pragma once

#include <memory>
#include <string>

#include "shell/prelude.h"

namespace vosk::engine {
struct Picture;
}

namespace vosk {

/// Downloads a player's picture into the image or the sprite renderer on its node, and keeps it alive. Until it comes,
/// or if it never does, the template's picture stays.
class AvatarPicture : public Component {
public:
    /// Starts on the next frame, whether or not the node is active. Nothing is cached.
    void Load(std::string url, Callback onArrived = {});

private:
    void Show(std::shared_ptr<const engine::Picture> picture);

    std::shared_ptr<const engine::Picture> picture_;
};

}  // namespace vosk
