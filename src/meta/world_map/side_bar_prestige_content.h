#pragma once

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

/// A mine's row on the prestige bar; the row is its button.
class SideBarPrestigeContent : public BaseWorldmapController {
public:
    Text* IncomeText = nullptr;
    Text* IdleCashText = nullptr;
    Text* IdleCashTypeText = nullptr;
    Text* MineIcon = nullptr;
    Text* PrestigeCount = nullptr;
    Node* Seperator = nullptr;
    int ContinentIndex = 0;
    int MineIndex = 0;

    static void BuildView(Node& root);

    void Init(int continentIndex, int mineIndex);

protected:
    void Awake() override;

private:
    void Update() override;
};

}  // namespace vosk
