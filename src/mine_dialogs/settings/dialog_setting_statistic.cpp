/*
 * Refills the statistics dialog from the save on each update: cash and idle rate by continent, one
 * row for each owned mine, and the sums over those rows. Update drives it all: it hides the blocks
 * that do not apply yet, runs Count on each mine, adds the results to a running total, and ends
 * with FitToBlocks. The only state kept between updates is the pair of counts last fitted, so the
 * texts are always current while the frame is resized only when blocks come or go.
 */
#include "mine_dialogs/settings/dialog_setting_statistic.h"

#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "shell/game.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

/// Lifetime cash, then the idle rate of all the continent's mines.
std::string ContinentLines(const char* cash, double networth, ContinentType continent) {
    // {0} is used twice, so the same cash sprite leads both lines.
    return Format("{0} {1}\n{0} {2}/s", cash, NumberFormatter::MinifyFormat(networth),
                  NumberFormatter::MinifyFormat(Data().TotalIdleCashByContinent(continent)));
}

// The content text shares a strip with its column of names, so its parent is switched to hide
// both; the title stands outside that strip and is switched by itself.
void ShowBlock(Text& title, Text& content, bool shown) {
    title.GetNode().SetActive(shown);
    content.GetNode().Parent()->SetActive(shown);
}

}  // namespace

DialogSettingStatistic::MineFigures DialogSettingStatistic::Count(const MineSavegame& mine) {
    MineFigures figures;
    figures.Levels = mine.ElevatorLevel + mine.GroundLevel;
    // One worker is counted on top of the warehouse's own, and also at ground level 0, where the
    // table is not read: an entry with 3 workers gives 4, level 0 gives 1.
    figures.Workers = mine.GroundLevel >= 1 ? Data().WarehouseParams.At(mine.GroundLevel).NumberOfWorkers + 1 : 1;
    for (std::size_t position = 0; position < mine.CorridorLevel.size(); ++position) {
        const int level = mine.CorridorLevel[position];
        // A corridor at level 0 adds no levels, workers or shaft, and its level is never looked up
        // in the table.
        if (level == 0) continue;
        figures.Levels += level;
        // The save counts corridors from 0 and the table from 1, so position 0 reads entry 1.
        figures.Workers += Data().CorridorEntityParams.At(static_cast<int>(position) + 1).At(level).NumberOfWorkers;
        ++figures.Shafts;
    }
    figures.Managers = mine.CorridorManagerDictionary.Count() + mine.ElevatorManagerDictionary.Count() +
                       mine.GroundManagerDictionary.Count();
    return figures;
}

void DialogSettingStatistic::Start() {
    BaseDialog::Start();
    SetTitle(DATA_TEXT::DIALOG_SETTING_STATISTIC_TITLE);
}

void DialogSettingStatistic::Update() {
    const SavegameData& save = Save();
    // Grass is always shown. With CurrentContinentUnlocked at 1, Sand appears and Sakura stays
    // hidden; at 2 both appear.
    ShowBlock(*SandCashTitle, *SandCashContent, save.CurrentContinentUnlocked > 0);
    ShowBlock(*SakuraCashTitle, *SakuraCashContent, save.CurrentContinentUnlocked > 1);
    CashContent->SetText(ContinentLines(TEXT_SPRITE::CASH, save.CashNetworth, ContinentType::Grass));
    SandCashContent->SetText(ContinentLines(TEXT_SPRITE::SAND_CASH, save.SandCashNetWorth, ContinentType::Sand));
    SakuraCashContent->SetText(
        ContinentLines(TEXT_SPRITE::SAKURA_CASH, save.SakuraCashNetworth, ContinentType::Sakura));

    MineFigures total;
    // Bounded by both the saved mines and the rows built, so neither is indexed past its end
    // below.
    const int mines = std::min(static_cast<int>(save.Mines.size()), MineRows);
    for (int i = 0; i < MineRows; ++i) {
        const bool shown = i < mines;
        for (Text* text : {MineTitleText[i], MineDescriptionText[i], MineValueText[i]})
            text->GetNode().SetActive(shown);
        MineDescriptionText[i]->GetNode().Parent()->SetActive(shown);
        if (!shown) continue;

        const MineSavegame& mine = *save.Mines[i];
        const MineFigures figures = Count(mine);
        total.Levels += figures.Levels;
        total.Workers += figures.Workers;
        total.Managers += figures.Managers;
        total.Shafts += figures.Shafts;

        MineTitleText[i]->SetText(
            Format("{0} {1} {2}", DATA_TEXT::MINES::CONTINENT_MINES[mine.ContinentIndex][mine.MineIndex],
                   DATA_TEXT::MINES::MINE, TEXT_SPRITE::RESOURCE[mine.ContinentIndex][mine.MineIndex]));
        // The six lines must keep the order of the names in the view's mineNames, since only their
        // position ties a figure to its name.
        MineValueText[i]->SetText(Format("{0} {1}/s\n{2}{3}x\n{4}\n{5}\n{6}\n{7}",
                                         TEXT_SPRITE::SPRITE[mine.ContinentIndex],
                                         NumberFormatter::MinifyFormat(mine.IdleCash), TEXT_SPRITE::MULTI,
                                         NumberFormatter::MinifyIncomeFactor(GetMineFactor(i)), figures.Levels,
                                         figures.Workers, figures.Managers, figures.Shafts));
    }
    GeneralText->SetText(Format("{0}\n{1}\n{2}\n{3}", total.Levels, total.Workers, total.Managers, total.Shafts));
    // Comes last, when the rows to be measured have been switched on or off and filled.
    FitToBlocks(save.CurrentContinentUnlocked, mines);
}

float DialogSettingStatistic::Height() {
    return ui::ListDialogHeight(1600);
}

void DialogSettingStatistic::FitToBlocks(int continents, int mines) {
    // Both fields start at -1, which the count of mines never equals, so the first update always
    // fits the frame.
    if (continents == _FittedContinents && mines == _FittedMines) return;
    _FittedContinents = continents;
    _FittedMines = mines;
    List->FitBoxToContent(*Panel, Height());
}

}  // namespace vosk
