#include "engine/EventBus.h"

#include <gtest/gtest.h>

#include "engine/Error.h"

namespace {

struct Counter {
    std::vector<std::string>* log;
    std::string name;
    void OnNone() { log->push_back(name); }
    void OnInt(int v) { log->push_back(name + ":" + std::to_string(v)); }
};

TEST(EventBus, HandlersRunInRegistrationOrder) {
    Engine::EventBus bus;
    std::vector<std::string> log;
    Counter a{&log, "a"}, b{&log, "b"};
    bus.Listen("HourPassed", &a, &Counter::OnNone);
    bus.Listen("HourPassed", &b, &Counter::OnNone);
    bus.Raise("HourPassed");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(EventBus, ListenerRequiredRaiseWithoutListenerThrowsTheExactText) {
    Engine::EventBus bus;
    try {
        bus.Raise("DayBegins");
        FAIL() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Broadcasting message DayBegins but no listener found.");
    }
    EXPECT_NO_THROW(bus.Raise("DayBegins", Engine::RaiseMode::ListenerOptional));
}

}  // namespace
