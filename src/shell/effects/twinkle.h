#pragma once

#include "shell/prelude.h"

namespace vosk {

/// A star that comes up at a random point of a box, fades, and comes back elsewhere, for as long as it exists.
class Twinkle : public Component {
public:
    /// The box extends right and down from `position`, in the parent's space.
    void init(Vec2 position, Vec2 box);

protected:
    engine::Graphic* star = nullptr;

private:
    void MoveAtRandom(Vec2 position, Vec2 box);
};

/// In the world.
class StarEffect : public Twinkle {
public:
    static void BuildView(Node& root);
};

/// Under a canvas.
class StarUIEffect : public Twinkle {
public:
    static void BuildView(Node& root);
};

}  // namespace vosk
