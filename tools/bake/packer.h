#pragma once

#include <optional>
#include <vector>

#include "bake/bitmap.h"

namespace vosk::bake {

/// Finds room for boxes on one page. It keeps every largest free rectangle, so that small boxes fill the gaps
/// between large ones, and prefers the top, so that the unused bottom can be cropped. Feed it the tallest first.
class Packer {
public:
    Packer(int width, int height) : free_{{0, 0, width, height}} {}

    /// Nothing when the page has no room for it.
    std::optional<Box> Insert(int width, int height);
    /// From the top left corner around all that was inserted.
    const Box& Used() const { return used_; }

private:
    void Occupy(const Box& taken);

    std::vector<Box> free_;
    Box used_;
};

}  // namespace vosk::bake
