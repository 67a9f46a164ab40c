#pragma once
// Memory for the objects and components of a scene made all at once (a copy of a prototype):
// carved from a few large blocks instead of thousands of separate allocations, and given back
// in one go when the last thing carved from it is freed. An object that outlives its scene (one
// kept across loads) keeps the blocks alive until it goes too.
//
// Scene objects and components are allocated through SceneArena::New and freed through
// SceneArena::Delete (their own operator new and delete): from the arena of the Scope open on
// this thread, or from the heap when none is. Each allocation carries a small header naming its
// arena, so a delete needs nothing but the pointer. Used by one thread at a time, as its scene.
#include <cstddef>
#include <vector>

namespace Engine {

class SceneArena {
public:
    // A new arena, held by its maker until Drop.
    static SceneArena* Make();
    // The maker lets go; the blocks go once nothing carved from them is left.
    void Drop();

    // Allocations on this thread come from the arena while a scope is open on it.
    class Scope {
    public:
        explicit Scope(SceneArena* arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SceneArena* previous_;
    };

    static void* New(std::size_t size);
    static void Delete(void* memory, std::size_t size) noexcept;

    // How many allocations carved from it are alive (for tests).
    std::size_t Live() const { return live_; }
    // The arena an allocation of New came from, or null for the heap.
    static const SceneArena* Of(const void* memory);

private:
    SceneArena() = default;
    ~SceneArena();
    void* Carve(std::size_t size);
    void Release(void* memory, std::size_t size) noexcept;

    static constexpr std::size_t BLOCK = 64 * 1024;
    struct Block {
        char* memory;
        std::size_t size;
    };
    std::vector<Block> blocks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t live_ = 0;
    bool held_ = true;
};

}  // namespace Engine
