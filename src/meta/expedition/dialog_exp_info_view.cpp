/*
 * Builds the expedition help dialog as a column of points, each an icon with a sentence. The
 * sentences are literals that repeat rules kept by ExpeditionController, such as the boost
 * cooldown and the daily reroll, so a change to those rules needs a change here too.
 */
#include "data/constants/data_text.h"
#include "meta/expedition/dialog_exp_info.h"
#include "meta/info_point.h"
#include "shell/ui/frame.h"

namespace vosk {

void DialogExpInfo::BuildView(Node& root) {
    using namespace ui;
    root.Add<DialogExpInfo>();
    View content = Column({
        InfoPoint("Images/UI/Icons/expedition",
                  "Choose one of the expeditions on offer and send your vosks on their way."),
        InfoPoint("Images/UI/Icons/boost", "Boost it to take time off, once every four hours."),
        InfoPoint("Images/UI/Reward/Daily Reward06", "When it is back, collect super cash, boosts and instant cash."),
        InfoPoint("Images/UI/Icons/refresh", "Not happy with the offers? Reroll them once a day for free."),
    });
    DialogFrame({.title = DATA_TEXT::DIALOG_EXP_INFO, .width = 960}, content.Spacing(24)).Onto(root);
}

}  // namespace vosk
