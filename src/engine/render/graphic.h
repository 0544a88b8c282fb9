#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vosk::engine {

class Painter;

/// A component that draws. Under a canvas graphics are drawn in tree order. In the world they are drawn by sorting
/// order and then in tree order, and a design pixel of a picture, a border or a font is a hundredth of a unit.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Counts in the world only, among the graphics and groups of the nearest `SortingGroup`.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    /// Under a canvas: whether taps stop here, even while it is transparent. Off by default.
    bool CatchesTaps() const { return catchesTaps_; }
    void SetCatchesTaps(bool catches) { catchesTaps_ = catches; }
    /// Whether a point of the node's own space counts as on the graphic.
    virtual bool Contains(Vec2 local) const;

    /// A box around all it draws, in the node's own space.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const;
    /// A box around those bounds, for a graphic that can tell a rough one more cheaply.
    virtual Rect CullBounds() const { return LocalBounds(); }
    /// Called only while that box is on the screen.
    virtual void Paint(Painter& painter) const = 0;

protected:
    /// The length of a design pixel in the node's own space.
    float PixelSize() const;
    /// To be called when the bounds change for any reason but the node's box.
    void InvalidateBounds();
    /// To be called when what it draws changes in any other way.
    void InvalidatePicture();

private:
    Color color_;
    int sortingOrder_ = 0;
    bool catchesTaps_ = false;
};

}  // namespace vosk::engine
