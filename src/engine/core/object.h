#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace vosk::engine {

/// Anything that weak handles can point at, and that can own listeners, tweens and replies.
class Object {
public:
    /// What outlives the object for the sake of its handles.
    struct Life {
        Object* object = nullptr;  ///< Null once destroyed.
        bool frozen = false;       ///< Still readable, but nothing it owns runs again.

        bool Runs() const { return object != nullptr && !frozen; }
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    const std::shared_ptr<Life>& GetLife() const { return life_; }
    bool IsFrozen() const { return life_->frozen; }

protected:
    /// Empties every handle ahead of the destructor.
    void Expire() { life_->object = nullptr; }
    void MarkFrozen() { life_->frozen = true; }

private:
    static std::shared_ptr<Life> NewLife(Object& object);

    std::shared_ptr<Life> life_ = NewLife(*this);
};

/// A weak handle: a pointer that becomes null when its target is destroyed. Use it for every reference that may outlive
/// its target; a plain pointer is right for a component's own node and that node's fixed children.
///
/// `T` may be incomplete wherever the handle is only stored, copied, tested or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->GetLife() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return life_ && life_->object ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (Get() == nullptr) throw std::logic_error("an empty handle was followed");
        return *target_;
    }

    /// Alive and not frozen.
    bool Runs() const { return life_ && life_->Runs(); }
    /// Asks for the memory that `Runs` reads, for a loop over many handles to read it ahead.
    void PrefetchLife() const { __builtin_prefetch(life_.get()); }

private:
    T* target_ = nullptr;
    std::shared_ptr<Object::Life> life_;
};

}  // namespace vosk::engine
