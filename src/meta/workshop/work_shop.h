#pragma once

#include "data/ordered_map.h"
#include "engine/input/handlers.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class UIButtonController;
class WorkerCard;
class WorkerDetail;

/// The worker cards, on one board for each kind of station, and the way to the chests.
class WorkShop : public BaseDialog, public TapHandler {
public:
    vosk::WorkerDetail* WorkerDetail = nullptr;
    UIButtonController* buttonNext = nullptr;
    UIButtonController* buttonBack = nullptr;
    Node* Boards = nullptr;    ///< The three boards side by side.
    Node* GoCenter = nullptr;  ///< The part of the screen that shows one board.
    Text* ChestCountText = nullptr;
    UIButtonController* CommonChest = nullptr;  ///< Opens the chests; shown while there are some.
    UIButtonController* BuyChest = nullptr;
    UIButtonController* ButtonInfo = nullptr;
    OrderedMap<int, WorkerCard*> WorkerCards;  ///< By card id.
    int index = 0;                             ///< The board shown, from 0 to 2; kept between showings.
    float _WBoard = 0;
    float _Wcanvas = 0;

    static void BuildView(Node& root);

    void OnShow() override;
    /// Every card from the save, and the panel.
    void UpdateData();
    void OnChestChange();
    void SetChestNumber(int count);
    void Next();
    void Back();
    void SetBoardPos();
    void ShowDetail(WorkerCard& card);
    void HideDetail();
    void OnClickBuyChest();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;
    float OnShowScaleAmount() const override { return LargeDialogScaleAmount; }

private:
    static constexpr int BoardCount = 3;
    Tween panelTween_;
    Tween boardTween_;
    /// The board's size while the detail panel is up, which leaves it the room above the panel.
    float boardScaleWithPanel_ = 1;
};

}  // namespace vosk
