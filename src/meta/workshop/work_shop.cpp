/*
 * Drives the workshop screen: three boards of worker cards that slide sideways, a detail panel
 * that rises from below, and the chest buttons. Awake gathers the cards by id, Start wires the
 * buttons and subscribes to chest and workshop changes, and each OnShow refreshes the cards and
 * places the current board. Tapping a card leads to ShowDetail, and a tap on the dialog itself to
 * HideDetail.
 */
#include "meta/workshop/work_shop.h"

#include "data/constants/iap_package_id.h"
#include "engine/text/text.h"
#include "meta/chests/chest_controller.h"
#include "meta/chests/open_chest.h"
#include "meta/workshop/dialog_ws_info.h"
#include "meta/workshop/worker_card.h"
#include "meta/workshop/worker_detail.h"
#include "services/shop/iap_package_controller.h"
#include "shell/dialogs/super_shop.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float BoardSeconds = 0.3F;
constexpr float PanelSeconds = 0.3F;
constexpr float LayoutDelay = 0.2F;
constexpr Ticks LegendChestOfferDelay = 48 * TicksPerHour;

}  // namespace

void WorkShop::Awake() {
    BaseDialog::Awake();
    // The ids are given while the view is built, so they are in place before the cards are filed
    // under them.
    for (WorkerCard* card : GetNode().GetAllInChildren<WorkerCard>()) {
        WorkerCards.Set(card->id, card);
        card->UpdateWorkerIcon();
        card->button->OnClickCallback = [this, card] { ShowDetail(*card); };
    }
}

void WorkShop::Start() {
    buttonNext->OnClickCallback = [this] { Next(); };
    buttonBack->OnClickCallback = [this] { Back(); };
    buttonBack->GetNode().SetActive(index > 0);
    buttonNext->GetNode().SetActive(index < BoardCount - 1);
    Node& panel = WorkerDetail->GetNode();
    // The panel waits one full height below its open position: a panel 440 high starts at y =
    // -440, and ShowDetail slides it up to 0.
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, -panel.Size().y});
    panel.SetActive(false);
    OnChestChange();
    BuyChest->OnClickCallback = [this] { OnClickBuyChest(); };
    ButtonInfo->OnClickCallback = [] { Dialogs().DialogWSInfo().OnShow(); };
    CommonChest->OnClickCallback = [] { Dialogs().OpenChest().OnShow(); };
    Game().OnChestChangeCallback.Add(*this, [this] { OnChestChange(); });
    Game().OnWorkshopChangeCallback.Add(*this, [this] { UpdateData(); });

    Save().UnlockedWorkshop = true;
    // An offer that already has a start time in the save is left alone, so opening the workshop
    // again does not start its sale afresh. The epic chest gets no delay, the legend chest 48
    // hours.
    const auto& offers = Save().IAPPackageOfferStartTime;
    if (!offers.Contains(IAP_PACKAGE_ID::EPIC_CHEST)) {
        Game().IAPPackageController->StartSaleOffer(IAP_PACKAGE_ID::EPIC_CHEST, 0);
    }
    if (!offers.Contains(IAP_PACKAGE_ID::LEGEND_CHEST)) {
        Game().IAPPackageController->StartSaleOffer(IAP_PACKAGE_ID::LEGEND_CHEST, LegendChestOfferDelay);
    }
}

void WorkShop::OnShow() {
    BaseDialog::OnShow();
    // SetBoardPos reads the sizes of the boards and the visible area, so it waits for the layout
    // to settle.
    Delay(LayoutDelay, [this] { SetBoardPos(); });
    UpdateData();
}

void WorkShop::UpdateData() {
    for (const auto& [id, card] : WorkerCards) card->UpdateData();
    WorkerDetail->ResetData();
}

void WorkShop::OnChestChange() {
    SetChestNumber(Game().ChestController->ChestCount());
}

void WorkShop::SetChestNumber(int count) {
    CommonChest->GetNode().SetActive(count > 0);
    ChestCountText->SetText(std::to_string(count));
}

void WorkShop::Next() {
    index = std::min(index + 1, BoardCount - 1);
    if (index == BoardCount - 1) buttonNext->GetNode().SetActive(false);
    buttonBack->GetNode().SetActive(true);
    SetBoardPos();
}

void WorkShop::Back() {
    index = std::max(index - 1, 0);
    if (index == 0) buttonBack->GetNode().SetActive(false);
    buttonNext->GetNode().SetActive(true);
    SetBoardPos();
}

void WorkShop::SetBoardPos() {
    _Wcanvas = GoCenter->Size().x;
    _WBoard = Boards->Size().x / BoardCount;
    // Centres the chosen board in the visible area. With an area 1200 wide and boards of 1080,
    // boards 0, 1 and 2 put the row at x = 60, -1020 and -2100.
    Animate(*Boards).AnchoredMoveX(_Wcanvas / 2 - _WBoard / 2 - _WBoard * static_cast<float>(index), BoardSeconds);
}

void WorkShop::ShowDetail(WorkerCard& card) {
    Node& panel = WorkerDetail->GetNode();
    panel.SetActive(true);
    // Killing the running tween matters when the panel is still sliding out: its completion would
    // switch off the panel just opened.
    panelTween_.Kill();
    panelTween_ = Animate(panel).AnchoredMoveY(0, PanelSeconds);
    boardTween_.Kill();
    boardTween_ = Animate(*GoCenter).Scale(boardScaleWithPanel_, PanelSeconds);
    WorkerDetail->SetData(card);
}

void WorkShop::HideDetail() {
    Node& panel = WorkerDetail->GetNode();
    panelTween_.Kill();
    // The panel is deactivated only once it has slid out, so that the movement can be seen.
    panelTween_ =
        Animate(panel).AnchoredMoveY(-panel.Size().y, PanelSeconds).OnComplete([&panel] { panel.SetActive(false); });
    boardTween_.Kill();
    boardTween_ = Animate(*GoCenter).Scale(1, PanelSeconds);
}

void WorkShop::OnPointerClick(const PointerEvent& event) {
    // The second tap of a double tap counts 2 and is ignored.
    if (event.clickCount == 1 && WorkerDetail->GetNode().IsActiveSelf()) HideDetail();
}

void WorkShop::OnClickBuyChest() {
    ShowSuperShop(ScrollViewPosition::CHESTS);
}

}  // namespace vosk
