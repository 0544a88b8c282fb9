/*
 * Runs one chest through its states by swapping its closed and open pictures and tweening its
 * nodes. Opening starts a routine that drops and shakes the chest and ends by asking the dialog
 * for ShowingCards, so the change of state goes through the dialog. Idle and ShowingCards first
 * stop that routine and the chest's tweens, so either can cut an opening short. The light's turn
 * and swell run apart from these.
 */
#include "meta/chests/open_chest_effect.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/chests/open_chest.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float LightTurnSeconds = 6;
constexpr float DropScale = 3;
constexpr float DropSeconds = 0.3F;
constexpr float SettleSeconds = 0.5F;
constexpr float LidRock = 5;  ///< Degrees either way.
constexpr float LidRockSeconds = 0.1F;
// Ten swings of 0.1 s fill the one second of ShakeSeconds, as do the chest's five swings of 0.2 s,
// so these numbers have to change together.
constexpr int LidRocks = 10;
constexpr float ChestRock = 2;
constexpr float ChestRockSeconds = 0.2F;
constexpr int ChestRocks = 5;
constexpr float ShakeSeconds = 1;
constexpr float StraightenSeconds = 0.1F;
constexpr float SpringScale = 1.2F;
constexpr float SpringSeconds = 0.1F;
/// The light grows while the chest shakes, and settles once it is open.
constexpr float LightSwell = 1.5F;
constexpr float LightSettleSeconds = 0.4F;

}  // namespace

OpenChest& OpenChestEffect::OpenChestDialog() {
    return Dialogs().OpenChest();
}

void OpenChestEffect::Start() {
    Animate(lightEff->GetNode()).Rotate(360, LightTurnSeconds).SetLoops(Forever);
    // The listener follows later changes; the call after it shows the count already saved.
    Game().OnChestChangeCallback.Add(*this, [this] { UpdateChestText(); });
    UpdateChestText();
}

void OpenChestEffect::UpdateChestText() {
    const int count = Save().ChestSavegames.Get(ChestType);
    ChestCountText->SetText(std::to_string(count));
    ChestCountText->GetNode().Parent()->SetActive(count > 0);
}

void OpenChestEffect::ShowClosed(bool closed) {
    body->GetNode().SetActive(closed);
    lid->GetNode().SetActive(closed);
    open->GetNode().SetActive(!closed);
}

// Leaves the light alone: its endless turn and swell_ go on.
void OpenChestEffect::StopTweens() {
    Animate(body->GetNode()).Kill();
    Animate(lid->GetNode()).Kill();
    Animate(chest->GetNode()).Kill();
}

void OpenChestEffect::ChangeChestState(OpenChestState state) {
    switch (state) {
        case OpenChestState::Idle:
            opening_.Stop();
            StopTweens();
            swell_.Kill();
            lightEff->GetNode().SetScale(1);
            ShowClosed(true);
            // An opening cut short can leave the chest enlarged or tilted, so its size and both
            // rotations are put back directly.
            chest->GetNode().SetScale(1);
            chest->GetNode().SetRotation(0);
            lid->GetNode().SetRotation(0);
            return;
        case OpenChestState::OpeningChest: return StartOpen();
        case OpenChestState::ShowingCards: {
            opening_.Stop();
            StopTweens();
            chest->GetNode().SetRotation(0);
            lid->GetNode().SetRotation(0);
            ShowClosed(false);
            SwellLight(1, LightSettleSeconds);
            Node& node = chest->GetNode();
            NewSequence()
                .Append(Animate(node).Scale(SpringScale, SpringSeconds))
                .Wait(SpringSeconds)
                .Append(Animate(node).Scale(1, SpringSeconds));
            return;
        }
        case OpenChestState::EndAnimation: return;
    }
}

// Starts from the size the light has now, so a swell cut short at 1.3 settles from 1.3 to 1
// without a jump.
void OpenChestEffect::SwellLight(float to, float seconds) {
    swell_.Kill();
    Node& light = lightEff->GetNode();
    const float from = light.Scale().x;
    swell_ = TweenProgress(*this, seconds,
                           [&light, from, to](float progress) { light.SetScale(from + (to - from) * progress); });
}

void OpenChestEffect::StartOpen() {
    opening_.Stop();
    opening_ = StartRoutine(Opening());
}

Routine OpenChestEffect::Opening() {
    StopTweens();
    ShowClosed(true);
    Node& whole = chest->GetNode();
    Node& cover = lid->GetNode();
    // The drop takes 0.3 s of the 0.5 s wait, which leaves 0.2 s of rest before the shaking.
    whole.SetScale(DropScale);
    Animate(whole).Scale(1, DropSeconds).SetEase(Ease::OutBounce);
    SwellLight(LightSwell, SettleSeconds + ShakeSeconds);
    co_await Seconds{SettleSeconds};

    // Set to one extreme first, so that the swings run the full way between -5 and 5 degrees.
    cover.SetRotation(-LidRock);
    Animate(cover).Rotate(LidRock, LidRockSeconds).SetLoops(LidRocks, Loop::Yoyo);
    whole.SetRotation(-ChestRock);
    Animate(whole).Rotate(ChestRock, ChestRockSeconds).SetLoops(ChestRocks, Loop::Yoyo);
    co_await Seconds{ShakeSeconds};

    Animate(cover).Rotate(0, StraightenSeconds);
    Animate(whole).Rotate(0, StraightenSeconds);
    OpenChestDialog().ChangeChestState(OpenChestState::ShowingCards);
}

}  // namespace vosk
