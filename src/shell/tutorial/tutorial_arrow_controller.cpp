/*
 * Keeps an arrow over a target node and bobs its Body, with distances scaled to pixels for the UI
 * variant.
 */
#include "shell/tutorial/tutorial_arrow_controller.h"

#include "data/constants/const.h"

namespace vosk {
namespace {

constexpr float BobUnits = 0.2F;
constexpr float BobSeconds = 0.65F;

}  // namespace

void TutorialArrowController::PointAt(Node& target, float distance) {
    target_ = target;
    distance_ = distance;
    MoveOverTarget();
}

void TutorialArrowController::Start() {
    Animate(*Body)
        .LocalMoveY(Body->LocalPosition().y + BobUnits * UnitLength(), BobSeconds)
        .SetLoops(Forever, Loop::Yoyo);
}

void TutorialArrowController::MoveOverTarget() {
    GetNode().SetPosition(target_->Position() + Vec2{0, distance_ * UnitLength()});
}

float TutorialArrowController::UnitLength() const {
    return IsUI() ? CONST::PIXEL_PER_UNIT : 1;
}

void TutorialArrowController::LateUpdate() {
    // Body alone is switched here; TutorialController::ShowOneArrow switches the arrow's own node,
    // so neither undoes the other's choice.
    Body->SetActive(target_ && target_->IsActive());
}

void TutorialArrowUIController::LateUpdate() {
    TutorialArrowController::LateUpdate();
    // MoveOverTarget dereferences target_, which is null once the target is gone.
    if (target_) MoveOverTarget();
}

}  // namespace vosk
