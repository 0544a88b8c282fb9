#pragma once

#include "engine/scene/component.h"

namespace vosk::engine {

/// Its node and all below it are sorted among themselves, and drawn as one thing of this order.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : order_(order) {}

    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

private:
    int order_;
};

}  // namespace vosk::engine
