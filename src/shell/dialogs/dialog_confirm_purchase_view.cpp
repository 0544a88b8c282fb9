/*
 * Builds the purchase dialog's node tree and ties its parts to the fields that `OnShow` fills in
 * later. The frame gets no title here, because each showing sets one.
 */
#include "shell/dialogs/dialog_confirm_purchase.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogConfirmPurchase::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogConfirmPurchase>();
    constexpr Vec2 Corner{144, -96};

    // These share one showcase, and a showing reveals only what it needs. The lock and the x10
    // badge can use the same corner because they belong to different purchases.
    const Views goods{
        Picture({}).As(FIELD(dialog.PurchaseIcon)),
        Outlined({}, 184).As(FIELD(dialog.CashIcon)),
        Outlined({}, 216).As(FIELD(dialog.SkillIcon)),
        Icon("lock", 120).Over(Center, Corner).As(FIELD(dialog.PurchaseLockIcon)),
        Outlined("x10", Huge).Tint(Sunny).Over(Center, Corner).As(FIELD(dialog.Skillx10Icon)),
    };
    View content = Column({
        Column({Paragraph().As(FIELD(dialog.TextDescription)), Showcase(goods, 336)})
            .As(FIELD(dialog.VerticalLayoutGroup)),
        Strip({Paragraph().Flex().As(FIELD(dialog.TextConfirm))}).Padding(32, 24),
        TextButton("Confirm").Width(448).As(FIELD(dialog.ButtonConfirm)),
    });
    DialogFrame({.width = 880}, content.Spacing(32)).Onto(root);
}

}  // namespace vosk
