/*
 * Builds the statistics dialog's nodes and stores pointers to its texts in the component, whose
 * Update fills them later. Headings and figure names are fixed here, while the value labels start
 * empty. All rows for mines are made up front, one for each that may exist, so later changes only
 * switch them on or off.
 */
#include "data/constants/data_text.h"
#include "engine/ui/scroll_view.h"
#include "mine_dialogs/settings/dialog_setting_statistic.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

/// Names down the left, and their figures down the right.
View Figures(std::string names, Text*& values, std::string_view field) {
    // Names and values are two separate labels paired only by their line breaks, so the text set
    // later needs the same number of lines in the same order as the names.
    return Strip({
        Label(std::move(names), Small).AlignLeft().Wrap().Flex(),
        Label({}, Small).AlignRight().Wrap().Width(360).As(values, field),
    });
}

}  // namespace

void DialogSettingStatistic::BuildView(Node& root) {
    auto& dialog = root.Add<DialogSettingStatistic>();
    const std::string mineNames = "Idle Cash\nIncome\nLevels\nWorkers\nManagers\nShafts";
    // Serves the continents that can be hidden, which need a pointer to their title; Grass is
    // written out below without one.
    const auto continent = [](std::string name, Text*& title, std::string_view titleField, Text*& content,
                              std::string_view contentField) {
        return Column({
            Label(std::move(name)).AlignLeft().As(title, titleField),
            Figures("Earned in all\nIdle cash", content, contentField),
        });
    };

    Views blocks{
        Ribbon(Outlined("All Mines")),
        Figures("Levels\nWorkers\nManagers\nShafts", FIELD(dialog.GeneralText)),
        Ribbon(Outlined("Continents")),
        Column({Label("Grass").AlignLeft(), Figures("Earned in all\nIdle cash", FIELD(dialog.CashContent))}),
        continent("Sand", FIELD(dialog.SandCashTitle), FIELD(dialog.SandCashContent)),
        continent("Sakura", FIELD(dialog.SakuraCashTitle), FIELD(dialog.SakuraCashContent)),
        Ribbon(Outlined("Mines")),
    };
    for (int i = 0; i < MineRows; ++i) {
        // The index is captured by value, so each callback keeps its own row number even if it
        // runs after the loop has moved on.
        blocks.push_back(Label({}).AlignLeft().Named("MineTitle").Do([&dialog, i](Node& node) {
            dialog.MineTitleText[i] = node.Get<Text>();
        }));
        blocks.push_back(Strip({
                                   Label(mineNames, Small).AlignLeft().Wrap().Flex().Do([&dialog, i](Node& node) {
                                       dialog.MineDescriptionText[i] = node.Get<Text>();
                                   }),
                                   Label({}, Small).AlignRight().Wrap().Width(360).Do(
                                       [&dialog, i](Node& node) { dialog.MineValueText[i] = node.Get<Text>(); }),
                               })
                             .Named("MineFigures"));
    }
    View content =
        ScrollList(Column(std::move(blocks)).Spacing(16)).Flex().Set<ScrollView>([&dialog](ScrollView& list) {
            dialog.List = &list;
        });
    DialogFrame({.title = DATA_TEXT::DIALOG_SETTING_STATISTIC_TITLE, .height = DialogSettingStatistic::Height()},
                Column({content}))
        .Onto(root);
    // Looked up after Onto, once the nodes are in the tree. FitToBlocks needs it as the box to
    // shrink.
    dialog.Panel = root.Find("Panel");
}

}  // namespace vosk
