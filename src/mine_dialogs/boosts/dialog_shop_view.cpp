/*
 * Builds the shop as a scrolling list of offers with a fixed row beneath it that leads to the
 * larger shop. The two grids are only bound here and get no offers of their own.
 */
#include "data/constants/data_text.h"
#include "data/constants/iap_package_id.h"
#include "mine_dialogs/boosts/dialog_shop.h"
#include "services/shop/dialog_super_shop_iap_panel.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogShop::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogShop>();
    // Both grids use this size: three cells of 272 with two gaps of 16 make a row 848 wide.
    constexpr Vec2 Cell{272, 400};

    // The gold pack is built although hidden, because Start reaches through its pointer.
    View shelves =
        Column({
                   Ribbon(Outlined("Income Boosts")),
                   Grid(3, Cell).Spacing(16).As(FIELD(dialog.ShopBoostContent)),
                   Ribbon(Outlined("Instant Cash")),
                   Grid(3, Cell).Spacing(16).As(FIELD(dialog.InstantCashContent)),
                   DialogSuperShopIAPPanel::Panel(IAP_PACKAGE_ID::GOLD_1).Hidden().As(FIELD(dialog.GoldPackPanel)),
               })
            .Spacing(24);
    View more = Row({
                        Paragraph("Short of super cash? The shop has plenty.", Small).AlignLeft().Flex(),
                        PushButton(Tone::Gold, Row({MenuIcon("shop", 72), Outlined("Shop")}))
                            .Width(320)
                            .As(FIELD(dialog.ButtonOpenSuperShop)),
                    })
                    .Spacing(24);
    // Only the shelves scroll, so the shop button stays in view below them.
    View content = Column({ScrollList(shelves).Flex(), more}).Spacing(24);
    DialogFrame({.title = DATA_TEXT::DIALOG_SHOP_TITLE, .height = ListDialogHeight(1600)}, content).Onto(root);
}

}  // namespace vosk
