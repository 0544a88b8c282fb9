#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/service.h"

namespace vosk::engine {

/// A small seeded generator (SplitMix64) that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    /// From 0 up to, but without, 1.
    double Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// From `min` up to, but without, `max`; `min` when that range is empty.
    int Int(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

    float Float(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

    /// One of `items`, which is not empty.
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Int(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
    }

private:
    std::uint64_t state_;
};

/// The game's shared generator.
inline Random& Rng() {
    return Use<Random>();
}

}  // namespace vosk::engine
