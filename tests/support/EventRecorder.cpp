/*
 * Listens on an event bus through one tap per recorded name; the taps append to a single shared
 * list, which keeps the order across names and which the queries scan.
 */
#include "support/EventRecorder.h"

#include <algorithm>

namespace TestSupport {

EventRecorder::~EventRecorder() {
    // The bus knows each tap by its raw address, so it must outlive the recorder and drop the taps
    // before they are freed.
    for (auto& tap : taps_) {
        bus_.RemoveAllOf(tap.get());
    }
}

void EventRecorder::Record(const std::string& name, Engine::EventSignature signature) {
    // Allocated on its own so that its address holds when taps_ grows.
    auto tap = std::make_unique<Tap>(Tap{this, name, signature});
    switch (signature) {
        case Engine::EventSignature::None:
            bus_.Listen(name, tap.get(), &Tap::OnNone);
            break;
        case Engine::EventSignature::Int:
            bus_.Listen(name, tap.get(), &Tap::OnInt);
            break;
        case Engine::EventSignature::Text:
            bus_.Listen(name, tap.get(), &Tap::OnText);
            break;
    }
    taps_.push_back(std::move(tap));
}

std::vector<std::string> EventRecorder::Names() const {
    std::vector<std::string> names;
    for (auto& e : events_) {
        names.push_back(e.name);
    }
    return names;
}

int EventRecorder::Count(const std::string& name) const {
    return static_cast<int>(
        std::count_if(events_.begin(), events_.end(), [&](auto& e) { return e.name == name; }));
}

int EventRecorder::Total(const std::string& name) const {
    int total = 0;
    for (const RecordedEvent& e : events_) {
        if (e.name == name) {
            // Throws on an empty argument, so the name must be recorded as Int.
            total += std::stoi(e.argument);
        }
    }
    return total;
}

}  // namespace TestSupport
