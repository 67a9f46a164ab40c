/*
 * Checks a relay that raises whatever event name it is given, called directly and through its
 * reflected method as a button binding would. No argument goes with the event.
 */
#include "core/GameEventBroadcaster.h"

#include <gtest/gtest.h>

#include "engine/Error.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

TEST(GameEventBroadcaster, RaisesTheGivenNameWithoutArgument) {
    TestSupport::TestScene t;
    TestSupport::EventRecorder recorder(t.Bus());
    recorder.Record("StartedSleeping");
    auto* relay = t.Add<TarnwickGame::GameEventBroadcaster>("Buttons/Sleep");
    t.Start();
    relay->BroadcastGameEventString("StartedSleeping");
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"StartedSleeping"}));
    // A name without a listener throws to the caller, unlike the relays that raise on activation
    // and log the error.
    EXPECT_THROW(relay->BroadcastGameEventString("NobodyHears"), Engine::Error);
}

TEST(GameEventBroadcaster, IsCallableFromABinding) {
    TestSupport::TestScene t;
    TestSupport::EventRecorder recorder(t.Bus());
    recorder.Record("ToggledVibrateSettings");
    auto* relay = t.Add<TarnwickGame::GameEventBroadcaster>("Buttons/Vibrate");
    t.Start();
    // The type description is filled by hand, so this checks what the class itself registers.
    Engine::TypeInfo<TarnwickGame::GameEventBroadcaster> type;
    TarnwickGame::GameEventBroadcaster::Reflect(type);
    const auto* method = type.FindMethod("BroadcastGameEventString");
    ASSERT_NE(method, nullptr);
    Engine::MethodArg arg;
    // The event name travels in the text part of the argument.
    arg.textValue = "ToggledVibrateSettings";
    method->call(relay, arg);
    EXPECT_EQ(recorder.Count("ToggledVibrateSettings"), 1);
}

}  // namespace
