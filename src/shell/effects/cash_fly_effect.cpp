/*
 * Sends a burst of coin icons from a start point to the counter that matches the item type.
 * StartEff finds the counter by scene tag, picks the layer to fly in, converts both ends to that
 * layer's coordinates and gives each icon its own timed sequence. An icon's node is destroyed on
 * arrival, so the caller has nothing to clean up.
 */
#include "shell/effects/cash_fly_effect.h"

#include "engine/core/random.h"
#include "engine/scene/scene_manager.h"
#include "shell/game.h"
#include "shell/ui/layers.h"

namespace vosk {
namespace {

constexpr float SecondsBetweenIcons = 0.03F;
constexpr float ScatterSeconds = 0.7F;
constexpr float FlightSeconds = 0.6F;
constexpr float LandingSeconds = 0.02F;
constexpr int ArrivalsPerSound = 5;

Vec2 RandomOffset(int reachX, int reachY) {
    return {static_cast<float>(Rng().Int(-reachX, reachX)), static_cast<float>(Rng().Int(-reachY, reachY))};
}

// The continent's own counter wins; the general cash counter is the fallback and may be missing
// too, which gives null.
Node* FindCashCounter(int continent) {
    Node* counter = Scenes().FindWithTag(tags::ContinentCashIcon[continent]);
    return counter ? counter : Scenes().FindWithTag(tags::CashIcon);
}

Node* FindCounter(ItemType type, CoinType coinType) {
    switch (type) {
        case ItemType::AddSuperCash: return Scenes().FindWithTag(tags::SuperCashIcon);
        case ItemType::AddChest: return Scenes().FindWithTag(tags::ChestIcon);
        case ItemType::InstantCash:
        case ItemType::AddCashAmount: return FindCashCounter(Index(coinType));
        case ItemType::AddSkillPoint: {
            // Skill point types are counted from SkillPointGrass, which gives continent 0, so
            // coinType must be one of them here.
            const auto continent = Index(coinType) - Index(CoinType::SkillPointGrass);
            Node* counter = Scenes().FindWithTag(tags::ContinentSkillIcon[continent]);
            return counter ? counter : FindCashCounter(continent);
        }
        default: return nullptr;
    }
}

/// Icons fly just over their counter: over the dialogs to one on a dialog, under them to one of the HUD or the map.
Node& LayerFor(const Node& counter) {
    const Node& dialogs = Dialogs().GetNode();
    // Walks up the parents; meeting the dialogs' root means that the counter sits on a dialog.
    for (const Node* node = &counter; node; node = node->Parent())
        if (node == &dialogs) return *Game().EffectLayer;
    return *Game().FlightLayer;
}

}  // namespace

void CashFlyEffect::StartEff(CoinType coinType, const Node* beginPos, ItemType type, int numberItem) {
    const Node* counter = FindCounter(type, coinType);
    if (!counter) return;
    if (type == ItemType::AddSuperCash) coinType = CoinType::SuperCash;

    Node& layer = LayerFor(*counter);
    const Affine toLayer = layer.ToWorld().Inverse();
    const Vec2 start = beginPos ? toLayer.Point(beginPos->Position()) : RandomOffset(20, 20);
    const Vec2 target = toLayer.Point(counter->Position());
    // Shared by the icons' completion callbacks, which run after this call has returned.
    const auto arrivals = std::make_shared<int>(0);

    // Counts down, so the icon built first leaves last: of 30 icons it waits 0.9 s, and the one
    // built last 0.03 s. The moves after the wait take 1.34 s.
    for (int k = numberItem == 0 ? numItem : numberItem; k > 0; --k) {
        Component& icon = BuildIcon(layer, coinType);
        Node& node = icon.GetNode();
        node.SetLocalPosition(start);
        icon.NewSequence()
            .Wait(static_cast<float>(k) * SecondsBetweenIcons)
            .Call([&node] { node.SetActive(true); })
            .Append(icon.Animate().LocalMove(start + RandomOffset(350, 300), ScatterSeconds))
            .Append(icon.Animate().LocalMove(target, FlightSeconds))
            .Append(icon.Animate().Scale(1.3F, LandingSeconds))
            .Append(icon.Animate().Scale(1, LandingSeconds))
            .OnComplete([&node, arrivals] {
                node.Destroy();
                // Sounds on arrivals 1, 6, 11 and so on, so 30 icons give 6 sounds.
                if ((*arrivals)++ % ArrivalsPerSound == 0) PlaySound(DATA_RESOURCES::AUDIO::EFFECT_SCORE_COUNTER);
            });
    }
}

}  // namespace vosk
