#pragma once

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

class CommonInArea;

/// One mine's place on the world map: its picture, and the marks that tell what the player may do with it.
class AreaInMap : public BaseWorldmapController {
public:
    int id = 0;  ///< The mine's order, 0 to 14.

    // Found below the area's child "Diff" when it wakes.
    Node* DiffInArea = nullptr;
    Node* FocusOutline = nullptr;  ///< Only on the selected area.
    Node* FBFriend = nullptr;      ///< Where the friends' icons go.
    Image* ImageBlur = nullptr;    ///< While it is the next to buy.
    Node* Mineral = nullptr;       ///< Once it can be bought.
    vosk::CommonInArea* CommonInArea = nullptr;

    int ContinentId() const { return id / MinesPerContinent; }
    int MineId() const { return id % MinesPerContinent; }

    /// The next mine to buy, or one already bought.
    void SetLockActive(bool isLock);
    /// Shown as beyond the next purchase.
    void SetUnknown();
    /// Draws it over its neighbours.
    void MakeAreaInTop();

protected:
    void Awake() override;

private:
    void Update() override;
};

}  // namespace vosk
