#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace vosk::engine {

inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << '(' << box.min.x << ", " << box.min.y << ") to (" << box.max.x << ", " << box.max.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01F;
}

/// Words in the order noted, to compare a whole course of events at once.
class Journal {
public:
    void Note(const std::string& word) { words_ += words_.empty() ? word : ' ' + word; }
    Callback Noting(std::string word) {
        return [this, word = std::move(word)] { Note(word); };
    }
    std::string Take() { return std::exchange(words_, {}); }

private:
    std::string words_;
};

/// A running engine without assets.
class EngineTest : public testing::Test {
protected:
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }

    static Node& NewCanvas(int order = 0) { return Node::Create("canvas").Add<Canvas>(order).GetNode(); }

    /// A child that covers `box`, measured from the lower left corner of `parent`.
    static Node& AddBox(Node& parent, std::string name, Rect box) {
        Node& node = parent.AddChild(std::move(name));
        node.SetAnchors({0, 0}, {0, 0});
        node.SetSize(box.Size());
        node.SetAnchoredPosition(box.Center());
        return node;
    }

    Journal journal;
    Engine engine;
};

}  // namespace vosk::engine
