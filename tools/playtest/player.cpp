/*
 * Turns gestures into input events with frames run between them, so that the game sees a finger go
 * down, move and lift at different times. Tapping a target or a node first finds a point that
 * reaches it, and says why if there is none. Reveal scrolls the lists around a node and then, for
 * a node of the world, drags the world like a player would. The game must be running and not
 * paused when a Player is made.
 */
#include "playtest/player.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "playtest/failure.h"
#include "playtest/rig.h"
#include "playtest/sight.h"
#include "playtest/target.h"

namespace vosk::playtest {
namespace {

using namespace engine;

constexpr int GestureFrames = 12;
constexpr int RestFrames = 10;
constexpr float PinchReach = 300;  ///< From the middle to a finger, where they are furthest apart.
constexpr int MaxRevealDrags = 100;
// DragWorldTo leaves a distance below this alone.
constexpr float MinDrag = 120;  ///< Anything much shorter might pass for a tap.

/// Wholly on the screen from top to bottom, with no interface over its middle.
bool IsInPlainView(const Rect& place) {
    // A hit on a node of the world is no obstacle, only one on the interface.
    const Node* hit = HitTest(place.Center());
    return place.min.y >= 0 && place.max.y <= ScreenSize().y && !(hit && hit->IsUI());
}

/// A place near the middle of the screen where a press sets nothing off.
std::optional<Vec2> FreeSpot() {
    for (const Vec2 point : SamplePoints(Rect::Around(ScreenSize() / 2, ScreenSize() * Vec2{1, 0.25F}))) {
        if (!TapReceiver(HitTest(point))) return point;
    }
    return std::nullopt;
}

}  // namespace

Player::Player(Rig& rig) : rig_(rig) {
    if (rig.Game().IsPaused()) Fail("the game is paused");
}

// The press gets a frame of its own; released at once, it would not be seen as held in any frame.
void Player::Tap(Vec2 point) {
    Inputs().PressPointer(point);
    rig_.RunFrames(1);
    Inputs().ReleasePointer(point);
    rig_.RunFrames(2);
}

void Player::Tap(const Target& target) {
    const Node* node = target.Find();
    if (!node || !VisiblePart(*node)) Fail("{}", target.Absence());
    Tap(*node, target.Name());
}

void Player::Tap(const Node& node, std::string_view name) {
    const auto part = VisiblePart(node);
    if (!part) Fail("{} is not in view ({})", name, node.Path());
    // TapPoint has the first say, so a node that is partly covered can still be tapped. Only when
    // it gives none does the middle of the visible part serve to tell why: nothing is hit there,
    // or something is named as the cover.
    if (const auto point = TapPoint(node)) return Tap(*point);
    const Node* cover = HitTest(part->Center());
    if (!cover) Fail("{} catches no taps ({})", name, node.Path());
    Fail("{} is covered by {}", name, cover->Path());
}

void Player::Drag(Vec2 from, Vec2 to) {
    Inputs().PressPointer(from);
    rig_.RunFrames(1);
    for (int step = 1; step <= GestureFrames; ++step) {
        // Starts at step 1, since the press was at `from`; step 6 of 12 is halfway, and the last
        // lands exactly on `to`.
        Inputs().MovePointer(Lerp(from, to, static_cast<float>(step) / GestureFrames));
        rig_.RunFrames(1);
    }
    rig_.RunFrames(RestFrames);
    Inputs().ReleasePointer(to);
    rig_.RunFrames(2);
}

void Player::Wheel(Vec2 point, float steps) {
    Inputs().MovePointer(point);
    Inputs().TurnWheel(steps);
    rig_.RunFrames(2);
}

void Player::Pinch(float factor) {
    if (factor <= 0) Fail("FACTOR must be above 0");
    // Chosen so that the wider end of the gesture is PinchReach: a factor of 2 goes from 150 to
    // 300, a factor of 0.5 from 300 to 150.
    const float first = PinchReach / std::max(factor, 1.0F);
    for (int step = 0; step <= GestureFrames; ++step) {
        const Vec2 reach{Lerp(first, first * factor, static_cast<float>(step) / GestureFrames), 0};
        Inputs().SetTouch(0, ScreenSize() / 2 - reach);
        Inputs().SetTouch(1, ScreenSize() / 2 + reach);
        rig_.RunFrames(1);
    }
    Inputs().EndTouch(0);
    Inputs().EndTouch(1);
    rig_.RunFrames(2);
}

void Player::Type(std::string text) {
    Inputs().Type(std::move(text));
    rig_.RunFrames(1);
}

void Player::Press(Key key) {
    Inputs().PressKey(key);
    rig_.RunFrames(1);
}

void Player::Reveal(const Target& target) {
    const Ref<Node> node = target.FindAnywhere();
    if (!node) Fail("{}", target.Absence());
    // Goes outwards through all lists around the node, as a list may lie within another. A list
    // counts only if the way up leads through its content, not through another of its children.
    for (const Node* inner = node; inner->Parent(); inner = inner->Parent()) {
        auto* list = inner->Parent()->Get<ScrollView>();
        if (list && list->IsEnabled() && &list->Content() == inner) list->Reveal(*node);
    }
    if (!node->IsUI()) DragWorldTo(*node);
    rig_.RunFrames(1);
    // The node is tested again because frames have run since it was found. This is also where a
    // drag that stopped short is reported.
    if (!node || !VisiblePart(*node)) Fail("{} cannot be scrolled into view", target.Name());
}

void Player::DragWorldTo(const Node& target) {
    const Ref<const Node> node = target;
    std::optional<Rect> place = PlaceOf(target);
    if (!place || IsInPlainView(*place)) return;

    // Once it has to move at all, it goes to the middle, or as near as the camera allows.
    const float maxDrag = ScreenSize().y / 3;
    for (int drags = 0; drags < MaxRevealDrags; ++drags) {
        const float before = place->Center().y;
        const float way = ScreenSize().y / 2 - before;
        const auto from = FreeSpot();
        if (!from || std::abs(way) < MinDrag) return;
        // At most a third of the screen at a time. On a screen 1200 high, a node at -300 has 900
        // to go: if the world follows the finger exactly, two drags of 400 leave 100, which is
        // below MinDrag, and the loop ends.
        Drag(*from, *from + Vec2{0, std::clamp(way, -maxDrag, maxDrag)});
        place = node ? PlaceOf(*node) : std::nullopt;
        // A world that hardly moved has reached the camera's limit, and more drags would not help.
        if (!place || std::abs(place->Center().y - before) < 1) return;
    }
}

}  // namespace vosk::playtest
