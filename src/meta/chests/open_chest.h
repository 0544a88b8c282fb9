#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "meta/chests/chest_controller.h"
#include "meta/world_map/gesture_controller.h"

namespace vosk {

class OpenChestEffect;
class UIButtonController;
class WorkerCard;

enum class OpenChestState { Idle, OpeningChest, ShowingCards, EndAnimation };

/// The unopened chests as a carousel, one for each kind owned. Tapping the middle one grants its cards at once and
/// then plays the opening, which a tap anywhere hurries on.
class OpenChest : public GestureController {
public:
    UIButtonController* buttonClose = nullptr;
    Node* CardParent = nullptr;
    std::vector<Node*> cardsTransform;              ///< The card slots, in grid order: as many as one opening can show.
    Node* ChestParent = nullptr;                    ///< Slides to bring the selected chest to the middle.
    std::vector<vosk::OpenChestEffect*> ChestList;  ///< By chest type.
    Image* ChestRibbon = nullptr;
    Text* ChestNameText = nullptr;
    UIButtonController* ButtonBack = nullptr;
    UIButtonController* ButtonNext = nullptr;
    UIButtonController* ButtonSkipAnimation = nullptr;  ///< Shown whenever a sequence runs.
    std::vector<WorkerCard*> WorkerCards;               ///< One face for each slot.
    ChestContents ChestData;                            ///< Of the chest being shown.
    vosk::OpenChestState OpenChestState = vosk::OpenChestState::Idle;
    int currentSelectChest = 0;  ///< Among the kinds owned, from the left.
    vosk::OpenChestEffect* OpenChestEffect = nullptr;
    Image* FlashImage = nullptr;  ///< Whitens the screen as the chest springs open.
    Image* BurstRays = nullptr;
    Node* TapHint = nullptr;  ///< Asks for a tap on the chest while none opens.

    /// The distance between two chests of the carousel.
    static constexpr float ChestPitch = 560;

    static void BuildView(Node& root);

    void OnShow() override;
    /// The kind's chest, or the first when none of that kind is owned.
    void GotoChestType(ChestType chestType, bool showAnimation);
    void OnClickOpenChest(ChestType chestType);
    void OnClickSkipAnimation();
    bool HaveChest(ChestType chestType) const;
    void UpdateChestPosition(int positionChange, bool showAnimation);
    void SetChestPosition(int position, int ownedTypes, bool showAnimation);
    void ChangeChestState(vosk::OpenChestState state);

protected:
    void Awake() override;
    void Start() override;
    float OnShowScaleAmount() const override { return LargeDialogScaleAmount; }
    void OnEndDragCallback(DraggedDirection direction) override;

private:
    std::vector<ChestType> OwnedTypes() const;
    void OnChestChange();
    /// Stops and hides every face, and hands those that the chest fills to `place`, with their place in it.
    void EachFace(const std::function<void(WorkerCard&, int)>& place);
    void ShowReceived(WorkerCard& face, int i) const;
    void FlyCards();
    void PlaceCards();
    void HideCards();
    void Burst();
    /// Brings the rows that the chest fills to the middle of the room above the open chest or, when they need more
    /// than that room, lets the chest step back below them.
    void MakeRoomForCards();
    /// The cards' rows and a chest that stepped back go back to where they rest.
    void ReturnToRest();

    /// Whether each card of `ChestData` went up a level.
    std::vector<bool> levelledUp_;
    Tween slide_;

    // Set by the view: the size of a face in its slot and of a chest at rest, and the plate that asks for a tap
    // while the cards show.
    float faceScale_ = 1;
    float chestScale_ = 1;
    Node* continuePlate_ = nullptr;

    std::optional<Vec2> cardsRest_;
    vosk::OpenChestEffect* steppedBack_ = nullptr;
    Tween step_;
    Tween stepScale_;
};

}  // namespace vosk
