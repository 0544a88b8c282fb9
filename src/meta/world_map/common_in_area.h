#pragma once

#include "meta/world_map/base_worldmap_controller.h"

namespace vosk {

class AreaInMap;
class UIButtonController;

/// The buttons and labels of an area, which show only once its continent is bought.
class CommonInArea : public BaseWorldmapController {
public:
    static constexpr float AlphaThreshold = 0.5F;  ///< A tap on the picture counts only where it is this opaque.

    UIButtonController* button = nullptr;       ///< The area itself.
    UIButtonController* buttonEnter = nullptr;  ///< Shown when a bought area is tapped.
    Image* background = nullptr;
    Node* imgLock = nullptr;  ///< With the price, on the next area to buy.
    Text* labelPrice = nullptr;
    Text* labelUnknow = nullptr;
    Text* MineName = nullptr;
    vosk::AreaInMap* AreaInMap = nullptr;
    double MinePrice = 0;

    void SetPrice(double price);
    /// Grants the area's mine, without charging for it, and travels there; the first mine of a continent comes with
    /// the continent.
    void BuyNewMine(bool newContinent = false);

protected:
    void Start() override;

private:
    void Update() override;
    void OnClickArea();
};

}  // namespace vosk
