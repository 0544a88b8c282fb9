#pragma once

#include <array>
#include <vector>

#include "mine/base_mine_controller.h"

namespace vosk {

class TierBackgroundController;
class TierMileStoneController;

/// The rock behind the shafts: 31 tiers of it, strewn with ore and stones that differ at every opening, and the
/// five barrier rocks that follow every fifth shaft.
class UndergroundController : public BaseMineController {
public:
    static constexpr int TierCount = 31;
    static constexpr int RockCount = 5;

    Node* TierBackgroundGroup = nullptr;
    Node* BackgroundMineMaterialGroup = nullptr;  ///< Sorted as one.
    Node* BackgroundBigMineGroup = nullptr;       ///< Sorted as one, with the stars.
    Node* TierMileStoneGroup = nullptr;
    /// For the rocks after shafts 5 to 15, and after 20 and 25.
    std::array<const Sprite*, 2> ShaftMileStoneList{};
    /// For tiers 0 to 20, and 21 to 30.
    std::array<const Sprite*, 2> ShaftLevelList{};
    /// The band over a tier below the topsoil: a wash that takes the band's tint, and what each band holds.
    const Sprite* BandWash = nullptr;
    std::array<const Sprite*, 5> BandStrata{};
    /// Tier 0 first. Empty until it starts.
    std::vector<TierBackgroundController*> TierBackgroundControllers;
    /// Entry i stands after shaft 5 (i + 1). Empty until it starts.
    std::vector<TierMileStoneController*> TierMileStoneRock;

    static void BuildView(Node& root);

    /// The local height of a tier, and of the rock after shaft n.
    static float TierY(int tier);
    static float RockY(int shafts);
    /// The tint of the rock band under shaft `tier`: it darkens and changes colour every five shafts.
    static Color RockTint(int tier);
    /// What the rock under shaft `tier` holds, drawn over its band: a picture for each tint but the topsoil's.
    static const char* StratumArt(int tier);
    /// The wash that gives the rock under shaft `tier`, where no gallery is dug, the tint of its band.
    static Color BandWashTint(int tier);

protected:
    void Start() override;

private:
    void CreateTier(int tier);
    void CreateMileStone(int shafts);
    void ScatterOre(int tier, float y0);
    void ScatterStones(float y0);
    void ScatterBigStones(int rows, float y0);
    /// An ore piece at a random angle and size.
    Node& Piece(Node& parent, float minScale, float maxScale, Vec2 position) const;
};

}  // namespace vosk
