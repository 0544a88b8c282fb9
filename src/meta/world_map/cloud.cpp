#include "meta/world_map/cloud.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace vosk {

void Cloud::Start() {
    image = GetNode().Get<Image>();
    StartRoutine(Drift());
}

Routine Cloud::Drift() {
    while (true) {
        // Seconds to cross, and a size.
        const int seconds = Rng().Int(15, 30);
        const float scale = Rng().Float(0.6F, 1);
        const float halfImage = GetNode().Size().x / 2;
        GetNode().SetLocalPosition({static_cast<float>(widthMap / 2) + halfImage,
                                    static_cast<float>(Rng().Int(-(heightMap / 2), heightMap / 2))});
        GetNode().SetScale(scale);
        Animate().LocalMoveX(static_cast<float>(-(widthMap / 2)) - halfImage, static_cast<float>(seconds));
        // A pause after it leaves keeps the far edge empty for a while.
        const double wait = seconds + Rng().Float(0, 3);
        co_await Seconds{wait};
    }
}

}  // namespace vosk
