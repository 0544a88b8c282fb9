/*
 * Builds the underground's groups and hands the controller its pictures. The controller is added
 * first because the group nodes are bound to its fields. Tiers, wash and strata come from the
 * current continent's folder, while the two barrier pictures come from a folder common to the
 * continents.
 */
#include "data/constants/data_resources.h"
#include "mine/mine_layout.h"
#include "mine/scenery/underground_controller.h"
#include "shell/base_controller.h"
#include "shell/ui/world_kit.h"

namespace vosk {

void UndergroundController::BuildView(Node& root) {
    using namespace ui;
    auto& underground = root.Add<UndergroundController>();
    const std::string land = DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_BASE(BaseController::CurrentContinent());
    underground.ShaftLevelList = {Art(land + "tier_0"), Art(land + "tier_1")};
    underground.BandWash = Art(land + "wash");
    // The file numbers run one ahead of the index: band 0 loads stratum_1 and band 4 loads
    // stratum_5.
    for (std::size_t band = 0; band < underground.BandStrata.size(); ++band) {
        underground.BandStrata[band] = Art(land + "stratum_" + std::to_string(band + 1));
    }
    underground.ShaftMileStoneList = {Art("Images/Gameplay/Underground/barrier_0"),
                                      Art("Images/Gameplay/Underground/barrier_1")};
    Box({
            Box().As(FIELD(underground.TierBackgroundGroup)),
            Box().Group(mine_order::BuriedOre).As(FIELD(underground.BackgroundMineMaterialGroup)),
            Box().Group(mine_order::BuriedStone).As(FIELD(underground.BackgroundBigMineGroup)),
            Box().As(FIELD(underground.TierMileStoneGroup)),
        })
        .Onto(root);
}

}  // namespace vosk
