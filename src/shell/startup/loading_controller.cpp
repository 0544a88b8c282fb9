/*
 * Turns the spinner and cycles the dots after the word on each update.
 */
#include "shell/startup/loading_controller.h"

#include "engine/text/text.h"
#include "engine/time/frame_time.h"
#include "engine/ui/image.h"

namespace vosk {
namespace {

constexpr float DegreesPerFrame = 5;
constexpr double DotsPerSecond = 2;

}  // namespace

void LoadingController::Update() {
    Node& spinner = LoadingImage->GetNode();
    spinner.SetRotation(std::fmod(spinner.Rotation() - DegreesPerFrame, 360.0F));
    // Real time picks one to three dots, changing every half second: at 1.2 seconds, 2 % 3 + 1
    // gives three.
    const auto dots = static_cast<std::size_t>(DotsPerSecond * Time().real) % 3 + 1;
    LoadingText->SetText("Loading " + std::string(dots, '.'));
}

}  // namespace vosk
