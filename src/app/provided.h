#pragma once

#include <utility>

#include "engine/core/service.h"

namespace vosk {

/// Owns a `T`, and provides it as the process's `Service` for as long as it lives.
template <class Service, class T = Service>
class Provided {
public:
    template <class... Args>
    explicit Provided(Args&&... args) : value_(std::forward<Args>(args)...) {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
    engine::Provide<Service> provide_{value_};
};

}  // namespace vosk
