/*
 * Lays out the prestige dialog as one column and binds the pieces that change to the
 * DialogPrestige placed on the same root. Labels left empty here get their text from Init, while
 * captions such as "Reward" stay fixed. The price coin starts as plain cash until Init gives it
 * the continent's coin type.
 */
#include "meta/prestige/dialog_prestige.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

View Factor(std::string caption, View value) {
    return Column({Label(std::move(caption), Small), std::move(value)}).Spacing(0).Flex();
}

}  // namespace

void DialogPrestige::BuildView(Node& root) {
    using namespace ui;
    // The controller has to exist before the column is described, because FIELD refers to its
    // members.
    auto& dialog = root.Add<DialogPrestige>();
    View content = Column({
        Showcase({Picture("Images/UI/Prestige/prestige")}, 288),
        Label({}, Large).As(FIELD(dialog.RestartMineText)),
        Strip({
            Factor("Income now", Outlined({}, Large).As(FIELD(dialog.CurrentFactor))),
            Icon("arrow_right", 72),
            Factor("After prestige", Outlined({}, Large).Tint(Lime).As(FIELD(dialog.NextFactor))),
        }),
        Strip({Label("Reward", Normal).AlignLeft().Flex(), Outlined({}, Large).As(FIELD(dialog.SuperCashReward))}),
        Strip({
            Label("Price in", Normal),
            Outlined({}, Normal).As(FIELD(dialog.CashIcon)),
            Label({}, Normal).AlignLeft().Flex().As(FIELD(dialog.CashIconText)),
            Coin(CoinType::Cash, Large).As(FIELD(dialog.PrestigeCost)),
        }),
        Paragraph("The mine starts again from its first shaft, and earns more for good.", Small).Tint(Faded),
        TextButton("Prestige", Tone::Green, Large).Width(448).As(FIELD(dialog.PrestigeButton)),
    });
    DialogFrame({.title = "Prestige"}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
