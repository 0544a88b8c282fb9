/*
 * Builds the idle cash dialog and binds its widgets to the fields that OnShow fills. Texts without
 * content here, and the picture's sprite, get theirs at each showing.
 */
#include "data/constants/data_text.h"
#include "meta/idle_cash/dialog_idle_cash.h"
#include "services/ads/ad_button_view.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogIdleCash::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogIdleCash>();
    constexpr Vec2 Money{0, -150};
    // The empty marker node stands 120 left of centre at the money's height. OnShow copies its x
    // to the money group when there is a bonus, which makes room for the bonus text at 250 to the
    // right; without one the money stays at x 0.
    constexpr float BoostShift = -120;

    View money = Row({
                         Outlined({}, Huge).As(FIELD(dialog.CashTypeIcon)),
                         Outlined({}, Hero).As(FIELD(dialog.TextCash)),
                     })
                     .Spacing(12)
                     .Over(Center, Money)
                     .As(FIELD(dialog.MoneyGroup));
    View picture =
        Box({
                Box().Over(Center, {BoostShift, Money.y}).As(FIELD(dialog.MoneyPositionBoost)),
                money,
                Coin(CoinType::Cash, Large).Tint(Sunny).Over(Center, {250, Money.y}).As(FIELD(dialog.TextBonusCash)),
            })
            .Add<Image>()
            .Size(840, 440)
            .As(FIELD(dialog.Background));
    // The chest line starts hidden, and GrantDailyChests shows it when at least one chest was
    // handed out.
    View content = Column({
        picture,
        Strip({
            MenuIcon("collect", 72),
            Label("Away for", Normal),
            Outlined({}, Normal).Tint(Sunny).Flex().AlignLeft().As(FIELD(dialog.TextIdleTime)),
        }),
        Paragraph("Your mine kept digging while you were away!", Small).As(FIELD(dialog.TextContent)),
        Outlined({}, Normal).Hidden().As(FIELD(dialog.ChestCollectText)),
        Row({
                TextButton("Collect").Flex().As(FIELD(dialog.ButtonCollect)),
                AdButton("Collect x2").Flex().As(FIELD(dialog.ButtonCollect2)),
            })
            .Spacing(32),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_IDLE_TITLE}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
