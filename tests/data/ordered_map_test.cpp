// The dictionary that keeps the order of insertion, and finds its keys by position, scan or index.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "data/ordered_map.h"

namespace vosk {
namespace {

/// Runs the same random additions and removals on a map and on a plain list, and compares every look-up: the map
/// crosses from consecutive keys to scattered ones, and from a scan to its index and back.
template <class Key>
void FollowsAPlainList(Key (*keyOf)(int)) {
    std::mt19937 random(7);
    OrderedMap<Key, int> map;
    std::vector<std::pair<Key, int>> list;
    for (int step = 0; step < 3000; ++step) {
        const int draw = static_cast<int>(random() % 100);
        const Key key = keyOf(step < 40 ? step : draw);  // Consecutive at first.
        if (step % 7 == 6) {
            const int threshold = draw;
            map.RemoveIf([&](const Key& other, int value) { return other == key || value == threshold; });
            std::erase_if(list, [&](const auto& entry) { return entry.first == key || entry.second == threshold; });
        } else {
            map.Set(key, step);
            const auto found = std::ranges::find(list, key, &std::pair<Key, int>::first);
            if (found != list.end()) {
                found->second = step;
            } else {
                list.emplace_back(key, step);
            }
        }
        const OrderedMap<Key, int> copy = step % 500 == 0 ? map : OrderedMap<Key, int>{};
        for (int probe = -2; probe < 102; ++probe) {
            const auto expected = std::ranges::find(list, keyOf(probe), &std::pair<Key, int>::first);
            const int* value = map.Find(keyOf(probe));
            ASSERT_EQ(value != nullptr, expected != list.end()) << "step " << step << ", key " << probe;
            if (value) {
                ASSERT_EQ(*value, expected->second);
            }
            if (step % 500 == 0) {
                ASSERT_EQ(copy.Contains(keyOf(probe)), value != nullptr) << "a copy, step " << step;
            }
        }
        ASSERT_TRUE(std::ranges::equal(map, list, [](const auto& a, const auto& b) { return a == b; }));
    }
}

TEST(OrderedMap, LookUpsAgreeWithAPlainListThroughAdditionsAndRemovals) {
    FollowsAPlainList<int>([](int key) { return key; });
    FollowsAPlainList<double>([](int key) { return key * 0.5; });
    FollowsAPlainList<std::string>([](int key) { return std::to_string(key); });
}

}  // namespace
}  // namespace vosk
