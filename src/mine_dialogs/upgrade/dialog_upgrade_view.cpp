/*
 * Builds the upgrade dialog from four parts, top to bottom: the worker beside the next boost, the
 * stat rows, the step buttons and the level-up button. The stat column is left empty for
 * CreateRows, and the card slot for Start. Texts that depend on the station start blank and are
 * filled by the dialog's update methods.
 */
#include "data/constants/data_resources.h"
#include "data/constants/data_text.h"
#include "mine_dialogs/upgrade/dialog_upgrade.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogUpgrade::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogUpgrade>();
    constexpr Vec2 Card{256, 336};
    constexpr float StepWidth = 192;
    // These labels follow the order of UpgradeFactor, because a button's place in `UpgradeButton`
    // becomes the step passed to ChooseStep.
    constexpr std::array Steps{"x1", "x10", "x50", "Max"};

    // Slot and portrait lie over each other at the same size, so either can be shown without
    // moving the layout. The icon's parent is the inner box, which is what gets hidden when the
    // card takes over.
    View worker =
        Box({
                Box().Stretch().As(FIELD(dialog.WorkerCardSlot)),
                Box({Picture("well").Size(Card.x, Card.y), Icon({}, 224).Over(Center).As(FIELD(dialog.WorkerIcon))})
                    .Stretch(),
            })
            .Size(Card.x, Card.y);
    // The whole reward row is bound as `SuperCoinText`, so hiding it at the cap takes the word and
    // icon along with the number.
    View milestone = Column({
                                Label({}, Small).AlignLeft().Wrap().As(FIELD(dialog.TextNextBoost)),
                                Bar({BarFill(Tone::Gold).As(FIELD(dialog.LevelUpFillBar))}, 40),
                                Row({Outlined("Reward", Small), Icon(DATA_RESOURCES::IMAGE::ICON_SUPER_CASH, 64),
                                     Outlined({}, Normal).As(FIELD(dialog.TextSuperCoin))})
                                    .Spacing(12)
                                    .As(FIELD(dialog.SuperCoinText)),
                            })
                         .Spacing(16)
                         .Padding(24, 24)
                         .Backed("well")
                         .Flex();

    Views steps;
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        steps.push_back(TextButton(Steps[i], Tone::Teal, Small)
                            .Size(StepWidth, 96)
                            .Over(Left, {StepWidth / 2 + StepPitch * static_cast<float>(i), 0})
                            .Named("UpgradeButton")
                            .Among(dialog.UpgradeButton));
    }
    // A glowing ring over the chosen step.
    steps.push_back(
        Picture("highlight").Size(StepWidth + 32, 128).Over(Left, {StepWidth / 2, 0}).As(FIELD(dialog.ImageChoose)));

    View levelUp =
        Row({
                Label({}, Normal).AlignLeft().Flex().As(FIELD(dialog.LevelUpText)),
                PriceButton(Outlined(DATA_TEXT::DIALOG_UPGRADE_TEXT, Small).As(FIELD(dialog.ButtonLevelUpText)),
                            Coin().As(FIELD(dialog.UpgradeCostText)))
                    .Width(440)
                    .As(FIELD(dialog.ButtonLevelUp)),
            })
            .Spacing(24);

    View content = Column({
                              Row({worker, milestone}).Spacing(24),
                              Column().Spacing(8).As(FIELD(dialog.ParamContent)),
                              Box(std::move(steps)).Height(136),
                              levelUp,
                          })
                       .Spacing(24);
    DialogFrame({.title = DATA_TEXT::DIALOG_UPGRADE_TEXT}, content).Onto(root);
}

}  // namespace vosk
