#pragma once

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

/// A mine's row on the collect bar: its ore, the idle cash it holds and its ad boost.
class SideBarCollectContent : public BaseWorldmapController {
public:
    Text* MainText = nullptr;
    Node* PlusText = nullptr;  ///< Before the amount, on every mine but the one being played.
    Text* CoinText = nullptr;
    Text* BoostText = nullptr;
    Node* Seperator = nullptr;
    int ContinentIndex = 0;
    int MineIndex = 0;
    bool IsCurrentMine = false;  ///< As when the row was filled.
    bool IsAdBoosted = false;

    static void BuildView(Node& root);

    void Init(int continentIndex, int mineIndex);
};

}  // namespace vosk
