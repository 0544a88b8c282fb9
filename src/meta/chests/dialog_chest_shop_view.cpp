/*
 * Lays out the chest shop: a wallet row with the way to the super shop above a grid of the four
 * kinds of chest.
 */
#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "meta/chests/dialog_chest_item.h"
#include "meta/chests/dialog_chest_shop.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogChestShop::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogChestShop>();
    View wallet = Row({
        Plate({Outlined(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH, Normal),
               Outlined({}, Normal).As(FIELD(dialog.CurrentSuperCash))}),
        PushButton(Tone::Green, MenuIcon("shop", 72)).Size(120, 104).As(FIELD(dialog.ButtonOpenSuperShop)),
    });
    // Two cards across the frame's width.
    constexpr float CardWidth = 400;
    // Two cards of 400 and the gap of 32 take 832 of width. Each item carries its own kind, which
    // is how the dialog finds it, so their order here matters only to the eye.
    View items =
        Grid(
            2, {CardWidth, 480},
            {DialogChestItem::Item(ChestType::Normal, CardWidth), DialogChestItem::Item(ChestType::Rare, CardWidth),
             DialogChestItem::Item(ChestType::Epic, CardWidth), DialogChestItem::Item(ChestType::Legendary, CardWidth)})
            .Spacing(32);
    DialogFrame({.title = DATA_TEXT::DIALOG_CHEST_SHOP_TITLE}, Column({wallet.Spacing(16), items}).Spacing(32))
        .Onto(root);
}

}  // namespace vosk
