#include "engine/core/object.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace vosk::engine {
namespace {

/// Gives out the blocks that hold lives, side by side in the order asked for, from slabs kept until the process ends.
/// A frame checks the lives of many handles, of tweens, listeners and updates, most of whose targets were made together
/// with others: a prefab's nodes and components. Packed like this, their lives share cache lines, where from the
/// general heap each would cost a line of its own. A block given back is taken again first, on the thread that gave it.
class LifeSlabs {
public:
    /// Holds the control block that `std::allocate_shared` puts a `Life` in, with room to spare.
    static constexpr std::size_t BlockSize = 32;

    static void* Take(std::size_t size) {
        if (size > BlockSize) return ::operator new(size);
        if (Block* block = std::exchange(free_, free_ ? free_->next : nullptr)) return block;
        if (next_ == end_) NewSlab();
        return next_++;
    }

    static void Give(void* pointer, std::size_t size) noexcept {
        if (size > BlockSize) {
            ::operator delete(pointer);
            return;
        }
        free_ = new (pointer) Block{free_};
    }

private:
    union Block {
        Block* next;
        alignas(std::max_align_t) std::byte bytes[BlockSize];
    };
    static constexpr std::size_t SlabBlocks = 4096;

    static void NewSlab() {
        // Never freed: a handle may drop the last hold on a life while statics are torn down at exit.
        static std::mutex* const guard = new std::mutex;
        static auto* const slabs = new std::vector<std::unique_ptr<Block[]>>;
        const std::scoped_lock lock(*guard);
        next_ = slabs->emplace_back(std::make_unique<Block[]>(SlabBlocks)).get();
        end_ = next_ + SlabBlocks;
    }

    static thread_local Block* free_;
    static thread_local Block* next_;
    static thread_local Block* end_;
};

thread_local LifeSlabs::Block* LifeSlabs::free_ = nullptr;
thread_local LifeSlabs::Block* LifeSlabs::next_ = nullptr;
thread_local LifeSlabs::Block* LifeSlabs::end_ = nullptr;

template <class T>
struct LifeAllocator {
    using value_type = T;

    LifeAllocator() = default;
    template <class U>
    LifeAllocator(const LifeAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(LifeSlabs::Take(count * sizeof(T))); }
    void deallocate(T* pointer, std::size_t count) noexcept { LifeSlabs::Give(pointer, count * sizeof(T)); }

    template <class U>
    bool operator==(const LifeAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace

std::shared_ptr<Object::Life> Object::NewLife(Object& object) {
    return std::allocate_shared<Life>(LifeAllocator<Life>(), Life{.object = &object});
}

}  // namespace vosk::engine
