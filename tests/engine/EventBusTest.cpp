/*
 * Checks the engine's event bus: who is called on a raise, in which order and with which argument,
 * and what happens when handlers change the registrations, raise again or throw while a raise is
 * running. Listener objects write each call into a journal shared through the fixture, so one
 * comparison proves both the calls and their order. Errors are compared by their full text, which
 * makes the wording part of what is tested. Two ways of leaving the bus are told apart:
 * StopListening takes effect from the next raise, while RemoveAllOf also keeps the object out of
 * the raise that is running.
 */
#include "engine/EventBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Error.h"

namespace {

using Engine::Error;
using Engine::EventBus;
using Engine::RaiseMode;
using Journal = std::vector<std::string>;

// A handler instance that writes what it hears into a shared journal and may run a scripted
// action (listen, stop listening, raise) from inside its handler.
struct Listener {
    // Must be set before a handler runs, since the handlers use it without a check.
    Journal* journal = nullptr;
    std::string name;
    // Only OnNone runs this, after writing its own name, so anything caused by the action appears
    // behind that name in the journal.
    std::function<void()> during;

    void OnNone() {
        journal->push_back(name);
        if (during) {
            during();
        }
    }
    void OnOther() { journal->push_back(name + ".other"); }
    void OnInt(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void OnText(const std::string& value) { journal->push_back(name + ":" + value); }
};

class EventBusTest : public ::testing::Test {
protected:
    // Each Listener is held by its own unique_ptr, so its address stays the same while the vector
    // grows. The bus is given that address, and the tests keep the returned reference.
    Listener& Make(const std::string& name) {
        listeners_.push_back(std::make_unique<Listener>(Listener{&journal, name, {}}));
        return *listeners_.back();
    }
    // Gives the text of the Error thrown, or "" when the call went through. Other exception types
    // are not caught and fail the test.
    std::string ErrorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& e) {
            return e.what();
        }
        return "";
    }

    EventBus bus;
    Journal journal;

private:
    std::vector<std::unique_ptr<Listener>> listeners_;
};

TEST_F(EventBusTest, HandlersRunInRegistrationOrderWithTheArgument) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    // Registered as b, a, c, which is neither the order of the names nor that in which the
    // listeners were made, so the journal can only match the order of registration.
    bus.Listen("GameTimeMinutesPassed", &b, &Listener::OnInt);
    bus.Listen("GameTimeMinutesPassed", &a, &Listener::OnInt);
    bus.Listen("GameTimeMinutesPassed", &c, &Listener::OnInt);
    bus.Raise("GameTimeMinutesPassed", 30);
    EXPECT_EQ(journal, (Journal{"b:30", "a:30", "c:30"}));

    journal.clear();
    bus.Listen("errorOccurred", &a, &Listener::OnText);
    // Raises by id and with text outside ASCII; the handler must receive the same bytes.
    bus.Raise(bus.Intern("errorOccurred"), std::string("存档损坏"));
    EXPECT_EQ(journal, (Journal{"a:存档损坏"}));
}

TEST_F(EventBusTest, NamesAreComparedExactly) {
    auto& a = Make("a");
    bus.Listen("errorOccurred", &a, &Listener::OnNone);
    // The two names differ only in the case of their first letter. The raise finds no listener and
    // throws, which is how the mismatch shows.
    EXPECT_NE(ErrorOf([&] { bus.Raise("ErrorOccurred"); }), "");
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, NestedRaiseRunsToItsEndBeforeTheNextOuterHandler) {
    auto& first = Make("minute.first");
    auto& second = Make("minute.second");
    auto& day = Make("day");
    // Runs inside minute.first's handler, so "day" lands between the two outer handlers instead of
    // being queued behind them.
    first.during = [&] { bus.Raise("DayBegins"); };
    bus.Listen("GameTimeMinutesPassed", &first, &Listener::OnNone);
    bus.Listen("GameTimeMinutesPassed", &second, &Listener::OnNone);
    bus.Listen("DayBegins", &day, &Listener::OnNone);
    bus.Raise("GameTimeMinutesPassed");
    EXPECT_EQ(journal, (Journal{"minute.first", "day", "minute.second"}));
}

TEST_F(EventBusTest, ChangesDuringARaiseCountFromTheNextRaise) {
    auto& remover = Make("remover");
    auto& later = Make("later");
    auto& added = Make("added");
    remover.during = [&] {
        if (journal.size() == 1) {
            // The raise under way still calls later after this, so a listener taken off with
            // StopListening has to stay alive until that raise ends. RemoveAllOf is the call for
            // objects about to be freed.
            bus.StopListening("HourPassed", &later, &Listener::OnNone);
            bus.Listen("HourPassed", &added, &Listener::OnNone);
        }
    };
    bus.Listen("HourPassed", &remover, &Listener::OnNone);
    bus.Listen("HourPassed", &later, &Listener::OnNone);
    bus.Raise("HourPassed");
    // The first raise keeps to the handlers it began with: later is still called and added is not.
    EXPECT_EQ(journal, (Journal{"remover", "later"}));
    journal.clear();
    bus.Raise("HourPassed");
    EXPECT_EQ(journal, (Journal{"remover", "added"}));
}

TEST_F(EventBusTest, AHandlerRemovingItselfMidRaiseLeavesTheOthersCalled) {
    // More handlers than fit a small copy, with a nested raise growing the copy area under them.
    std::vector<Listener*> all;
    for (int i = 0; i < 12; ++i) {
        all.push_back(&Make(std::to_string(i)));
        bus.Listen("HourPassed", all.back(), &Listener::OnNone);
    }
    auto& inner = Make("inner");
    bus.Listen("DayBegins", &inner, &Listener::OnNone);
    // Handler 3 takes itself off and then starts another raise, while handlers 4 to 11 still wait
    // for their turn.
    all[3]->during = [&] {
        bus.StopListening("HourPassed", all[3], &Listener::OnNone);
        bus.Raise("DayBegins");
    };
    bus.Raise("HourPassed");
    // No handler is skipped or repeated: removing 3 from the registrations does not shift the ones
    // still to be called.
    EXPECT_EQ(journal,
              (Journal{"0", "1", "2", "3", "inner", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(bus.ListenerCount("HourPassed"), 11u);
}

// Registrations are counted, not merged, so each Listen needs its own StopListening.
TEST_F(EventBusTest, TheSameHandlerTwiceIsCalledTwiceAndRemovedOnceAtATime) {
    auto& a = Make("a");
    bus.Listen("HourPassed", &a, &Listener::OnNone);
    bus.Listen("HourPassed", &a, &Listener::OnNone);
    bus.Raise("HourPassed");
    EXPECT_EQ(journal, (Journal{"a", "a"}));
    bus.StopListening("HourPassed", &a, &Listener::OnNone);
    journal.clear();
    bus.Raise("HourPassed");
    EXPECT_EQ(journal, (Journal{"a"}));
}

TEST_F(EventBusTest, HandlersAreTheSameOnlyWhenInstanceAndMethodAre) {
    auto& a = Make("a");
    auto& b = Make("b");
    bus.Listen("HourPassed", &a, &Listener::OnNone);
    bus.Listen("HourPassed", &a, &Listener::OnOther);
    bus.Listen("HourPassed", &b, &Listener::OnNone);
    // Takes away only the pair of a and OnNone. The same object with OnOther and the same method
    // on b both stay.
    bus.StopListening("HourPassed", &a, &Listener::OnNone);
    bus.Raise("HourPassed");
    EXPECT_EQ(journal, (Journal{"a.other", "b"}));
}

TEST_F(EventBusTest, ListenerRequiredRaiseWithoutListenerStopsTheRaiser) {
    auto& a = Make("a");
    // The only listener went away: the name is as good as never heard.
    bus.Listen("DayBegins", &a, &Listener::OnNone);
    bus.StopListening("DayBegins", &a, &Listener::OnNone);
    bool wentOn = false;
    // The flag is set after the raise, so it stays false only if the error leaves the raiser at
    // that point.
    auto raiser = [&] {
        bus.Raise("DayBegins");
        wentOn = true;
    };
    EXPECT_EQ(ErrorOf(raiser), "Broadcasting message DayBegins but no listener found.");
    EXPECT_FALSE(wentOn);
    // A name this bus has never met gives the same error as one whose listeners have left, also
    // when an argument is passed.
    EXPECT_EQ(ErrorOf([&] { bus.Raise("eventDeathByVenom", 5); }),
              "Broadcasting message eventDeathByVenom but no listener found.");
}

TEST_F(EventBusTest, ListenerOptionalRaiseWithoutListenerDoesNothing) {
    bool wentOn = false;
    bus.Raise("UnlockAchievementOuch", RaiseMode::ListenerOptional);
    bus.Raise("CutSceneBegins", 3, RaiseMode::ListenerOptional);
    bus.Raise("CutSceneEnds", std::string("x"), RaiseMode::ListenerOptional);
    wentOn = true;
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(journal.empty());
    // An optional raise must not leave its name behind among those listened to.
    EXPECT_TRUE(bus.ListenedNames().empty());
}

TEST_F(EventBusTest, AnErrorInAHandlerEndsTheRaise) {
    auto& a = Make("a");
    auto& thrower = Make("thrower");
    auto& c = Make("c");
    thrower.during = [] { throw Error("the campfire has no wood counter"); };
    bus.Listen("HourPassed", &a, &Listener::OnNone);
    bus.Listen("HourPassed", &thrower, &Listener::OnNone);
    bus.Listen("HourPassed", &c, &Listener::OnNone);
    EXPECT_EQ(ErrorOf([&] { bus.Raise("HourPassed"); }), "the campfire has no wood counter");
    // The bus passes the error on to the raiser at once, so c, registered after the thrower, is
    // not called.
    EXPECT_EQ(journal, (Journal{"a", "thrower"}));
    // The bus is whole after the error: the next raise calls everyone again.
    thrower.during = nullptr;
    journal.clear();
    bus.Raise("HourPassed");
    EXPECT_EQ(journal, (Journal{"a", "thrower", "c"}));
    // The depth has to come back to 0 even when a raise is left through an exception.
    EXPECT_EQ(bus.RaiseDepth(), 0);
}

TEST_F(EventBusTest, AnErrorInANestedRaiseEndsTheOuterRaiseToo) {
    auto& outer = Make("outer");
    auto& outerLater = Make("outer.later");
    outer.during = [&] { bus.Raise("NightBegins"); };  // nobody listens
    bus.Listen("GameTimeMinutesPassed", &outer, &Listener::OnNone);
    bus.Listen("GameTimeMinutesPassed", &outerLater, &Listener::OnNone);
    EXPECT_EQ(ErrorOf([&] { bus.Raise("GameTimeMinutesPassed"); }),
              "Broadcasting message NightBegins but no listener found.");
    // The error of the inner raise passes through outer's handler and ends the outer raise as
    // well, so outer.later is not reached.
    EXPECT_EQ(journal, (Journal{"outer"}));
}

// One mismatch: registered sets up the bus, call is the step that must fail, and error is the
// complete text expected from it.
struct SignatureCase {
    const char* what;
    std::function<void(EventBus&, Listener&)> registered;
    std::function<void(EventBus&, Listener&)> call;
    const char* error;
};

TEST_F(EventBusTest, SignatureMismatchesAreErrorsAndRegisterNothing) {
    const std::vector<SignatureCase> cases = {
        {"listen int over none",
         [](EventBus& b, Listener& l) { b.Listen("HourPassed", &l, &Listener::OnNone); },
         [](EventBus& b, Listener& l) { b.Listen("HourPassed", &l, &Listener::OnInt); },
         "Listening to HourPassed with a handler taking int, but its listeners take no "
         "argument."},
        {"listen text over int",
         [](EventBus& b, Listener& l) { b.Listen("AteSomething", &l, &Listener::OnInt); },
         [](EventBus& b, Listener& l) { b.Listen("AteSomething", &l, &Listener::OnText); },
         "Listening to AteSomething with a handler taking text, but its listeners take int."},
        {"stop listening with another signature",
         [](EventBus& b, Listener& l) { b.Listen("HourPassed", &l, &Listener::OnNone); },
         [](EventBus& b, Listener& l) { b.StopListening("HourPassed", &l, &Listener::OnInt); },
         "Stopping to listen to HourPassed with a handler taking int, but its listeners take no "
         "argument."},
        {"stop listening to a name nobody listens to", [](EventBus&, Listener&) {},
         [](EventBus& b, Listener& l) { b.StopListening("HourPassed", &l, &Listener::OnNone); },
         "Stopping to listen to HourPassed, which has no listeners."},
        {"raise without argument to int listeners",
         [](EventBus& b, Listener& l) { b.Listen("LoadGame", &l, &Listener::OnInt); },
         [](EventBus& b, Listener&) { b.Raise("LoadGame"); },
         "Broadcasting message LoadGame but listeners have a different signature than the "
         "broadcaster."},
        {"optional raise with text to none listeners",
         [](EventBus& b, Listener& l) { b.Listen("CutSceneEnds", &l, &Listener::OnNone); },
         [](EventBus& b, Listener&) {
             // Optional mode excuses a missing listener, not an argument of the wrong type.
             b.Raise("CutSceneEnds", std::string("x"), RaiseMode::ListenerOptional);
         },
         "Broadcasting message CutSceneEnds but listeners have a different signature than the "
         "broadcaster."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case, since several cases use HourPassed and an earlier one would
        // already have fixed its signature.
        EventBus fresh;
        Listener l{&journal, "l", {}};
        c.registered(fresh, l);
        const auto names = fresh.ListenedNames();
        // The setup registers one name at most. When it registers none, front() may not be called
        // on the empty list, so the count is taken as 0.
        const std::size_t before = names.empty() ? 0 : fresh.ListenerCount(names.front());
        EXPECT_EQ(ErrorOf([&] { c.call(fresh, l); }), c.error);
        // The failed call must leave the names and the count as they were, so a refused handler is
        // not half registered.
        EXPECT_EQ(fresh.ListenedNames(), names);
        EXPECT_EQ(names.empty() ? 0 : fresh.ListenerCount(names.front()), before);
    }
    // Covers the mismatched raises too: no handler ran before the error was thrown.
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventBusTest, ANameGoesWithItsLastHandlerAndMayComeBackWithAnotherSignature) {
    auto& a = Make("a");
    bus.Listen("LoadGame", &a, &Listener::OnNone);
    bus.StopListening("LoadGame", &a, &Listener::OnNone);
    EXPECT_FALSE(bus.HasListeners("LoadGame"));
    EXPECT_TRUE(bus.ListenedNames().empty());
    // The signature belongs to the current handlers and not to the name. With the last one gone,
    // the name that took no argument may now take an int.
    bus.Listen("LoadGame", &a, &Listener::OnInt);
    bus.Raise("LoadGame", 1002);
    EXPECT_EQ(journal, (Journal{"a:1002"}));
}

TEST_F(EventBusTest, AnInternedIdRaisesLikeItsName) {
    auto& a = Make("a");
    // The id is fetched before anyone listens and still works after the later Listen, so ids can
    // be fetched once and kept.
    const auto id = bus.Intern("HourPassed");
    EXPECT_EQ(bus.Intern("HourPassed"), id);
    EXPECT_EQ(bus.NameOf(id), "HourPassed");
    // Interning a name makes an id for it but does not count as listening.
    EXPECT_FALSE(bus.HasListeners(id));
    bus.Listen("HourPassed", &a, &Listener::OnNone);
    EXPECT_TRUE(bus.HasListeners(id));
    bus.Raise(id);
    EXPECT_EQ(journal, (Journal{"a"}));
}

TEST_F(EventBusTest, AnIdNeverGivenOutIsAnErrorNotACrash) {
    // A default-made id and a made-up number are both unknown to this bus, which has interned
    // nothing. HasListeners answers false for such an id, while Raise throws.
    const Engine::EventId never;
    EXPECT_FALSE(bus.HasListeners(never));
    EXPECT_EQ(ErrorOf([&] { bus.Raise(never); }),
              "Using an event id that this event bus never gave out.");
    EXPECT_EQ(ErrorOf([&] { bus.Raise(Engine::EventId{7}, 1); }),
              "Using an event id that this event bus never gave out.");
}

TEST_F(EventBusTest, ForgettingAnObjectTakesItFromEveryEventItListenedToAndOnlyIt) {
    auto& a = Make("a");
    auto& b = Make("b");
    // Gives the bus an event that a has no part in, which RemoveAllOf must pass over without an
    // error.
    bus.Intern("NeverHeardByA");
    bus.Listen("HourPassed", &a, &Listener::OnNone);
    bus.Listen("HourPassed", &b, &Listener::OnNone);
    bus.Listen("DayBegins", &a, &Listener::OnInt);
    // Stopped and taken up again: still one of its events.
    bus.StopListening("DayBegins", &a, &Listener::OnInt);
    bus.Listen("DayBegins", &a, &Listener::OnInt);
    bus.Listen("RainStarts", &a, &Listener::OnText);
    // Goes by the object alone: handlers taking nothing, an int or a text all go in one call, and
    // b keeps its place on HourPassed.
    bus.RemoveAllOf(&a);
    EXPECT_FALSE(bus.HasListeners("DayBegins"));
    EXPECT_FALSE(bus.HasListeners("RainStarts"));
    bus.Raise("HourPassed");
    EXPECT_EQ(journal, (Journal{"b"}));

    // Listening again after being forgotten is remembered anew.
    bus.Listen("RainStarts", &a, &Listener::OnText);
    // The list of an object's events starts again with the first Listen after a removal, so a
    // second removal finds the new registration.
    bus.RemoveAllOf(&a);
    EXPECT_FALSE(bus.HasListeners("RainStarts"));
    bus.RemoveAllOf(&a);  // nothing left of it: no error
    EXPECT_EQ(bus.ListenerCount("HourPassed"), 1u);
}

TEST_F(EventBusTest, AnObjectFreedDuringARaiseIsNotCalledAfterwards) {
    auto& killer = Make("killer");
    auto victim = std::make_unique<Listener>(Listener{&journal, "victim", {}});
    auto& last = Make("last");
    // Killer is registered first, so the victim is still waiting for its call in this raise when
    // it is freed. RemoveAllOf has to come before reset, as it is what keeps the bus from calling
    // the freed object.
    killer.during = [&] {
        bus.RemoveAllOf(victim.get());
        victim.reset();
    };
    bus.Listen("HourPassed", &killer, &Listener::OnNone);
    bus.Listen("HourPassed", victim.get(), &Listener::OnNone);
    bus.Listen("HourPassed", &last, &Listener::OnNone);
    bus.Raise("HourPassed");
    EXPECT_EQ(journal, (Journal{"killer", "last"}));
}

TEST_F(EventBusTest, AnObjectAtAFreedAddressRegisteredLaterIsCalledInNestedRaises) {
    // A fresh handler registered after the removal is not the freed one, even at the same place.
    auto& host = Make("host");
    // Stays alive for the whole test. Removing it and registering it again at the same address
    // stands in for a new object made where a freed one was.
    Listener reused{&journal, "reused", {}};
    auto& inner = Make("inner");
    host.during = [&] {
        if (journal.size() == 1) {
            // The outer raise is still running here, so the bus has to remember the removal. That
            // memory must not reach the handler registered on the next line.
            bus.RemoveAllOf(&reused);
            bus.Listen("DayBegins", &reused, &Listener::OnNone);
            bus.Raise("DayBegins");
        }
    };
    bus.Listen("HourPassed", &host, &Listener::OnNone);
    bus.Listen("DayBegins", &inner, &Listener::OnNone);
    bus.Raise("HourPassed");
    // The DayBegins raise began after the new registration, so it calls reused; skipping
    // everything at a removed address would have lost that entry.
    EXPECT_EQ(journal, (Journal{"host", "inner", "reused"}));
}

}  // namespace
