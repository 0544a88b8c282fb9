#pragma once

#include <optional>
#include <vector>

#include "bake/bitmap.h"

namespace vosk::bake {

/// Finds room for boxes on one page. It keeps every largest free rectangle, so that small boxes fill the gaps
/// between large ones, and prefers the top, so that the unused bottom can be cropped. Feed it the tallest first.
class Packer {
public:
    /// Where a box goes among the rooms it fits: the highest top, or the highest bottom. The second fills the
    /// space beside a tall box better; which one leaves less unused depends on the boxes.
    enum class Rule { HighestTop, HighestBottom };

    Packer(int width, int height, Rule rule = Rule::HighestTop) : rule_(rule), free_{{0, 0, width, height}} {}

    /// Nothing when the page has no room for it.
    std::optional<Box> Insert(int width, int height);
    /// From the top left corner around all that was inserted.
    const Box& Used() const { return used_; }

private:
    void Occupy(const Box& taken);

    Rule rule_;
    std::vector<Box> free_;
    Box used_;
};

}  // namespace vosk::bake
