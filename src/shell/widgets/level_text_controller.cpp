/*
 * Turns a count of affordable levels into a number of visible arrows by counting the thresholds it
 * reaches, while one endless tween bobs the whole group.
 */
#include "shell/widgets/level_text_controller.h"

#include <algorithm>
#include <array>

#include "data/constants/data_text.h"
#include "data/text/format.h"

namespace vosk {
namespace {

constexpr std::array LevelsForArrow{1, 10, 50};
constexpr float BobHeight = 0.07F;
constexpr float BobSeconds = 0.65F;

}  // namespace

void LevelTextController::Start() {
    Animate(*ArrowUpGroup)
        .LocalMoveY(ArrowUpGroup->LocalPosition().y + BobHeight, BobSeconds)
        .SetLoops(Forever, Loop::Yoyo);
}

void LevelTextController::SetLevel(int level) {
    SetText(Format(DATA_TEXT::LEVEL, level));
}

void LevelTextController::SetUpgradableByLevel(int affordableLevels) {
    // With 12 affordable levels, 1 and 10 are reached, so two arrows show.
    const auto reached = std::ranges::count_if(LevelsForArrow, [&](int needed) { return affordableLevels >= needed; });
    SetUpgradableArrow(static_cast<int>(reached));
}

void LevelTextController::SetUpgradableArrow(int upgradable) {
    const int count = ArrowUpGroup->ChildCount();
    // Counted from the last child: of three with `upgradable` 1, just i = 2 gives 0 < 1 and stays
    // active.
    for (int i = 0; i < count; ++i) ArrowUpGroup->Child(i).SetActive(count - 1 - i < upgradable);
}

}  // namespace vosk
