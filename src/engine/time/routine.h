#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace vosk::engine {

/// What a routine may wait for. Each resumes on a later frame, however short the wait.
struct Seconds {
    double count = 0;  ///< Of game time.
};
struct NextFrame {};

/// A coroutine that a component runs over several frames (`Component::StartRoutine`):
///
///     Routine Blink() { co_await Seconds{0.5}; Routine rest = Fade(); co_await rest; }
///
/// Take arguments by value, and make it a member or free function rather than a capturing lambda. A nested routine must
/// be a named local: g++ 12 destroys a temporary inside `co_await` twice, so awaiting one does not compile.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait) {
            seconds = wait.count;
            return {};
        }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{}); }
        std::suspend_always await_transform(Routine& routine) {
            nested = routine.handle_;
            return {};
        }

        // What the routine is waiting for; the scheduler reads and clears them.
        double seconds = 0;
        Handle nested;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle GetHandle() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A started routine. An empty or stale handle is harmless.
class RoutineHandle {
public:
    struct State;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<State> state_;
};

}  // namespace vosk::engine
