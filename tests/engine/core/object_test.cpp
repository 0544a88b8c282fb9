#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vosk::engine {
namespace {

// More objects than one slab of lives holds, and lives given back and handed out again.
TEST(Handles, EachFollowsItsOwnObjectWhileOthersAreMadeAndDestroyed) {
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Ref<Object>> handles;
    const auto make = [&](int count) {
        for (int i = 0; i < count; ++i) handles.emplace_back(objects.emplace_back(std::make_unique<Object>()).get());
    };
    make(5000);
    for (std::size_t i = 0; i < objects.size(); i += 2) {
        objects[i].reset();
        if (i % 4 == 2) handles[i] = nullptr;  // Its life goes back, for those made next.
    }
    make(5000);
    for (std::size_t i = 5000; i < objects.size(); i += 3) objects[i].reset();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i < 5000 && i % 4 == 2) continue;
        EXPECT_EQ(handles[i].Get(), objects[i].get()) << i;
        EXPECT_EQ(handles[i].Runs(), objects[i] != nullptr) << i;
    }
}

}  // namespace
}  // namespace vosk::engine
