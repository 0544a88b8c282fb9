#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/ordered_map.h"
#include "shell/base_controller.h"

namespace vosk {

/// Runs the timed sales of the offer table and the weekly Happy Sunday offer. Game events start a sale; each frame it
/// works out how long every started sale still runs, brings repeating sales back, and draws the Sunday offer's
/// contents once each Sunday.
class IAPPackageController : public BaseController {
public:
    /// Product id to the ticks that its sale still runs; 0 when it is not on sale (not yet, no longer, or bought).
    /// Filled each frame and never saved; an entry stays once made, so the order is that of the first entries.
    OrderedMap<std::string, Ticks> PackageOfferListRemainTime;

    /// The sale of `packageID` opens `delayTime` ticks from now. A one-time offer opens once in a saved game; a
    /// product that the offer table lacks never does.
    void StartSaleOffer(const std::string& packageID, Ticks delayTime);
    /// Draws this Sunday's contents into the saved game.
    void GenerateSundayPack();
    /// What the Sunday offer draws from: item id and count. Its order changes with every draw.
    std::vector<std::pair<int, int>>& ListItemPackageSunday();

private:
    void Update() override;
    void UpdateSales(Ticks now);
    void UpdateHappySunday(Ticks now);

    std::vector<std::pair<int, int>> _listItemPackageSunday;
};

}  // namespace vosk
