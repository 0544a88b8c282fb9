#pragma once

#include <array>

#include "data/enums.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {
namespace engine {
class ScrollView;
}

struct MineSavegame;

/// The player's totals: each continent's lifetime cash and idle rate, and each owned mine's figures. It reckons them
/// afresh every frame and changes nothing.
class DialogSettingStatistic : public BaseDialog {
public:
    /// One row for each mine there may be.
    static constexpr int MineRows = MineCount;

    /// What the statistics count of one mine.
    struct MineFigures {
        int Levels = 0;
        int Workers = 0;
        int Managers = 0;
        int Shafts = 0;
    };

    Text* GeneralText = nullptr;
    Text* CashContent = nullptr;
    Text* SandCashTitle = nullptr;
    Text* SandCashContent = nullptr;
    Text* SakuraCashTitle = nullptr;
    Text* SakuraCashContent = nullptr;
    std::array<Text*, MineRows> MineTitleText{};
    std::array<Text*, MineRows> MineDescriptionText{};
    std::array<Text*, MineRows> MineValueText{};
    engine::ScrollView* List = nullptr;
    /// The frame around the list.
    Node* Panel = nullptr;
    /// At its tallest, which a tall screen raises; it is only as tall as its list needs.
    static float Height();

    static void BuildView(Node& root);

    static MineFigures Count(const MineSavegame& mine);

protected:
    void Start() override;

private:
    void Update() override;
    /// The dialog shrinks to its blocks, again whenever a block comes or goes.
    void FitToBlocks(int continents, int mines);

    int _FittedContinents = -1;
    int _FittedMines = -1;
};

}  // namespace vosk
