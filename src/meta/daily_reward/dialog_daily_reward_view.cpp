/*
 * Builds the daily reward dialog: a line of text, a grid of day cells, the Collect button and an
 * info button that starts hidden. Each cell is laid out by DialogDailyRewardItem::BuildView.
 */
#include "data/constants/data_text.h"
#include "meta/daily_reward/dialog_daily_reward.h"
#include "meta/daily_reward/dialog_daily_reward_item.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogDailyReward::BuildView(Node& root) {
    using namespace ui;
    auto& dialog = root.Add<DialogDailyReward>();
    // Fills four rows of seven, so each bigger seventh-day reward ends a row.
    constexpr int Days = 28;
    Views days;
    for (int day = 0; day < Days; ++day)
        days.push_back(View("Day" + std::to_string(day + 1)).Do(DialogDailyRewardItem::BuildView));

    View content = Column({
        Paragraph("Come back every day: every seventh day brings a bigger reward!", Small),
        Grid(7, DialogDailyRewardItem::Cell, std::move(days)).Spacing(10),
        Box({TextButton("Collect", Tone::Green, Large).Size(480, 136).Over(Center).As(FIELD(dialog.ButtonCollect))})
            .Height(136),
        IconButton("info", 88).Hidden().As(FIELD(dialog.ButtonTest)),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_DAILY_REWARD_TITLE}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
