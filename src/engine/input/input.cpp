/*
 * Queues what the platform reports and replays it in order, frame by frame, into a state that can
 * be polled and a pointer that calls the handlers. The platform's calls only append to the queue.
 * Dispatch clears what lasts one frame, then applies events from the front until one does not fit;
 * that one and all behind it wait for the next frame. So a press and release that arrive together
 * still show as two steps, while finger and pointer positions carry over.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace vosk::engine {

struct Input::State {
    enum class Kind { Move, Press, Release, Cancel, Touch, EndTouch, Wheel, Key, Text };

    struct Event {
        Kind kind;
        Vec2 position;
        int finger = 0;
        float steps = 0;
        Key key{};
        std::string text;
    };

    /// What lasts for one frame.
    struct Frame {
        bool wentDown = false;
        bool wentUp = false;
        float wheel = 0;
        std::optional<Key> key;
        std::string text;
    };

    std::deque<Event> queue;
    Frame frame;
    Pointer pointer;
    std::vector<Touch> touches;
    // Empty for the mouse, and once the driving finger lifts. No other finger then takes over
    // until all have left the screen.
    std::optional<int> pointerFinger;

    /// A press or release ends the pointer's part of a frame, and a frame holds one key or else text, so that those who
    /// poll see each in its place and order.
    bool FitsInFrame(const Event& event) const {
        const bool pointerSwitched = frame.wentDown || frame.wentUp;
        switch (event.kind) {
            case Kind::Press:
            case Kind::Release:
            case Kind::Cancel:
            case Kind::Move: return !pointerSwitched;
            // While fingers are down, one that does not drive the pointer cannot press it, so it
            // may share the frame. With none down, it would start a new press.
            case Kind::Touch: return !pointerSwitched || (!touches.empty() && event.finger != pointerFinger);
            case Kind::EndTouch: return event.finger != pointerFinger || !pointerSwitched;
            // Text "a", Backspace and text "b" thus take three frames, while "a" and "b" in a row
            // join as "ab" in one.
            case Kind::Key: return !frame.key && frame.text.empty();
            case Kind::Text: return !frame.key;
            case Kind::Wheel: break;
        }
        return true;
    }

    void Apply(const Event& event) {
        switch (event.kind) {
            case Kind::Move: pointer.MoveTo(event.position); break;
            case Kind::Press: Press(event.position); break;
            case Kind::Release:
                pointer.MoveTo(event.position);
                Release();
                break;
            case Kind::Cancel:
                touches.clear();
                // Must come before the release, which would otherwise still be free to send a
                // click.
                pointer.CancelClick();
                Release();
                break;
            case Kind::Touch: SetTouch(event.finger, event.position); break;
            case Kind::EndTouch:
                std::erase_if(touches, [&event](const Touch& touch) { return touch.id == event.finger; });
                if (event.finger == pointerFinger) Release();
                break;
            case Kind::Wheel:
                frame.wheel += event.steps;
                pointer.TurnWheel(event.steps);
                break;
            case Kind::Key: frame.key = event.key; break;
            case Kind::Text: frame.text += event.text; break;
        }
    }

    void Press(Vec2 position) {
        pointer.MoveTo(position);
        if (pointer.IsHeld()) return;
        // Set before the handlers run, so that one that polls the input during the press already
        // sees it.
        frame.wentDown = true;
        pointer.Press();
    }

    void Release() {
        pointerFinger.reset();
        if (!pointer.IsHeld()) return;
        frame.wentUp = true;
        pointer.Release();
    }

    void SetTouch(int finger, Vec2 position) {
        if (const auto touch = std::ranges::find(touches, finger, &Touch::id); touch != touches.end()) {
            // Summed, as a finger may move several times in a frame: from x 10 to 14 and then 20
            // gives 4 + 6 = 10.
            touch->delta += position - std::exchange(touch->position, position);
            if (finger == pointerFinger) pointer.MoveTo(position);
            return;
        }
        touches.push_back({finger, position});
        // A further finger neither moves nor presses the pointer, but the press under way can no
        // longer click.
        if (touches.size() > 1) return pointer.CancelClick();
        pointerFinger = finger;
        Press(position);
    }
};

Input::Input() : state_(std::make_unique<State>()) {}

Input::~Input() = default;

void Input::Dispatch() {
    State& state = *state_;
    state.frame = {};
    for (Touch& touch : state.touches) touch.delta = {};

    while (!state.queue.empty() && state.FitsInFrame(state.queue.front())) {
        // Taken off the queue before it is applied, since handlers run inside Apply and may queue
        // more input; this loop takes that too if it fits.
        const State::Event event = std::move(state.queue.front());
        state.queue.pop_front();
        state.Apply(event);
    }
}

Vec2 Input::PointerPosition() const {
    return state_->pointer.Position();
}

bool Input::PointerWentDown() const {
    return state_->frame.wentDown;
}

bool Input::PointerIsHeld() const {
    return state_->pointer.IsHeld();
}

bool Input::PointerWentUp() const {
    return state_->frame.wentUp;
}

std::span<const Touch> Input::Touches() const {
    // A view of the live list, which the next Dispatch may change or move.
    return state_->touches;
}

float Input::Wheel() const {
    return state_->frame.wheel;
}

bool Input::KeyWentDown(Key key) const {
    return state_->frame.key == key;
}

const std::string& Input::TypedText() const {
    return state_->frame.text;
}

bool Input::IsPointerOverUI() const {
    // Tested afresh on each call, which also rebuilds the layouts.
    const Node* hit = HitTest(PointerPosition());
    return hit && hit->IsUI();
}

void Input::MovePointer(Vec2 position) {
    state_->queue.push_back({.kind = State::Kind::Move, .position = position});
}

void Input::PressPointer(Vec2 position) {
    state_->queue.push_back({.kind = State::Kind::Press, .position = position});
}

void Input::ReleasePointer(Vec2 position) {
    state_->queue.push_back({.kind = State::Kind::Release, .position = position});
}

void Input::CancelPointer() {
    state_->queue.push_back({.kind = State::Kind::Cancel});
}

void Input::SetTouch(int id, Vec2 position) {
    state_->queue.push_back({.kind = State::Kind::Touch, .position = position, .finger = id});
}

void Input::EndTouch(int id) {
    state_->queue.push_back({.kind = State::Kind::EndTouch, .finger = id});
}

void Input::TurnWheel(float steps) {
    state_->queue.push_back({.kind = State::Kind::Wheel, .steps = steps});
}

void Input::PressKey(Key key) {
    state_->queue.push_back({.kind = State::Kind::Key, .key = key});
}

void Input::Type(std::string text) {
    state_->queue.push_back({.kind = State::Kind::Text, .text = std::move(text)});
}

}  // namespace vosk::engine
