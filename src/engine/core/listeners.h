#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace vosk::engine {

using Callback = std::function<void()>;

/// Runs `callback` if it is set. It runs as a copy, so it may replace or clear the variable it came from.
inline void Run(Callback callback) {
    if (callback) callback();
}

/// Wraps `callback` so that it does nothing once `owner` is destroyed or frozen. For a callback handed to something
/// that may outlive its owner: a popup, a dialog, a reply.
template <class F>
auto Guarded(const Object& owner, F callback) {
    return [life = owner.GetLife(), callback = std::move(callback)](auto&&... args) mutable {
        if (life->Runs()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// Callbacks in the order added. A subscription ends with its owner. While the list runs it may be added to (the new
/// entry is called in the same run), emptied, run again, or destroyed.
template <class... Args>
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { Clear(); }

    void Add(const Object& owner, std::function<void(Args...)> callback) {
        if (!state_) state_ = std::make_shared<State>();
        state_->Sweep();
        state_->entries.push_back(std::make_unique<Entry>(Entry{owner.GetLife(), std::move(callback)}));
    }

    void Remove(const Object& owner) {
        if (!state_) return;
        for (const auto& entry : state_->entries) {
            if (entry->owner == owner.GetLife()) entry->owner.reset();
        }
    }

    void Clear() {
        if (!state_) return;
        for (const auto& entry : state_->entries) entry->owner.reset();
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<State> state = state_;
        if (!state) return;
        ++state->depth;
        for (std::size_t i = 0; i < state->entries.size(); ++i) {
            Entry& entry = *state->entries[i];
            if (entry.Runs()) entry.callback(args...);
        }
        --state->depth;
    }

private:
    struct Entry {
        std::shared_ptr<Object::Life> owner;
        std::function<void(Args...)> callback;

        bool Runs() const { return owner && owner->Runs(); }
    };

    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        int depth = 0;  ///< Runs under way; entries keep their places until it is 0.

        void Sweep() {
            if (depth == 0) std::erase_if(entries, [](const auto& entry) { return !entry->Runs(); });
        }
    };

    std::shared_ptr<State> state_;
};

}  // namespace vosk::engine
