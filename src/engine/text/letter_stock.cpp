/*
 * Queues letters to be cut and hands them back in the order they came.
 */
#include "engine/text/letter_stock.h"

namespace vosk::engine {

void LetterStock::Add(std::u32string_view letters, std::span<const float> sizes, std::span<const float> outlines) {
    // 50 letters in two sizes with two outlines make 200 orders; repeats are not merged.
    for (const float size : sizes) {
        for (const float outline : outlines) {
            for (const char32_t code : letters) orders_.push_back({code, size, outline});
        }
    }
}

LetterStock::Order LetterStock::Take() {
    const Order order = orders_.front();
    orders_.pop_front();
    return order;
}

}  // namespace vosk::engine
