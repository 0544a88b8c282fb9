#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace vosk::playtest {

class Rig;
class Target;

/// The scripted player's hand. Each gesture goes through the engine's input and takes the frames it needs. Places are
/// on the screen.
class Player {
public:
    /// Fails unless the game runs and is not paused.
    explicit Player(Rig& rig);

    void Tap(engine::Vec2 point);
    /// Fails when the target is hidden, off screen or covered.
    void Tap(const Target& target);
    /// The same for a node found otherwise; `name` is what a failure calls it.
    void Tap(const engine::Node& node, std::string_view name);
    /// The pointer rests before it lifts, so nothing glides on.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Wheel(engine::Vec2 point, float steps);
    /// Two fingers about the middle of the screen, which end `factor` times as far apart.
    void Pinch(float factor);
    void Type(std::string text);
    void Press(engine::Key key);
    void Reveal(const Target& target);

private:
    void DragWorldTo(const engine::Node& node);

    Rig& rig_;
};

}  // namespace vosk::playtest
