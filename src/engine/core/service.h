#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace vosk::engine {

/// Makes `service` the process's `T` for as long as this object lives. The app provides the real services, a test or a
/// tool its own.
template <class T>
class Provide {
public:
    explicit Provide(T& service) : previous_(std::exchange(current_, &service)) {}
    Provide(const Provide&) = delete;
    Provide& operator=(const Provide&) = delete;
    ~Provide() { current_ = previous_; }

    static T* Current() { return current_; }

private:
    static inline T* current_ = nullptr;
    T* previous_;
};

/// The provided `T`: `Use<Preferences>().SetInt(key, 1)`.
template <class T>
T& Use() {
    if (T* service = Provide<T>::Current()) return *service;
    throw std::logic_error(std::string("no service was provided for ") + typeid(T).name());
}

}  // namespace vosk::engine
