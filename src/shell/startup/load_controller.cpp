#include "shell/startup/load_controller.h"

#include "data/constants/data_text.h"
#include "data/constants/scene.h"
#include "engine/core/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/ui/kit.h"

namespace vosk {
namespace {

constexpr float TipSeconds = 1;

}  // namespace

void LoadController::Start() {
    Node& bar = ProgressImage->GetNode();
    Animate(bar).Resize({FullBarWidth, bar.Size().y}, TipSeconds);
    TipText->SetText(Rng().Pick(DATA_TEXT::TIPS_TEXT));
    // The second of the tip is spent on the letters of the screens to come.
    ui::OrderLetters();
    StartRoutine(LoadMine());
}

Routine LoadController::LoadMine() {
    co_await Seconds{TipSeconds};
    Scenes().Load(SCENE::MINE);
}

}  // namespace vosk
