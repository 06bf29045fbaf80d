// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Engine {

/// Memory for the nodes of the contact tracker's pair map, kept on a free list: a pair that parts hands its node to
/// the next that touches, so bodies touching and parting allocate nothing once a level has had its most pairs at
/// once. It serves one map, whose nodes all have one size.
class ContactPairPool {
public:
    ContactPairPool() = default;
    ContactPairPool(const ContactPairPool&) = delete;
    ContactPairPool& operator=(const ContactPairPool&) = delete;

    void* Allocate(size_t bytes) {
        if (!free_) Grow(bytes);
        Free* f = free_;
        free_ = f->next;
        return f;
    }
    void Deallocate(void* p) { free_ = new (p) Free{free_}; }

    /// A std allocator over a pool, for std::map's nodes.
    template <class T>
    struct Allocator {
        using value_type = T;
        ContactPairPool* pool;
        explicit Allocator(ContactPairPool* p) : pool(p) {}
        template <class U>
        Allocator(const Allocator<U>& o) : pool(o.pool) {}
        T* allocate(size_t n) {
            if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
            return static_cast<T*>(pool->Allocate(sizeof(T)));
        }
        void deallocate(T* p, size_t n) {
            if (n != 1) ::operator delete(p);
            else pool->Deallocate(p);
        }
        template <class U>
        bool operator==(const Allocator<U>& o) const { return pool == o.pool; }
    };

private:
    static constexpr size_t kNodesPerBlock = 64;
    struct Free {
        Free* next;
    };
    struct alignas(std::max_align_t) Slot {
        unsigned char bytes[alignof(std::max_align_t)];
    };

    // Blocks are only added, never moved or freed before the pool, so a node stays where it is while it is used.
    void Grow(size_t bytes) {
        const size_t stride = (bytes + sizeof(Slot) - 1) / sizeof(Slot);
        blocks_.push_back(std::make_unique<Slot[]>(stride * kNodesPerBlock));
        for (size_t i = kNodesPerBlock; i-- > 0;) Deallocate(blocks_.back().get() + i * stride);
    }

    Free* free_ = nullptr;
    std::vector<std::unique_ptr<Slot[]>> blocks_;
};

} // namespace Engine
