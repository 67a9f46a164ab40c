// The camp's actions find the one action screen by its tag as they wake: each finds the screen of
// its own scene as that scene is at the time, also when many wake together and ask at once.
#include "camp/ActionScreenLookup.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

using TarnwickGame::FindActionScreen;
using TarnwickGame::GenericActionHandler;

// An action that looks for the screen as it wakes.
struct Seeker : Engine::Component {
    GenericActionHandler* found = nullptr;
    void Awake() override { found = FindActionScreen(*this, nullptr); }
};

GenericActionHandler* Screen(TestSupport::TestScene& t, const std::string& path) {
    Engine::SceneObject* object = t.Object(path);
    object->AddTag(TarnwickGame::ACTION_SCREEN_TAG);
    return object->AddComponent<GenericActionHandler>();
}

TEST(ActionScreenLookup, EachActionFindsTheScreenOfItsSceneAsItIsNow) {
    TestSupport::TestScene t;
    GenericActionHandler* screen = Screen(t, "Overlays/ActionScreen");
    auto* fire = t.Add<Seeker>("Camp/Fire");
    auto* water = t.Add<Seeker>("Camp/Water");
    t.Start();
    EXPECT_EQ(fire->found, screen);
    EXPECT_EQ(water->found, screen);

    // The screen goes and another comes: an action waking after that finds the new one.
    t.Object("Overlays/ActionScreen")->Destroy();
    t.RunFrames(1);
    GenericActionHandler* next = Screen(t, "Overlays/Other Screen");
    auto* late = t.Add<Seeker>("Camp/Late");
    t.RunFrames(1);
    EXPECT_EQ(late->found, next);

    // A scene of another run has its own screen, or none.
    TestSupport::TestScene other;
    auto* alone = other.Add<Seeker>("Camp/Fire");
    other.Start();
    EXPECT_EQ(alone->found, nullptr);
    // An action that names its screen keeps it.
    EXPECT_EQ(FindActionScreen(*alone, next), next);
}

}  // namespace
