/*
 * Builds the whole shop screen as one tall scrolling column, with a row of balances above it that
 * stays put. The dialog component is added first, since the views are bound to its fields as they
 * are declared. Package panels, chest cards and the button rows are made here in full, while the
 * shelves are laid out as empty grids and only bound. The column goes into a scroll list, the list
 * into the screen frame, and the frame onto the root. The close button is picked up last, from the
 * background dialog under that root.
 */
#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "data/constants/iap_package_id.h"
#include "engine/ui/scroll_view.h"
#include "meta/chests/dialog_chest_item.h"
#include "mine_dialogs/shop/dialog_super_shop.h"
#include "services/shop/dialog_super_shop_iap_panel.h"
#include "services/shop/iap_button.h"
#include "services/shop/offer_price.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/ui/frame.h"
#include "shell/ui/layers.h"

namespace vosk {
namespace {

using namespace ui;
using namespace IAP_PACKAGE_ID;

// The same size that DialogSuperShopItem::BuildView gives its card, so an item fills its cell
// exactly. Change the two together.
constexpr Vec2 Card{272, 400};

View Head(const char* title) {
    return Ribbon(Outlined(title, Large).Tint(Sunny)).Width(720);
}

// An empty grid, three cells across. With the default card the cells alone take 3 x 272 = 816
// pixels of width, and with SkillCell 3 x 264 = 792.
View Shelf(Vec2 cell = Card) {
    return Grid(3, cell).Named("Shelf");
}

/// The cell of a skill-point offer.
constexpr Vec2 SkillCell{264, 432};

// A row for the test product: a name and an empty status line that take the spare width, and a buy
// button of fixed width. The caller hides it.
View TestRow() {
    View buy = TextButton(PriceLabel(1), Tone::Green).Width(320).Add<IAPButton>().Set<IAPButton>([](IAPButton& button) {
        // The product is set on the component itself, because this row has no package panel to
        // name it.
        button.productId = TEST_PACKAGE;
    });
    return Strip({
        Column({Label("Test Product", Normal).AlignLeft(), Label({}, Small).AlignLeft().Named("Status")})
            .Spacing(0)
            .Flex(),
        buy,
    });
}

}  // namespace

void DialogSuperShop::BuildView(Node& root) {
    auto& dialog = root.Add<DialogSuperShop>();
    using Panel = DialogSuperShopIAPPanel;

    // The order here is the order on screen. Each heading is bound as well as the content below
    // it, so a section's heading can be reached through the dialog's fields.
    View list = Column({
                           Head("Special Offers").As(FIELD(dialog.specialOfferRect)),
                           Panel::Panel(STARTER_1).As(FIELD(dialog.StarterPack)),
                           Panel::Panel(INVESTMENT_PACKAGE).As(FIELD(dialog.InvestmentPack)),
                           Panel::Panel(POWER_PACKAGE).As(FIELD(dialog.PowerPack)),
                           Panel::Panel(SUPER_POWER_PACKAGE).As(FIELD(dialog.SuperPowerPack)),
                           Panel::Panel(DAILY_SUPER_CASH_PACKAGE).As(FIELD(dialog.DailySuperCashPack)),
                           Panel::Panel(PREMIUM_SUPER_CASH_PACKAGE).As(FIELD(dialog.PremiumnSuperCashPack)),
                           Head("Super Cash").As(FIELD(dialog.superCashRect)),
                           Shelf().As(FIELD(dialog.IAPContent)),
                           TestRow().Hidden().As(FIELD(dialog.TestStoreRow)),
                           Row({
                                   TextButton("Boosts", Tone::Teal).Flex().As(FIELD(dialog.ButtonOpenShop)),
                                   TextButton("Daily Gift", Tone::Teal).Flex().As(FIELD(dialog.ButtonDailyReward)),
                                   TextButton("Coupon", Tone::Teal).Flex().As(FIELD(dialog.ButtonCoupon)),
                               })
                               .Spacing(24),
                           TextButton(TEST_PACKAGE, Tone::Grey).Hidden().As(FIELD(dialog.ButtonTest)),
                           Head("Boosts").As(FIELD(dialog.boostsRect)),
                           Panel::Panel(X2_CASH_INCOME).As(FIELD(dialog.Incomex2Panel)),
                           Shelf().As(FIELD(dialog.ShopBoostContent)),
                           Head("Instant Cash").As(FIELD(dialog.goldRect)),
                           Shelf().As(FIELD(dialog.InstantCashContent)),
                           Head("Chests").As(FIELD(dialog.chestsRect)),
                           Panel::Panel(SMALL_CHEST_PACKAGE).As(FIELD(dialog.SmallChestPack)),
                           Panel::Panel(BIG_CHEST_PACKAGE).As(FIELD(dialog.BigChestPack)),
                           Grid(2, {264, 420},
                                {DialogChestItem::Item(ChestType::Normal), DialogChestItem::Item(ChestType::Rare),
                                 DialogChestItem::Item(ChestType::Epic), DialogChestItem::Item(ChestType::Legendary)})
                               .Spacing(24)
                               .Named("ChestItems"),
                           Head("Skill Points").As(FIELD(dialog.skillsRect)),
                           Panel::Panel(SMALL_SKILL_POINT).As(FIELD(dialog.SmallSkillPointPack)),
                           Panel::Panel(BIG_SKILL_POINT).As(FIELD(dialog.BigSkillPointPack)),
                           Ribbon(Outlined("For Super Cash", Normal)).Width(560),
                           Shelf(SkillCell).As(FIELD(dialog.ShopSkillBuySuperCashContent)),
                           Ribbon(Outlined("For Cash", Normal)).Width(560),
                           Shelf(SkillCell).As(FIELD(dialog.ShopSkillBuyCashContent)),
                       })
                    .Spacing(24)
                    .Padding(40, 32)
                    .As(FIELD(dialog.contentPanel));

    // The balances stay outside the scroll list, so they remain in view while the offers move. The
    // super cash icon and text carry tags besides their field, so they can be found without this
    // dialog.
    View balances = Row({
                            Plate({Outlined({}, Normal).As(FIELD(dialog.CashTypeIcon)),
                                   Outlined({}, Normal).As(FIELD(dialog.TextCash))}),
                            Plate({Outlined(DATA_RESOURCES::TEXT_SPRITE::SUPER_CASH, Normal).Tag(tags::SuperCashIcon),
                                   Outlined({}, Normal).Tag(tags::SuperCashText).As(FIELD(dialog.TextSuperCash))}),
                        })
                        .Spacing(32);
    // Only the list flexes, so it takes the height the balances leave. The inset adds 16 pixels to
    // the height of the screen's bar.
    View content = Column({balances, ScrollList(list).Flex().As(FIELD(dialog.scrollRect))})
                       .Spacing(16)
                       .Padding({0, ScreenBarHeight + 16, 0, 0});
    ScreenFrame(DATA_TEXT::DIALOG_SUPER_SHOP_TITLE, "backdrop", content).Onto(root);
    // This search needs a BackgroundDialog below the root, so it has to come after the frame is
    // attached.
    dialog.BtnClose = root.GetInChildren<vosk::BackgroundDialog>()->ButtonClose;
}

}  // namespace vosk
