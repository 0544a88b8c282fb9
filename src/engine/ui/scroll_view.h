#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace vosk::engine {

/// Lets the player drag and wheel `content`, a child, within its node's box, which catches taps. It glides after a drag
/// and keeps the content, at its present scale, covering the box; content smaller than the box rests where its anchors
/// put it. Add a `Mask` to clip. Disabling it switches dragging off.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Axes { Vertical, Horizontal, Both };

    /// When set, it gets the wheel in place of the view.
    std::function<void(const PointerEvent& event, float steps)> WheelOverride;

    ScrollView(Node& content, Axes axes) : content_(content), axes_(axes) {}

    Node& Content() const { return content_; }

    /// How far it is scrolled from the top, in pixels. Setting it lays the content out first, clamps and ends a glide.
    float OffsetY() const;
    void SetOffsetY(float offset);
    /// The most that `OffsetY` can be.
    float MaxOffsetY() const;
    /// Scrolls just far enough to show `target`, a descendant of the content.
    void Reveal(const Node& target);
    /// Sets the height of `box`, which holds this vertical view among parts that keep their height, so that the view is
    /// as tall as its content, and `box` no taller than `tallest`. The box keeps its pivot's place.
    void FitBoxToContent(Node& box, float tallest);
    void StopGlide();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event, float steps) override;

    /// Pulls the content of every active view back over its box. The frame does it after layout.
    static void ConfineAll();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;

    /// In the view's own space.
    Rect ContentBounds() const;
    /// Moves the content as far along `shift` as its axes and the box allow.
    void Scroll(Vec2 shift);

    Node& content_;
    Axes axes_;
    bool dragging_ = false;
    Vec2 dragged_;   ///< In this frame.
    Vec2 velocity_;  ///< Pixels a second.
};

}  // namespace vosk::engine
