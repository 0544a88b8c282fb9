#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vosk::engine {

/// Makes its node and all below it screen-space UI. Canvases are drawn over the world by order, then in tree order.
/// The outermost one makes its node's box the screen, wherever its ancestors are; one inside another only lifts its
/// subtree to its own order, and out of the masks above it. A disabled canvas hides its subtree.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : order_(order) {}

    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }

    /// Those that are active and enabled, the bottom one first.
    static std::vector<Canvas*> InDrawingOrder();

private:
    void OnEnable() override;
    void OnDisable() override;

    int order_;
};

}  // namespace vosk::engine
