#pragma once

#include <utility>
#include <vector>

namespace vosk::engine {

/// Moves the items that match out of `items`, keeping the order of both. Unlike `std::erase_if` it destroys none while
/// the list is in disorder, so their destructors may use the list.
template <class T, class Predicate>
std::vector<T> TakeIf(std::vector<T>& items, Predicate matches) {
    std::vector<T> taken;
    auto kept = items.begin();
    for (T& item : items) {
        if (matches(item)) {
            taken.push_back(std::move(item));
        } else {
            if (&*kept != &item) *kept = std::move(item);
            ++kept;
        }
    }
    items.erase(kept, items.end());
    return taken;
}

}  // namespace vosk::engine
