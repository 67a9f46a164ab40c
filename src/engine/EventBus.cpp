/*
 * Turns event names into indexes into one table of entries and calls the handlers stored there.
 * Listening and raising by name both go through Intern, and every raise ends in Dispatch, which
 * checks the listeners and signature before CallCopies runs the handlers. Nested raises share
 * calling_ as a stack, while depth_ and gone_ let RemoveAllOf tell the raises under way which
 * copied handlers must no longer be called.
 */
#include "engine/EventBus.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Error.h"

namespace Engine {

const char* SignatureName(EventSignature signature) {
    switch (signature) {
        case EventSignature::None:
            return "no argument";
        case EventSignature::Int:
            return "int";
        case EventSignature::Text:
            return "text";
    }
    return "?";
}

EventId EventBus::Intern(std::string_view name) {
    auto found = index_.find(name);
    if (found != index_.end()) {
        return EventId{found->second};
    }
    // The id is the entry's position. Entries are only appended, so an id stays good for the life
    // of the bus.
    auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{std::string(name), EventSignature::None, {}});
    index_.emplace(std::string(name), index);
    return EventId{index};
}

const EventBus::Entry& EventBus::EntryOf(EventId id) const {
    // A default-made EventId, whose index is UINT32_MAX, is refused here too.
    if (id.index >= entries_.size()) {
        throw Error("Using an event id that this event bus never gave out.");
    }
    return entries_[id.index];
}

void EventBus::Add(EventId id, const Handler& handler, EventSignature signature) {
    Entry& entry = entries_[id.index];
    // The signature binds only while there are handlers; once the last one is gone, the next
    // listener may bring another.
    if (!entry.handlers.empty() && entry.signature != signature) {
        throw Error(
            fmt::format("Listening to {} with a handler taking {}, but its listeners take {}.",
                        entry.name, SignatureName(signature), SignatureName(entry.signature)));
    }
    entry.signature = signature;
    // The same handler added twice is called twice, though the object's list below names the event
    // once.
    entry.handlers.push_back(handler);
    std::vector<std::uint32_t>& listened = listenedBy_[handler.object];
    if (std::find(listened.begin(), listened.end(), id.index) == listened.end()) {
        listened.push_back(id.index);
    }
}

void EventBus::Remove(EventId id, const Handler& handler, EventSignature signature) {
    Entry& entry = entries_[id.index];
    if (entry.handlers.empty()) {
        throw Error(fmt::format("Stopping to listen to {}, which has no listeners.", entry.name));
    }
    if (entry.signature != signature) {
        throw Error(fmt::format(
            "Stopping to listen to {} with a handler taking {}, but its listeners take {}.",
            entry.name, SignatureName(signature), SignatureName(entry.signature)));
    }
    auto it = std::find_if(entry.handlers.begin(), entry.handlers.end(),
                           [&](const Handler& h) { return h.SameAs(handler); });
    // A handler that is not found among others is ignored, and of duplicates only the first goes.
    // The event stays in listenedBy_, which costs RemoveAllOf just a fruitless search.
    if (it != entry.handlers.end()) {
        entry.handlers.erase(it);
    }
}

void EventBus::RemoveAllOf(const void* object) {
    // Noted before the look-up below can return, because copies in calling_ may outlast the
    // registrations. With 5 copies stacked, slots 0 to 4 are skipped for this address, while a
    // copy made at slot 5 or later is still called.
    if (depth_ > 0) {
        gone_.push_back(Gone{object, calling_.size()});
    }
    const auto listened = listenedBy_.find(object);
    if (listened == listenedBy_.end()) {
        return;
    }
    for (const std::uint32_t index : listened->second) {
        std::erase_if(entries_[index].handlers,
                      [object](const Handler& h) { return h.object == object; });
    }
    listenedBy_.erase(listened);
}

void EventBus::Raise(EventId id, RaiseMode mode) {
    Dispatch(id, EventSignature::None, Argument{}, mode);
}

void EventBus::Raise(EventId id, int argument, RaiseMode mode) {
    Dispatch(id, EventSignature::Int, Argument{argument, nullptr}, mode);
}

void EventBus::Raise(EventId id, const std::string& argument, RaiseMode mode) {
    Dispatch(id, EventSignature::Text, Argument{0, &argument}, mode);
}

bool EventBus::IsGone(const void* object, std::size_t slot) const {
    for (const Gone& g : gone_) {
        if (g.object == object && slot < g.copiedBefore) {
            return true;
        }
    }
    return false;
}

void EventBus::Dispatch(EventId id, EventSignature signature, const Argument& argument,
                        RaiseMode mode) {
    // Counts raises that find no listener or throw, too.
    ++raises_;
    const Entry& entry = EntryOf(id);
    const std::size_t count = entry.handlers.size();
    // Tested before the signature, so an optional raise without listeners returns whatever its
    // argument type.
    if (count == 0) {
        if (mode == RaiseMode::ListenerOptional) {
            return;
        }
        throw Error(fmt::format("Broadcasting message {} but no listener found.", entry.name));
    }
    if (entry.signature != signature) {
        throw Error(
            fmt::format("Broadcasting message {} but listeners have a different signature than the "
                        "broadcaster.",
                        entry.name));
    }
    // Call a copy: handlers may listen, stop listening or raise (which may grow entries_ and
    // calling_, so the copy is read by index).
    const std::size_t base = calling_.size();
    // If an outer raise holds slots 0 to 2, a nested one with two handlers gets base 3 and slots 3
    // and 4.
    calling_.insert(calling_.end(), entry.handlers.begin(), entry.handlers.end());
    CallCopies(base, count, argument);
}

void EventBus::CallCopies(std::size_t base, std::size_t count, const Argument& argument) {
    struct Unwind {
        EventBus& bus;
        std::size_t base;
        // Runs on a throw as well, dropping this raise's copies. gone_ must last until the
        // outermost raise ends, since outer copies may still point at freed objects.
        ~Unwind() {
            bus.calling_.resize(base);
            if (--bus.depth_ == 0) {
                bus.gone_.clear();
            }
        }
    };
    ++depth_;
    Unwind unwind{*this, base};
    for (std::size_t i = 0; i < count; ++i) {
        // Taken by value, because a nested raise inside invoke may reallocate calling_.
        const Handler h = calling_[base + i];
        if (!gone_.empty() && IsGone(h.object, base + i)) {
            continue;
        }
        h.invoke(h, argument);
    }
}

bool EventBus::HasListeners(std::string_view name) const {
    // Searches without interning, so asking about an unknown name adds no entry.
    auto found = index_.find(name);
    return found != index_.end() && !entries_[found->second].handlers.empty();
}

std::size_t EventBus::ListenerCount(std::string_view name) const {
    auto found = index_.find(name);
    return found == index_.end() ? 0 : entries_[found->second].handlers.size();
}

std::vector<std::string> EventBus::ListenedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) {
        if (!entry.handlers.empty()) {
            names.push_back(entry.name);
        }
    }
    return names;
}

}  // namespace Engine
