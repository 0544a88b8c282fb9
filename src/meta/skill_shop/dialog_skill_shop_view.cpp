/*
 * Lays out the skill shop: a fixed row with the super cash balance and the super shop button,
 * above a scrolling list of two offer packs and two grids. The grids are empty here;
 * DialogSkillShop::CreateSkillItems fills them when the shop is first shown.
 */
#include "data/constants/data_text.h"
#include "data/constants/iap_package_id.h"
#include "meta/skill_shop/dialog_skill_shop.h"
#include "services/shop/dialog_super_shop_iap_panel.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogSkillShop::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogSkillShop>();
    // The width equals that of the offer card, so a change to one needs the other. Three cells and
    // two gaps of 16 take 824.
    const Vec2 cell{264, 432};
    // FIELD supplies both arguments, the member and its name.
    const auto offers = [&](Node*& content, std::string_view name) {
        return Grid(3, cell).Spacing(16).As(content, name);
    };
    View list = Column({
        DialogSuperShopIAPPanel::Panel(IAP_PACKAGE_ID::SMALL_SKILL_POINT).As(FIELD(dialog.SmallOfferPack)),
        DialogSuperShopIAPPanel::Panel(IAP_PACKAGE_ID::BIG_SKILL_POINT).As(FIELD(dialog.BigOfferPack)),
        Ribbon(Outlined("For Cash", Normal)),
        offers(FIELD(dialog.ShopBuyCashContent)),
        Ribbon(Outlined("For Super Cash", Normal)),
        offers(FIELD(dialog.ShopBuySuperCashContent)),
    });
    View content = Column({
        Row({
            Plate({Icon("Images/UI/Buttons/button_cash", 64), Outlined("0").As(FIELD(dialog.CurrentSuperCash))}),
            Spacer(),
            TextButton(DATA_TEXT::DIALOG_SUPER_SHOP_TITLE, Tone::Gold, Small)
                .Size(320, 104)
                .As(FIELD(dialog.ButtonOpenSuperShop)),
        }),
        ScrollList(list.Spacing(24)).Flex(),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_SKILL_SHOP_TITLE, .height = ListDialogHeight(1640)}, content.Spacing(24))
        .Onto(root);
}

}  // namespace vosk
