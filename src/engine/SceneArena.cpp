#include "engine/SceneArena.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// What is freed inside a block stays mapped: the address sanitizer is told, so that a use after
// the free is still caught.
#define TARNWICK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TARNWICK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TARNWICK_POISON(p, n) ((void)(p), (void)(n))
#define TARNWICK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Engine {

namespace {

// Before every allocation: the arena it came from (null: the heap), padded so that what
// follows keeps the heap's alignment.
struct alignas(alignof(std::max_align_t)) Header {
    SceneArena* arena;
};
constexpr std::size_t HEADER = sizeof(Header);

thread_local SceneArena* current = nullptr;

std::size_t Rounded(std::size_t size) {
    constexpr std::size_t ALIGN = alignof(std::max_align_t);
    return (size + ALIGN - 1) / ALIGN * ALIGN;
}

}  // namespace

SceneArena* SceneArena::Make() {
    return new SceneArena();
}

SceneArena::~SceneArena() {
    for (const Block& block : blocks_) {
        TARNWICK_UNPOISON(block.memory, block.size);
        ::operator delete(block.memory);
    }
}

void SceneArena::Drop() {
    held_ = false;
    if (live_ == 0) {
        delete this;
    }
}

SceneArena::Scope::Scope(SceneArena* arena) : previous_(current) {
    current = arena;
}

SceneArena::Scope::~Scope() {
    current = previous_;
}

void* SceneArena::Carve(std::size_t size) {
    size = Rounded(size);
    if (size > BLOCK / 4) {
        // A large one has a block of its own.
        char* own = static_cast<char*>(::operator new(size));
        blocks_.push_back({own, size});
        ++live_;
        return own;
    }
    if (static_cast<std::size_t>(end_ - next_) < size) {
        next_ = static_cast<char*>(::operator new(BLOCK));
        end_ = next_ + BLOCK;
        blocks_.push_back({next_, BLOCK});
        TARNWICK_POISON(next_, BLOCK);
    }
    char* memory = next_;
    next_ += size;
    TARNWICK_UNPOISON(memory, size);
    ++live_;
    return memory;
}

void SceneArena::Release(void* memory, std::size_t size) noexcept {
    TARNWICK_POISON(memory, Rounded(size));
    if (--live_ == 0 && !held_) {
        delete this;
    }
}

void* SceneArena::New(std::size_t size) {
    SceneArena* arena = current;
    void* raw = arena ? arena->Carve(HEADER + size) : ::operator new(HEADER + size);
    static_cast<Header*>(raw)->arena = arena;
    return static_cast<char*>(raw) + HEADER;
}

void SceneArena::Delete(void* memory, std::size_t size) noexcept {
    if (!memory) {
        return;
    }
    char* raw = static_cast<char*>(memory) - HEADER;
    SceneArena* arena = reinterpret_cast<Header*>(raw)->arena;
    if (arena) {
        arena->Release(raw, HEADER + size);
    } else {
        // Unsized: not every compiler this builds with has the sized form on by default.
        ::operator delete(raw);
    }
}

const SceneArena* SceneArena::Of(const void* memory) {
    return reinterpret_cast<const Header*>(static_cast<const char*>(memory) - HEADER)->arena;
}

}  // namespace Engine
