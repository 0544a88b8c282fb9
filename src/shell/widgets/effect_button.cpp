/*
 * Drives the endless rings and glints by letting each finished round start the next. Start only
 * sets the staggered first delays; later rounds wait just Rest, and as rounds of one kind last
 * equally long, the stagger holds.
 */
#include "shell/widgets/effect_button.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace vosk {
namespace {

constexpr float Period = 3;
constexpr float Rest = 0.1F;  ///< Seconds between two rounds.

}  // namespace

void EffectButton::Start() {
    Pulse(*c1, 0);
    Glint(*l1, 0);
    Glint(*l2, Period / 3);
    Pulse(*c2, Period / 3);
    Pulse(*c3, 2 * Period / 3);
}

void EffectButton::Pulse(Image& image, float delay) {
    image.SetColor(colors::White.WithAlpha(0));
    image.GetNode().SetScale(1.1F);
    Animate(image).Fade(1, Period / 2).SetDelay(delay);
    // Shrinking takes 3 - 0.1 = 2.9 s and the next round waits 0.1 s, so a pulse repeats every 3
    // s.
    Animate(image.GetNode()).Scale(0, Period - Rest).SetDelay(delay).OnComplete([this, &image] { Pulse(image, Rest); });
}

void EffectButton::Glint(Image& image, float delay) {
    image.GetNode().SetRotation(static_cast<float>(Rng().Int(0, 360)));
    image.SetColor(colors::White.WithAlpha(0));
    NewSequence()
        .Wait(delay)
        .Append(Animate(image).Fade(1, Period / 3))
        .Wait(Rest)
        .Append(Animate(image).Fade(0, Period / 3))
        .OnComplete([this, &image] { Glint(image, Rest); });
}

}  // namespace vosk
