#include "engine/text/letter_stock.h"

#include <algorithm>

namespace vosk::engine {

void LetterStock::Add(std::u32string_view letters, std::span<const float> sizes, std::span<const float> outlines) {
    for (const float size : sizes) {
        for (const float outline : outlines) {
            for (const char32_t code : letters) orders_.push_back({code, size, outline});
        }
    }
}

std::vector<LetterStock::Order> LetterStock::Take(std::size_t count) {
    const auto taken = static_cast<std::ptrdiff_t>(std::min(count, orders_.size()));
    std::vector<Order> orders(orders_.begin(), orders_.begin() + taken);
    orders_.erase(orders_.begin(), orders_.begin() + taken);
    return orders;
}

}  // namespace vosk::engine
