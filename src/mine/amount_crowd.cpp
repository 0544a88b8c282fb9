#include "mine/amount_crowd.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/time/frame_time.h"
#include "shell/widgets/coin_controller.h"

namespace vosk {
namespace {

/// Amounts keep this far apart, in world units, so that one coming closer is out of sight before they touch.
constexpr float Gap = 0.1F;
/// How long one that stands clear again takes to show.
constexpr float ShowSeconds = 0.2F;

Rect Around(const CoinController& amount) {
    const Rect box = amount.GetNode().WorldRect();
    return {box.min - Vec2{Gap, Gap}, box.max + Vec2{Gap, Gap}};
}

/// One that has faded past half, as a rising delivery does, is too faint to hide what it passes.
constexpr float Faint = 0.5F;

bool Shown(const CoinController& amount) {
    return amount.GetNode().IsActive() && amount.CoinText().GetColor().a >= Faint;
}

}  // namespace

bool AmountsMeet(const CoinController& one, const CoinController& other) {
    return !Around(one).Intersection(Around(other)).IsEmpty();
}

void KeepAmountsApart(const std::vector<const CoinController*>& fixed, const std::vector<CoinController*>& amounts) {
    std::vector<const CoinController*> kept;
    for (const CoinController* amount : fixed) {
        if (Shown(*amount)) kept.push_back(amount);
    }
    const float step = engine::Time().delta / ShowSeconds;
    for (CoinController* amount : amounts) {
        if (!amount->GetNode().IsActive()) continue;
        Text& text = amount->CoinText();
        Color color = text.GetColor();
        const bool blocked =
            std::ranges::any_of(kept, [&](const CoinController* other) { return AmountsMeet(*amount, *other); });
        color.a = blocked ? 0 : std::min(color.a + step, 1.0F);
        text.SetColor(color);
        if (!blocked) kept.push_back(amount);
    }
}

}  // namespace vosk
