#pragma once
// Records the raises of chosen event names, in order, with their arguments.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace TestSupport {

struct RecordedEvent {
    std::string name;
    std::string argument;  // the int or text argument as text, "" for none
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

class EventRecorder {
public:
    explicit EventRecorder(Engine::EventBus& bus) : bus_(bus) {}
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Starts recording a name with the given argument signature.
    void Record(const std::string& name,
                Engine::EventSignature signature = Engine::EventSignature::None);

    const std::vector<RecordedEvent>& Events() const { return events_; }
    std::vector<std::string> Names() const;
    int Count(const std::string& name) const;
    // The int arguments of the raises of this name added up (the minutes an action screen took).
    int Total(const std::string& name) const;
    void Clear() { events_.clear(); }

private:
    struct Tap {
        EventRecorder* owner;
        std::string name;
        void OnNone() { owner->events_.push_back({name, ""}); }
        void OnInt(int value) { owner->events_.push_back({name, std::to_string(value)}); }
        void OnText(const std::string& value) { owner->events_.push_back({name, value}); }
        Engine::EventSignature signature;
    };
    Engine::EventBus& bus_;
    std::vector<std::unique_ptr<Tap>> taps_;
    std::vector<RecordedEvent> events_;
};

}  // namespace TestSupport
