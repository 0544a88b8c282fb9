/*
 * Builds the node tree of the sale dialog: portrait and description on top, the price strip below,
 * the two sale buttons last. The `As(FIELD(...))` calls tie widgets to the dialog's pointers, and
 * OnShow later writes through them, which is why the name, rarity, effect and avatar are left
 * empty here.
 */
#include "data/constants/data_text.h"
#include "mine_dialogs/managers/dialog_manager_sell.h"
#include "services/ads/ad_button_view.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogManagerSell::BuildView(Node& root) {
    using namespace ui;
    // The component has to exist before the layout, since the bindings below refer to its fields.
    auto& dialog = root.Add<DialogManagerSell>();
    View portrait =
        Box({Picture("well").Size(200), Icon({}, 176).Over(Center).As(FIELD(dialog.ManagerAvatar))}).Size(200);
    View about = Column({
                            Label({}, Large).AlignLeft().As(FIELD(dialog.ManagerName)),
                            Outlined({}, Normal).AlignLeft().As(FIELD(dialog.ManagerType)),
                            Plate({Outlined({}, Small).Flex().As(FIELD(dialog.ManagerDescription))}),
                        })
                     .Spacing(8)
                     .Flex();
    View worth = Strip({
        Label("Worth", Normal).AlignLeft().Flex(),
        Plate({Coin(CoinType::Cash, Large).As(FIELD(dialog.PriceText))}),
    });
    // OnShow feeds both prices from one amount: for 500 the strip above reads 500 and the red
    // button 250.
    View buttons = Row({
                           PriceButton(Outlined("Sell", Small),
                                       Coin(CoinType::Cash, Normal).As(FIELD(dialog.HalfPriceText)), Tone::Red)
                               .Flex()
                               .As(FIELD(dialog.ButtonSellNormal)),
                           AdButton("Full price", Small).Height(144).Flex().As(FIELD(dialog.ButtonSellWithAd)),
                       })
                       .Spacing(32);
    View content = Column({Row({portrait, about}).Spacing(24), worth, buttons}).Spacing(32);
    DialogFrame({.title = DATA_TEXT::DIALOG_SELL_MANAGER_TITLE, .width = 880}, content).Onto(root);
}

}  // namespace vosk
