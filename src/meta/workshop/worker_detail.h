#pragma once

#include "shell/base_controller.h"

namespace vosk {

class UIButtonController;
class WorkerCard;

/// The workshop's panel about one card, from which an owned card is worn.
class WorkerDetail : public BaseController {
public:
    Image* WorkerIcon = nullptr;  ///< Shown in place of the figure while the card is locked.
    Image* progress = nullptr;
    Node* LockCover = nullptr;
    Text* textCard = nullptr;
    Text* textLevel = nullptr;  ///< On the card's foot, as on the card itself.
    Image* cardBkg = nullptr;
    UIButtonController* buttonActive = nullptr;
    Text* DescriptionTitle = nullptr;
    Text* DescriptionText = nullptr;
    Text* SecondEffectIcon = nullptr;
    Text* SecondDescriptionText = nullptr;
    Node* PanelRect = nullptr;
    SkeletonAnimation* CorridorWorker = nullptr;
    SkeletonAnimation* ElevatorWorker = nullptr;
    SkeletonAnimation* GroundWorker = nullptr;
    /// The card shown; null until one is tapped.
    WorkerCard* CurrentWorkerCard = nullptr;

    void SetData(WorkerCard& card);
    /// Shows the current card again, as it now is.
    void ResetData();
    void SetLock(bool locked);
    /// Dresses the shown card's station in it.
    void OnClickActive();

protected:
    void Awake() override;
};

}  // namespace vosk
