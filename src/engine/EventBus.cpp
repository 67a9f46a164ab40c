#include "engine/EventBus.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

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
    auto found = index_.find(std::string(name));
    if (found != index_.end()) {
        return EventId{found->second};
    }
    auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{std::string(name), EventSignature::None, {}});
    index_.emplace(std::string(name), index);
    return EventId{index};
}

void EventBus::Add(EventId id, const Handler& handler, EventSignature signature) {
    Entry& entry = entries_[id.index];
    if (!entry.handlers.empty() && entry.signature != signature) {
        throw Error(
            fmt::format("Listening to {} with a handler taking {}, but its listeners take {}.",
                        entry.name, SignatureName(signature), SignatureName(entry.signature)));
    }
    entry.signature = signature;
    entry.handlers.push_back(handler);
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
    if (it != entry.handlers.end()) {
        entry.handlers.erase(it);
    }
}

void EventBus::RemoveAllOf(const void* object) {
    for (auto& entry : entries_) {
        std::erase_if(entry.handlers, [object](const Handler& h) { return h.object == object; });
    }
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

void EventBus::Dispatch(EventId id, EventSignature signature, const Argument& argument,
                        RaiseMode mode) {
    const Entry& entry = entries_[id.index];
    const std::size_t count = entry.handlers.size();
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
    // Call a copy: handlers may listen, stop listening or raise (which may grow entries_).
    constexpr std::size_t kInline = 8;
    if (count <= kInline) {
        std::array<Handler, kInline> copy;
        std::copy_n(entry.handlers.begin(), count, copy.begin());
        for (std::size_t i = 0; i < count; ++i) {
            copy[i].invoke(copy[i], argument);
        }
        return;
    }
    std::vector<Handler> copy = entry.handlers;
    for (const Handler& h : copy) {
        h.invoke(h, argument);
    }
}

bool EventBus::HasListeners(std::string_view name) const {
    auto found = index_.find(std::string(name));
    return found != index_.end() && !entries_[found->second].handlers.empty();
}

std::size_t EventBus::ListenerCount(std::string_view name) const {
    auto found = index_.find(std::string(name));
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
