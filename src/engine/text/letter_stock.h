#pragma once

#include <deque>
#include <span>
#include <string_view>

namespace vosk::engine {

/// Letters that most texts are made of, to be cut before they are first drawn, so that a screen that opens need not
/// cut its letters in the frame that shows it. The engine provides it, and its renderer cuts a few each frame and
/// keeps them for as long as it lives.
class LetterStock {
public:
    struct Order {
        char32_t code;
        float size;     ///< Design pixels.
        float outline;  ///< A share of the size; 0 for the letter alone.
    };

    /// Every letter of `letters` at every size, with each of the outlines.
    void Add(std::u32string_view letters, std::span<const float> sizes, std::span<const float> outlines);
    bool IsEmpty() const { return orders_.empty(); }
    /// The oldest order, which it forgets. Only while not empty.
    Order Take();

private:
    std::deque<Order> orders_;
};

}  // namespace vosk::engine
