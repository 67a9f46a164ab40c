#pragma once
// Named events between components. A name carries one argument signature (none, int or text);
// handlers run in registration order on a copy of the list, so a handler that starts or stops
// listening changes the list from the next raise on. Errors are thrown as Engine::Error and end
// the raise at once. Names are interned when first seen, so a raise by EventId does no hashing.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

enum class EventSignature : std::uint8_t { None, Int, Text };
enum class RaiseMode { ListenerRequired, ListenerOptional };

const char* SignatureName(EventSignature signature);

struct EventId {
    std::uint32_t index = UINT32_MAX;
    bool IsValid() const { return index != UINT32_MAX; }
    friend bool operator==(EventId, EventId) = default;
};

class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    EventId Intern(std::string_view name);
    // The name of an interned id; throws Engine::Error for an id this bus never gave out.
    const std::string& NameOf(EventId id) const { return EntryOf(id).name; }

    template <class C>
    void Listen(std::string_view name, C* object, void (C::*method)()) {
        Add(Intern(name), Make<C, decltype(method), &InvokeNone<C>>(object, method),
            EventSignature::None);
    }
    template <class C>
    void Listen(std::string_view name, C* object, void (C::*method)(int)) {
        Add(Intern(name), Make<C, decltype(method), &InvokeInt<C>>(object, method),
            EventSignature::Int);
    }
    template <class C>
    void Listen(std::string_view name, C* object, void (C::*method)(const std::string&)) {
        Add(Intern(name), Make<C, decltype(method), &InvokeText<C>>(object, method),
            EventSignature::Text);
    }
    template <class C>
    void StopListening(std::string_view name, C* object, void (C::*method)()) {
        Remove(Intern(name), Make<C, decltype(method), &InvokeNone<C>>(object, method),
               EventSignature::None);
    }
    template <class C>
    void StopListening(std::string_view name, C* object, void (C::*method)(int)) {
        Remove(Intern(name), Make<C, decltype(method), &InvokeInt<C>>(object, method),
               EventSignature::Int);
    }
    template <class C>
    void StopListening(std::string_view name, C* object, void (C::*method)(const std::string&)) {
        Remove(Intern(name), Make<C, decltype(method), &InvokeText<C>>(object, method),
               EventSignature::Text);
    }

    // Raises so far: a frame that raised something may have changed what later frames show.
    std::uint64_t RaiseCount() const { return raises_; }

    void Raise(EventId id, RaiseMode mode = RaiseMode::ListenerRequired);
    void Raise(EventId id, int argument, RaiseMode mode = RaiseMode::ListenerRequired);
    void Raise(EventId id, const std::string& argument,
               RaiseMode mode = RaiseMode::ListenerRequired);
    void Raise(std::string_view name, RaiseMode mode = RaiseMode::ListenerRequired) {
        Raise(Intern(name), mode);
    }
    void Raise(std::string_view name, int argument, RaiseMode mode = RaiseMode::ListenerRequired) {
        Raise(Intern(name), argument, mode);
    }
    void Raise(std::string_view name, const std::string& argument,
               RaiseMode mode = RaiseMode::ListenerRequired) {
        Raise(Intern(name), argument, mode);
    }

    bool HasListeners(std::string_view name) const;
    bool HasListeners(EventId id) const {
        return id.index < entries_.size() && !entries_[id.index].handlers.empty();
    }
    std::size_t ListenerCount(std::string_view name) const;
    // Names that have handlers now, in the order they were first seen.
    std::vector<std::string> ListenedNames() const;

    // Drops every handler of an object that is going away, whatever its names; a safety net for
    // components destroyed while still listening. A raise under way skips the object's handlers
    // from then on, since the object is about to be freed.
    void RemoveAllOf(const void* object);

    // How deep raises are nested right now (0 outside any raise).
    int RaiseDepth() const { return depth_; }

private:
    struct Argument {
        int number = 0;
        const std::string* text = nullptr;
    };
    struct Handler {
        void* object = nullptr;
        alignas(void*) unsigned char method[16] = {};
        void (*invoke)(const Handler&, const Argument&) = nullptr;
        bool SameAs(const Handler& other) const {
            return object == other.object && invoke == other.invoke &&
                   std::memcmp(method, other.method, sizeof method) == 0;
        }
    };
    struct Entry {
        std::string name;
        EventSignature signature = EventSignature::None;
        std::vector<Handler> handlers;
    };

    template <class C, class M, void (*Invoke)(const Handler&, const Argument&)>
    static Handler Make(C* object, M method) {
        static_assert(sizeof(M) <= sizeof(Handler::method), "member pointer too large");
        Handler h;
        h.object = object;
        std::memcpy(h.method, &method, sizeof(M));
        h.invoke = Invoke;
        return h;
    }
    template <class C>
    static void InvokeNone(const Handler& h, const Argument&) {
        void (C::*m)();
        std::memcpy(&m, h.method, sizeof m);
        (static_cast<C*>(h.object)->*m)();
    }
    template <class C>
    static void InvokeInt(const Handler& h, const Argument& a) {
        void (C::*m)(int);
        std::memcpy(&m, h.method, sizeof m);
        (static_cast<C*>(h.object)->*m)(a.number);
    }
    template <class C>
    static void InvokeText(const Handler& h, const Argument& a) {
        void (C::*m)(const std::string&);
        std::memcpy(&m, h.method, sizeof m);
        (static_cast<C*>(h.object)->*m)(*a.text);
    }

    // Lets the index be searched with a string_view, so a look-up by name builds no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    void Add(EventId id, const Handler& handler, EventSignature signature);
    void Remove(EventId id, const Handler& handler, EventSignature signature);
    void Dispatch(EventId id, EventSignature signature, const Argument& argument, RaiseMode mode);
    void CallCopies(std::size_t base, std::size_t count, const Argument& argument);
    const Entry& EntryOf(EventId id) const;
    bool IsGone(const void* object, std::size_t slot) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> index_;
    // The events each object was given a handler for (some may since have been stopped), so
    // that forgetting an object looks at its own events, not at every name the bus knows.
    std::unordered_map<const void*, std::vector<std::uint32_t>> listenedBy_;
    // The copies of the handler lists of the raises under way, nested raises stacked on top; it
    // keeps its capacity, so a raise allocates nothing once the bus has warmed up.
    std::vector<Handler> calling_;
    // Objects freed during a raise under way, with the size of calling_ at that moment: their
    // calls copied before then are skipped.
    struct Gone {
        const void* object;
        std::size_t copiedBefore;
    };
    std::vector<Gone> gone_;
    int depth_ = 0;
    std::uint64_t raises_ = 0;
};

}  // namespace Engine
