/*
 * Two tests run a listener list whose callbacks change it mid-run: one adds entries and kills an
 * owner, the other runs the list again and destroys it.
 */
#include "engine/core/listeners.h"

#include <gtest/gtest.h>

#include <string>

namespace vosk::engine {
namespace {

TEST(Listeners, EntriesAddedDuringARunJoinItAndDeadOwnersAreSkipped) {
    Listeners<> list;
    Object owner;
    auto doomed = std::make_unique<Object>();
    std::string order;
    list.Add(owner, [&] {
        order += 'a';
        doomed.reset();
        for (int i = 0; i < 3; ++i) list.Add(owner, [&] { order += 'c'; });
    });
    list.Add(*doomed, [&] { order += 'b'; });
    list.Invoke();
    EXPECT_EQ(order, "accc");
}

TEST(Listeners, AListenerMayRunItsListAgainOrDestroyIt) {
    auto list = std::make_unique<Listeners<int>>();
    Object owner;
    std::string order;
    list->Add(owner, [&](int depth) {
        if (depth == 1) return;
        // The nested run passes 1, so this listener returns at once and the second appends "1".
        // After the reset the outer run must stop, or "0" would follow.
        list->Invoke(1);
        list.reset();
    });
    list->Add(owner, [&](int depth) { order += std::to_string(depth); });
    list->Invoke(0);
    EXPECT_EQ(order, "1");
}

}  // namespace
}  // namespace vosk::engine
