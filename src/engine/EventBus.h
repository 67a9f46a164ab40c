#pragma once
// Named events between components. A name carries one argument signature (none, int or text);
// handlers run in registration order on a copy of the list, so a handler that starts or stops
// listening changes the list from the next raise on. Errors are thrown as Engine::Error and end
// the raise at once. Names are interned when first seen, so a raise by EventId does no hashing.
#include <cstdint>
#include <cstring>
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
    const std::string& NameOf(EventId id) const { return entries_[id.index].name; }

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
        return id.IsValid() && !entries_[id.index].handlers.empty();
    }
    std::size_t ListenerCount(std::string_view name) const;
    // Names that have handlers now, in the order they were first seen.
    std::vector<std::string> ListenedNames() const;

    // Drops every handler of an object that is going away, whatever its names; a safety net for
    // components destroyed while still listening.
    void RemoveAllOf(const void* object);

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

    void Add(EventId id, const Handler& handler, EventSignature signature);
    void Remove(EventId id, const Handler& handler, EventSignature signature);
    void Dispatch(EventId id, EventSignature signature, const Argument& argument, RaiseMode mode);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::uint32_t> index_;
};

}  // namespace Engine
