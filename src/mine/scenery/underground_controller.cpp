#include "mine/scenery/underground_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/constants/const.h"
#include "data/constants/data_resources.h"
#include "engine/core/random.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite_renderer.h"
#include "mine/mine_controller.h"
#include "mine/mine_layout.h"
#include "mine/scenery/tier_background_controller.h"
#include "mine/scenery/tier_mile_stone_controller.h"
#include "shell/effects/twinkle.h"

namespace vosk {
namespace {

constexpr float TopTierY = 3.04F;
constexpr float RockBelowTier = 0.7F;
constexpr int ShaftsPerBarrier = 5;
/// Below it the rock holds only stones, and stars.
constexpr int LastOreTier = 25;
constexpr float FiveTiers = 16.5F;
/// How far a tier's band art may move to the left, so that no two tiers show it in one place.
constexpr float StratumSwing = 2.4F;
constexpr float StratumStep = 0.9F;

// What lies buried reads as rock behind the shafts: the small ore a little dimmed, the stones sunk in shadow.
constexpr Color BuriedOre{0.86F, 0.82F, 0.9F, 1};
constexpr Color BuriedStone{0.3F, 0.26F, 0.38F, 1};
/// How far the darkest band darkens its stones.
constexpr float StoneSink = 0.5F;

/// A whole number from `min` to `max`, both included.
int Between(int min, int max) {
    return Rng().Int(min, max + 1);
}

/// Every five shafts the rock turns: 0 for shafts 1 to 5, up to 5 for 26 to 30.
std::size_t Band(int tier) {
    return static_cast<std::size_t>(std::clamp((tier - 1) / 5, 0, 5));
}

float Width() {
    return CONST::SCREEN_WIDTH;
}

/// A stone sinks into the band it lies in: the darker the band, the darker the stone.
Color StoneAt(float y) {
    const int tier = std::clamp(static_cast<int>((TopTierY + mine_layout::TierHeight - y) / mine_layout::TierHeight), 0,
                                UndergroundController::TierCount - 1);
    const float shade = 1 - UndergroundController::BandWashTint(tier).a * StoneSink;
    return {BuriedStone.r * shade, BuriedStone.g * shade, BuriedStone.b * shade, BuriedStone.a};
}

}  // namespace

float UndergroundController::TierY(int tier) {
    return TopTierY - mine_layout::TierHeight * static_cast<float>(tier);
}

float UndergroundController::RockY(int shafts) {
    return TierY(shafts) - RockBelowTier;
}

namespace {

/// Every five shafts the rock turns: from the topsoil's own colour through a warm clay, a cold slate and a violet stone
/// to the near-black, bluish rock of the deep, so that no depth looks like another.
struct Stratum {
    Color rockTint;  ///< Of the rock beside a gallery.
    const char* art;
    /// Laid over the rock of any continent, it turns it the way `rockTint` turns the rock beside a gallery.
    Color washTint;
};

constexpr std::array<Stratum, 6> Strata{{
    {{1, 1, 1, 1}, nullptr, {0, 0, 0, 0}},
    {{0.94F, 0.84F, 0.8F, 1}, "Images/Gameplay/Underground/stratum_1", {0.55F, 0.24F, 0.14F, 0.24F}},
    {{0.76F, 0.8F, 0.9F, 1}, "Images/Gameplay/Underground/stratum_2", {0.24F, 0.3F, 0.44F, 0.4F}},
    {{0.72F, 0.64F, 0.88F, 1}, "Images/Gameplay/Underground/stratum_3", {0.32F, 0.17F, 0.46F, 0.44F}},
    {{0.56F, 0.5F, 0.82F, 1}, "Images/Gameplay/Underground/stratum_4", {0.08F, 0.1F, 0.3F, 0.46F}},
    {{0.42F, 0.4F, 0.68F, 1}, "Images/Gameplay/Underground/stratum_5", {0.05F, 0.04F, 0.1F, 0.62F}},
}};

}  // namespace

Color UndergroundController::RockTint(int tier) {
    return Strata[Band(tier)].rockTint;
}

const char* UndergroundController::StratumArt(int tier) {
    return Strata[Band(tier)].art;
}

Color UndergroundController::BandWashTint(int tier) {
    return Strata[Band(tier)].washTint;
}

void UndergroundController::Start() {
    BaseMineController::Start();
    for (int tier = 0; tier < TierCount; ++tier) CreateTier(tier);
    for (int rock = 1; rock <= RockCount; ++rock) CreateMileStone(rock * ShaftsPerBarrier);
    for (int rows = 2; rows <= 4; ++rows)
        ScatterBigStones(rows, TierBackgroundControllers[5 * rows]->GetNode().LocalPosition().y);
}

void UndergroundController::CreateTier(int tier) {
    auto& background =
        InstantiateTemplate<TierBackgroundController>(DATA_RESOURCES::PREFAB::TIER_BACKGROUND, TierBackgroundGroup);
    Node& node = background.GetNode();
    node.Get<SortingGroup>()->SetSortingOrder(mine_order::TierBackground + TierCount - 1 - tier);
    node.SetLocalPosition({0, TierY(tier)});
    // The rock darkens as it deepens, and turns strange below the twentieth tier.
    if (tier <= 10) {
        background.SetShaftSprite(ShaftLevelList[0]);
    } else if (tier <= 20) {
        background.SetShaftSprite(ShaftLevelList[0], Color{0.9F, 0.9F, 0.9F, 1});
    } else if (tier <= 25) {
        background.SetShaftSprite(ShaftLevelList[1]);
    } else {
        background.SetShaftSprite(ShaftLevelList[1], Color{0.7F, 0.7F, 0.7F, 1});
    }
    // Under the topsoil the rock below the last gallery keeps the bands of the galleries above it.
    if (const std::size_t band = Band(tier); band > 0) {
        // Each tier holds it elsewhere, turned one way or the other, and the same at every visit.
        const float shift = -std::fmod(static_cast<float>(tier) * StratumStep, StratumSwing);
        background.SetStratum(BandWash, BandWashTint(tier), BandStrata.at(band - 1), shift, tier % 2 == 1);
    }
    TierBackgroundControllers.push_back(&background);
    if (tier <= LastOreTier) {
        ScatterOre(tier, TierY(tier));
    } else {
        ScatterStones(TierY(tier));
    }
}

void UndergroundController::CreateMileStone(int shafts) {
    auto& rock =
        InstantiateTemplate<TierMileStoneController>(DATA_RESOURCES::PREFAB::TIER_MILESTONE, TierMileStoneGroup);
    rock.GetNode().SetActive(true);
    rock.GetNode().SetLocalPosition({0, RockY(shafts)});
    rock.spriteRock->SetSprite(ShaftMileStoneList[shafts < 20 ? 0 : 1]);
    TierMileStoneRock.push_back(&rock);
}

Node& UndergroundController::Piece(Node& parent, float minScale, float maxScale, Vec2 position) const {
    Node& piece = MineController().CreateMineObject();
    piece.SetParent(parent);
    piece.SetRotation(static_cast<float>(Between(0, 359)));
    piece.SetScale(Rng().Float(minScale, maxScale));
    piece.SetLocalPosition(position);
    piece.Get<SpriteRenderer>()->SetColor(&parent == BackgroundBigMineGroup ? StoneAt(position.y) : BuriedOre);
    return piece;
}

void UndergroundController::ScatterOre(int tier, float y0) {
    const int f = (tier / 5) * (tier / 5) + 1;
    const int count = Between(3 * f, 5 * f - 1);
    for (int i = 0; i < count; ++i) {
        const float x = Width() / static_cast<float>(count) * static_cast<float>(i) + 0.1F - Width() / 2;
        const float y = y0 + Rng().Float(0, mine_layout::TierHeight);
        Piece(*BackgroundMineMaterialGroup, 0.1F, 0.2F, {x, y});
    }
}

void UndergroundController::ScatterStones(float y0) {
    const int count = Between(20, 24);
    const float step = Width() / static_cast<float>(count / 3);
    const auto place = [&](int i) {
        const float r = Rng().Float(-step / 5, step / 2);
        const float x = step * static_cast<float>(i) / 3 + r - Width() / 2;
        return Vec2{x, y0 + Rng().Float(0, 2.475F)};
    };
    for (int i = 0; i < count; ++i) {
        const auto d = static_cast<float>(i % 2 + 1);
        Piece(*BackgroundMineMaterialGroup, 0.1F * d, 0.2F * d, place(i));
    }
    for (int j = 0; j < count; ++j) {
        const auto d = static_cast<float>(j % 2 + 1);
        Piece(*BackgroundBigMineGroup, 0.4F * d, 0.5F * d, place(j));
        if (j % 3 != 0) continue;
        auto& star = InstantiateTemplate<StarEffect>(DATA_RESOURCES::PREFAB::STAR_EFFECT, BackgroundBigMineGroup);
        star.init({step * static_cast<float>(j) / 3 - Width() / 2, y0}, {step, mine_layout::TierHeight});
    }
}

void UndergroundController::ScatterBigStones(int rows, float y0) {
    const auto m = static_cast<float>(rows);
    const float rowHeight = FiveTiers / m;
    const float minScale = 0.1F * m + 0.5F;
    for (int r = 0; r < rows; ++r) {
        const int count = Between(rows - 2, 4);
        if (count == 0) continue;
        const float step = Width() / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float x = step * static_cast<float>(i) + minScale - Width() / 2 + Rng().Float(0, step / 2);
            const float y = y0 - rowHeight * static_cast<float>(r) - Rng().Float(0, rowHeight / 2);
            Piece(*BackgroundBigMineGroup, minScale, 0.2F * m + 0.5F, {x, y});
        }
    }
}

}  // namespace vosk
