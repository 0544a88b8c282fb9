/*
 * Runs the screen on which owned chests stand in a row and are opened one at a time. A click on
 * the middle chest deals its contents and grants them at once; the rest is show, driven by
 * `ChangeChestState` from Idle through OpeningChest, ShowingCards and EndAnimation back to Idle.
 * The state moves on when animations end or when the player skips. `ChestData`, `levelledUp_`,
 * `WorkerCards` and `cardsTransform` are read by the same index, so they must stay in step. Coming
 * back to Idle undoes the moves of the sequence and closes the screen if no chest is left.
 */
#include "meta/chests/open_chest.h"

#include "data/constants/analytic_event.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "meta/chests/open_chest_effect.h"
#include "meta/workshop/worker_card.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

using State = OpenChestState;

constexpr float SlideSeconds = 0.2F;
constexpr float LongestFlight = 0.4F;
constexpr float ShortestFlight = 0.2F;
constexpr float AllFlights = 1.5F;
/// The faces fly out small and grow into their slots.
constexpr float LaunchScale = 0.2F;
/// Between the cards, the open chest and the plate beneath it.
constexpr float RoomGap = 24;
constexpr float StepSeconds = 0.25F;
constexpr float ArrivalSwell = 1.15F;
constexpr float ArrivalSeconds = 0.12F;
constexpr float FlashSeconds = 0.45F;
constexpr float RaysSeconds = 0.7F;
constexpr float ShakeDegrees = 1.5F;
constexpr float ShakeSeconds = 0.05F;
constexpr int ShakeTimes = 6;

// In the order of their indices, which is also the order of `ChestList` and of the chests in the
// row.
constexpr std::array ChestTypes{ChestType::Normal, ChestType::Rare, ChestType::Epic, ChestType::Legendary};

}  // namespace

void OpenChest::Awake() {
    GestureController::Awake();
    for (std::size_t type = 0; type < ChestList.size(); ++type) {
        vosk::OpenChestEffect& effect = *ChestList[type];
        effect.ChestType = ChestType{static_cast<int>(type)};
        // `effect` is a reference to the component itself, so the capture stays good after the
        // loop's turn ends.
        effect.chest->OnClickCallback = [this, &effect] { OnClickOpenChest(effect.ChestType); };
    }
    ButtonBack->OnClickCallback = [this] { UpdateChestPosition(-1, true); };
    ButtonNext->OnClickCallback = [this] { UpdateChestPosition(1, true); };
    ButtonSkipAnimation->OnClickCallback = [this] { OnClickSkipAnimation(); };
}

void OpenChest::Start() {
    GestureController::Start();
}

void OpenChest::OnShow() {
    GestureController::OnShow();
    // Faces are made once, one to a slot, and made again only when the number of slots has
    // changed.
    if (WorkerCards.size() != cardsTransform.size()) {
        for (WorkerCard* face : WorkerCards) face->GetNode().Destroy();
        WorkerCards.clear();
        for (Node* slot : cardsTransform) {
            auto& face = InstantiateTemplate<WorkerCard>(DATA_RESOURCES::PREFAB::WORKER_CARD, slot);
            face.GetNode().SetScale(faceScale_);
            face.GetNode().SetActive(false);
            WorkerCards.push_back(&face);
        }
    }
    for (vosk::OpenChestEffect* effect : ChestList) effect->ChangeChestState(State::Idle);
    ChangeChestState(State::Idle);
}

std::vector<ChestType> OpenChest::OwnedTypes() const {
    std::vector<ChestType> owned;
    for (const ChestType type : ChestTypes) {
        if (HaveChest(type)) owned.push_back(type);
    }
    return owned;
}

bool OpenChest::HaveChest(ChestType chestType) const {
    return Save().ChestSavegames.Get(chestType) > 0;
}

void OpenChest::OnChestChange() {
    // Each owned kind stands at its place in the row, so that place times the pitch is where it is.
    const std::vector<ChestType> owned = OwnedTypes();
    for (vosk::OpenChestEffect* effect : ChestList) {
        const auto place = std::ranges::find(owned, effect->ChestType);
        effect->GetNode().SetActive(place != owned.end());
        if (place == owned.end()) continue;
        effect->UpdateChestText();
        // Place 2 stands at twice the pitch; `SetChestPosition` moves the row's parent by minus
        // the same amount, which brings the chosen chest to 0.
        effect->GetNode().SetLocalPosition({ChestPitch * static_cast<float>(place - owned.begin()), 0});
    }
    UpdateChestPosition(0, true);
}

void OpenChest::UpdateChestPosition(int positionChange, bool showAnimation) {
    // Nothing moves while a chest opens: the sequence belongs to the chest in the middle.
    if (positionChange != 0 && OpenChestState != State::Idle) return;
    // A change of 0 gets here in every state and only fits the position to the kinds still owned:
    // position 3 with three kinds left becomes 2.
    const int owned = static_cast<int>(OwnedTypes().size());
    const int position = owned == 0 ? 0 : std::clamp(currentSelectChest + positionChange, 0, owned - 1);
    SetChestPosition(position, owned, showAnimation);
}

void OpenChest::SetChestPosition(int position, int ownedTypes, bool showAnimation) {
    const int old = currentSelectChest;
    currentSelectChest = position;
    ButtonBack->SetEnable(position != 0);
    ButtonNext->SetEnable(position < ownedTypes - 1);

    const float x = -ChestPitch * static_cast<float>(position);
    // The x is compared too, because the row can be away from its place although the position is
    // the same.
    if (position != old || ChestParent->LocalPosition().x != x) {
        slide_.Kill();
        if (showAnimation) {
            slide_ = Animate(*ChestParent).LocalMoveX(x, SlideSeconds);
        } else {
            ChestParent->SetLocalX(x);
        }
    }

    const std::vector<ChestType> owned = OwnedTypes();
    // With nothing owned the first chest stands in, so the name and ribbon below still have a kind
    // to show.
    OpenChestEffect = position < std::ssize(owned) ? ChestList[Index(owned[position])] : ChestList.front();
    const int type = Index(OpenChestEffect->ChestType);
    ChestNameText->SetText(std::string(DATA_TEXT::COLLECTIBLES::LIST[type]) + " Chest");
    ChestRibbon->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::WORKSHOP_RIBBON_LIST[type]));

    if (Game().ChestController->ChestCount() <= 0) OnHide();
}

void OpenChest::GotoChestType(ChestType chestType, bool showAnimation) {
    const std::vector<ChestType> owned = OwnedTypes();
    const auto place = std::ranges::find(owned, chestType);
    SetChestPosition(place == owned.end() ? 0 : static_cast<int>(place - owned.begin()), static_cast<int>(owned.size()),
                     showAnimation);
}

void OpenChest::OnClickOpenChest(ChestType chestType) {
    if (!HaveChest(chestType)) return;
    // A chest beside the middle one isn't opened; the row moves one step towards it.
    if (chestType != OpenChestEffect->ChestType) {
        return UpdateChestPosition(Index(chestType) < Index(OpenChestEffect->ChestType) ? -1 : 1, true);
    }

    ChestData = Game().ChestController->GenerateParts(chestType);
    // Levels are read before the parts are granted and compared afterwards, which is how a face
    // knows to show a level-up.
    std::vector<int> levels;
    for (const auto& [id, parts] : ChestData) levels.push_back(Save().CollectibleSavegames.Get(id).Level);
    AddPartsFromChest(ChestData);
    levelledUp_.clear();
    for (std::size_t i = 0; i < ChestData.size(); ++i) {
        levelledUp_.push_back(Save().CollectibleSavegames.Get(ChestData[i].first).Level > levels[i]);
    }

    ChangeChestState(State::OpeningChest);
    UseChest(chestType);
    Analytics().LogEvent(ANALYTIC_EVENT::OPEN_CHEST, "chestType", NameOf(chestType));
}

void OpenChest::OnClickSkipAnimation() {
    // Each tap skips just one stage: the first brings the cards, the second puts them in place,
    // the third returns to the row.
    switch (OpenChestState) {
        case State::OpeningChest: return ChangeChestState(State::ShowingCards);
        case State::ShowingCards: return ChangeChestState(State::EndAnimation);
        case State::EndAnimation: return ChangeChestState(State::Idle);
        case State::Idle: return;
    }
}

void OpenChest::OnEndDragCallback(DraggedDirection direction) {
    if (direction == DraggedDirection::Left) UpdateChestPosition(1, true);
    if (direction == DraggedDirection::Right) UpdateChestPosition(-1, true);
}

void OpenChest::ChangeChestState(vosk::OpenChestState state) {
    ButtonSkipAnimation->GetNode().SetActive(state != State::Idle);
    TapHint->SetActive(state == State::Idle);
    // Set first: the chest's part may hurry the sequence on, and the row refreshes only once at rest.
    OpenChestState = state;
    switch (state) {
        case State::Idle:
            HideCards();
            // A skip can cut the shake short, so the stage is set upright here.
            Animate(*ChestParent->Parent()).Kill();
            ChestParent->Parent()->SetRotation(0);
            ReturnToRest();
            break;
        case State::ShowingCards:
            // The grid must be moved first, because `FlyCards` reads its targets from the slots.
            MakeRoomForCards();
            Burst();
            FlyCards();
            break;
        case State::EndAnimation: PlaceCards(); break;
        case State::OpeningChest: break;
    }
    // If the work above has already moved on to another state, the chest must not be told the old
    // one.
    if (OpenChestEffect && OpenChestState == state) OpenChestEffect->ChangeChestState(state);
}

void OpenChest::Burst() {
    FlashImage->GetNode().SetActive(true);
    FlashImage->SetColor(colors::White.WithAlpha(0.9F));
    Animate(*FlashImage).Fade(0, FlashSeconds);
    Node& rays = BurstRays->GetNode();
    rays.SetActive(true);
    rays.SetScale(0.4F);
    BurstRays->SetColor(BurstRays->GetColor().WithAlpha(1));
    Animate(rays).Scale(1.6F, RaysSeconds);
    Animate(*BurstRays).Fade(0, RaysSeconds);

    // The ground shakes as it springs open.
    Node& stage = *ChestParent->Parent();
    Animate(stage).Kill();
    // Starts at one end of the swing; six swings of 0.05 s and one back to upright take 0.35 s.
    stage.SetRotation(-ShakeDegrees);
    NewSequence()
        .Append(Animate(stage).Rotate(ShakeDegrees, ShakeSeconds).SetLoops(ShakeTimes, Loop::Yoyo))
        .Append(Animate(stage).Rotate(0, ShakeSeconds));
}

// Stops and hides every face before placing, so those beyond the chest's cards stay hidden, and an
// empty `place` hides all of them.
void OpenChest::EachFace(const std::function<void(WorkerCard&, int)>& place) {
    for (int i = 0; i < std::ssize(WorkerCards); ++i) {
        WorkerCard& face = *WorkerCards[i];
        Animate(face.GetNode()).Kill();
        face.GetNode().SetActive(false);
        if (i < std::ssize(ChestData)) place(face, i);
    }
}

void OpenChest::ShowReceived(WorkerCard& face, int i) const {
    face.textCount->GetNode().SetActive(true);
    face.levelUP->GetNode().SetActive(levelledUp_[i]);
}

void OpenChest::FlyCards() {
    const int count = static_cast<int>(ChestData.size());
    if (count == 0) return;
    // Shares 1.5 s among the cards within limits: 5 cards get 0.3 s each, 2 get 0.4 instead of
    // 0.75, and 10 get 0.2 instead of 0.15, 2 s in all.
    const float seconds = std::clamp(AllFlights / static_cast<float>(count), ShortestFlight, LongestFlight);
    const Vec2 from = OpenChestEffect->GetNode().Position();

    EachFace([&](WorkerCard& face, int i) {
        Node& node = face.GetNode();
        face.SetSummonInfo(ChestData[i].first, ChestData[i].second);
        face.levelUP->GetNode().SetActive(false);
        node.SetPosition(from);
        node.SetScale(LaunchScale);
        // The wait grows with the index so that cards leave one after another: at 0.3 s each, the
        // third leaves after 0.6 s.
        NewSequence()
            .Wait(seconds * static_cast<float>(i))
            .Call([&node] {
                PlaySound(DATA_RESOURCES::AUDIO::EFFECT_LEVELUP);
                node.SetActive(true);
            })
            .Append(Animate(node).Move(cardsTransform[i]->Position(), seconds))
            .Join(Animate(node).Scale(faceScale_ * ArrivalSwell, seconds))
            .Append(Animate(node).Scale(faceScale_, ArrivalSeconds))
            .OnComplete([this, &face, i, last = i == count - 1] {
                ShowReceived(face, i);
                if (last) ChangeChestState(State::EndAnimation);
            });
    });
}

void OpenChest::PlaceCards() {
    EachFace([this](WorkerCard& face, int i) {
        // Faces filled by `FlyCards` keep their content; only one that shows another card is
        // filled again.
        if (face.id != ChestData[i].first) face.SetSummonInfo(ChestData[i].first, ChestData[i].second);
        face.GetNode().SetPosition(cardsTransform[i]->Position());
        face.GetNode().SetScale(faceScale_);
        face.GetNode().SetActive(true);
        ShowReceived(face, i);
    });
}

void OpenChest::MakeRoomForCards() {
    const int count = static_cast<int>(std::min(ChestData.size(), cardsTransform.size()));
    if (count == 0) return;
    // Remembered once, before the first move; offsets are added to this and not to the last
    // position, or they would add up from chest to chest.
    if (!cardsRest_) cardsRest_ = CardParent->AnchoredPosition();
    CardParent->SetAnchoredPosition(*cardsRest_);
    // Only the slots that the chest fills take part, so that a last row of fewer cards stands in the middle.
    for (int i = 0; i < std::ssize(cardsTransform); ++i) cardsTransform[i]->SetActive(i < count);
    RebuildLayout(*CardParent);

    // Measured on the screen, y up. The open chest's box leaves out its own swell and drop, which pass.
    const Node& effect = OpenChestEffect->GetNode();
    const Rect chest = effect.ToWorld().Bounds(Rect::Around({}, OpenChestEffect->chest->GetNode().Size()));
    const float top = CardParent->WorldRect().max.y;
    const float filled = cardsTransform[count - 1]->WorldRect().min.y;
    // With the grid's top at 1000 and the chest's at 600, the room is 376. Cards down to 700 need
    // 300, so they sit 38 lower, in the middle of the room. Cards down to 500 need 500, so the
    // chest has to give way.
    const float room = top - chest.max.y - RoomGap;
    const Affine toGrid = CardParent->Parent()->ToWorld().Inverse();
    if (top - filled <= room) {
        const float lower = (room - (top - filled)) / 2;
        // A world offset becomes one in the parent's units; subtracting the converted origin
        // removes the parent's own position.
        CardParent->SetAnchoredPosition(*cardsRest_ + toGrid.Point({0, -lower}) - toGrid.Point({}));
        return;
    }
    const float ceiling = filled - RoomGap;
    const float floor = continuePlate_->WorldRect().max.y + RoomGap;
    // The chest is shrunk to fit between the cards and the plate but never enlarged: bounds of 476
    // and 124 leave 352, and a chest 440 high gets 0.8.
    const float factor = std::min(1.0F, (ceiling - floor) / chest.Height());
    const Vec2 pivot = effect.Position();
    const Vec2 middle{chest.Center().x, (ceiling + floor) / 2};
    steppedBack_ = OpenChestEffect;
    // The chests beside it would stand among the lowest cards; the row shows them again once at rest.
    for (vosk::OpenChestEffect* other : ChestList) {
        if (other != OpenChestEffect) other->GetNode().SetActive(false);
    }
    Node& node = OpenChestEffect->GetNode();
    step_.Kill();
    stepScale_.Kill();
    // Scaling works about the node's pivot, so the distance from pivot to box centre shrinks by
    // the same factor; it is taken off to put the centre on `middle`.
    step_ = Animate(node).LocalMove(
        node.Parent()->ToWorld().Inverse().Point(middle - (chest.Center() - pivot) * factor), StepSeconds);
    stepScale_ = Animate(node).Scale(node.Scale() * factor, StepSeconds);
}

void OpenChest::ReturnToRest() {
    if (cardsRest_) CardParent->SetAnchoredPosition(*cardsRest_);
    for (Node* slot : cardsTransform) slot->SetActive(true);
    step_.Kill();
    stepScale_.Kill();
    // Taken and cleared in one go, so a second return to rest doesn't glide again; the position
    // must be read before `OnChestChange` can overwrite it.
    vosk::OpenChestEffect* stepped = std::exchange(steppedBack_, nullptr);
    const Vec2 position = stepped ? stepped->GetNode().LocalPosition() : Vec2{};
    OnChestChange();
    if (!stepped) return;
    // The row has put it back in its place; from where it stood it glides there, growing to its size again.
    Node& node = stepped->GetNode();
    const Vec2 rest = node.LocalPosition();
    node.SetLocalPosition(position);
    step_ = Animate(node).LocalMove(rest, StepSeconds);
    stepScale_ = Animate(node).Scale(chestScale_, StepSeconds);
}

void OpenChest::HideCards() {
    EachFace([](WorkerCard&, int) {});
}

}  // namespace vosk
