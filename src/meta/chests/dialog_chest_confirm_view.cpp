/*
 * Lays out the purchase dialog and ties its parts to the fields that the dialog fills on showing:
 * ribbon and name, picture, card count, rows of contents and the price button.
 */
#include "meta/chests/dialog_chest_confirm.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogChestConfirm::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogChestConfirm>();
    // `Among` collects the row's label in `ChestContainText`, and the row starts hidden until the
    // dialog shows it through the label's parent, which must therefore stay the whole strip.
    const auto row = [&dialog](std::string_view picture) {
        return Strip({Icon(picture, 72), Label({}, Normal).Flex().AlignLeft().Among(dialog.ChestContainText)}).Hidden();
    };
    View ribbon = Box({Outlined({}, Large).Stretch({72, 12, 72, 28}).As(FIELD(dialog.ChestNameText))})
                      .Add<Image>()
                      .Size(600, 112)
                      .As(FIELD(dialog.ChestRibbon));
    // The four rows stand from common to legendary because the dialog picks them by rarity index.
    View content = Column({
        Box({ribbon.Over(Center)}).Height(112),
        Showcase({Outlined({}, 220).As(FIELD(dialog.TreasureIcon))}, 280),
        Row({Label({}, Normal).As(FIELD(dialog.ContainText)), Spacer(),
             Outlined({}, Normal).As(FIELD(dialog.CardNumber))}),
        Column({
                   row("Images/UI/workshop/common"),
                   row("Images/UI/workshop/rare"),
                   row("Images/UI/workshop/epic"),
                   row("Images/UI/workshop/legendary"),
               })
            .As(FIELD(dialog.ChestVerticalLayoutGroup)),
        Box({PriceButton(Outlined("Buy", Normal), Coin(CoinType::SuperCash, Normal).As(FIELD(dialog.ChestCost)))
                 .Width(448)
                 .Over(Center)
                 .As(FIELD(dialog.ButtonBuy))})
            .Height(144),
    });
    DialogFrame({.title = "Confirm Purchase", .width = 880}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
