#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace zarrow {

// Blocks of one size, kept for reuse once freed. The model makes and drops many small objects of a few sizes on
// every pass (piece states, records); reusing their blocks keeps that off the general heap. Single-threaded, like
// the model; blocks are never given back.
template <size_t Size, size_t Align>
class FreeBlocks {
public:
    static void* take() {
        if (Block* b = s_head) {
            s_head = b->next;
            return b;
        }
        return ::operator new(BLOCK, std::align_val_t(ALIGN));
    }
    static void give(void* p) {
        Block* b = static_cast<Block*>(p);
        b->next = s_head;
        s_head = b;
    }

private:
    struct Block {
        Block* next;
    };
    static constexpr size_t BLOCK = Size < sizeof(Block) ? sizeof(Block) : Size;
    static constexpr size_t ALIGN = Align < alignof(Block) ? alignof(Block) : Align;
    static inline Block* s_head = nullptr;
};

template <typename T>
class PooledAllocator {
public:
    using value_type = T;

    PooledAllocator() = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U>&) {} // NOLINT

    T* allocate(size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        return static_cast<T*>(FreeBlocks<sizeof(T), alignof(T)>::take());
    }
    void deallocate(T* p, size_t n) {
        if (n != 1) return std::allocator<T>().deallocate(p, n);
        FreeBlocks<sizeof(T), alignof(T)>::give(p);
    }
    template <typename U>
    bool operator==(const PooledAllocator<U>&) const {
        return true;
    }
};

// make_shared over pooled blocks (the general heap under the address sanitizer, so that it still sees every use
// after free).
template <typename T, typename... Args>
std::shared_ptr<T> makePooled(Args&&... args) {
#if defined(__SANITIZE_ADDRESS__)
    return std::make_shared<T>(std::forward<Args>(args)...);
#else
    return std::allocate_shared<T>(PooledAllocator<T>(), std::forward<Args>(args)...);
#endif
}

// Emptied vectors kept with their capacity for the next owner, for values that hold a vector each and come and go
// on every pass (the paths of falling pieces, the records that list them). Off under the address sanitizer.
template <typename T, size_t Keep = 512>
class SpareVectors {
public:
    // An empty vector with room for at least `room` elements.
    static std::vector<T> take(size_t room) {
        std::vector<T> v;
#if !defined(__SANITIZE_ADDRESS__)
        if (!pool().empty()) {
            v = std::move(pool().back());
            pool().pop_back();
        }
#endif
        v.reserve(room);
        return v;
    }
    static void give(std::vector<T>& v) {
#if !defined(__SANITIZE_ADDRESS__)
        if (v.capacity() == 0 || pool().size() >= Keep) return;
        v.clear();
        pool().push_back(std::move(v));
#else
        (void)v;
#endif
    }

private:
    // Never freed, so that values destroyed at exit can still give theirs back.
    static std::vector<std::vector<T>>& pool() {
        static auto* spares = new std::vector<std::vector<T>>();
        return *spares;
    }
};

} // namespace zarrow
