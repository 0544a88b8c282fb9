/*
 * Plays a frame set with a routine that is restarted whenever the set changes or the component is
 * enabled.
 */
#include "shell/widgets/animation_sprite.h"

#include "engine/assets/assets.h"
#include "engine/world/sprite_renderer.h"

namespace vosk {
namespace {

constexpr double FrameSeconds = 0.2;

}  // namespace

void AnimationSprite::SetAnimation(std::string_view resourceURL) {
    Sprites = Use<Assets>().FindFrames(resourceURL);
    currentFrame = 0;
    RestartLoop();
}

// Throws on an index outside a loaded set. The loop's own position stays unchanged.
void AnimationSprite::SetFrame(int frame) {
    if (!Sprites.empty()) GetNode().Get<SpriteRenderer>()->SetSprite(Sprites.at(frame));
}

// Stopping first prevents two loops at once; the empty check keeps `Play` from a modulo by zero.
void AnimationSprite::RestartLoop() {
    StopAllRoutines();
    if (RunAnimation && !Sprites.empty()) StartRoutine(Play());
}

Routine AnimationSprite::Play() {
    while (true) {
        co_await Seconds{FrameSeconds};
        currentFrame = (currentFrame + 1) % static_cast<int>(Sprites.size());
        SetFrame(currentFrame);
    }
}

}  // namespace vosk
