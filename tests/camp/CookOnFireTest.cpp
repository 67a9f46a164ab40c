/*
 * Cooks food through the scene's CookOnFire objects and checks what was used up, what was made,
 * what the action screen says and how much time was asked for. Each test builds its own kitchen
 * from cooking.jsonc, changes counters where needed, then calls Cook on a named object.
 */
#include "camp/CookOnFire.h"

#include <gtest/gtest.h>

#include "outcomes/OutcomesSceneKit.h"
#include "support/EventRecorder.h"

namespace {

struct Kitchen {
    Kitchen() : recorder(s.ctx.Bus()) {
        recorder.Record("DoingGenericAction", Engine::EventSignature::Int);
        s.Start({"UnlockAchievementNauseous"});
    }
    void Cook(const std::string& what) {
        s.Get<TarnwickGame::CookOnFire>("Cooking/" + what)->Cook();
    }
    int Count(const std::string& item) { return s.Count("Gear/" + item); }
    // Returns the full list, so a comparison also shows that nothing else was recorded, the
    // scene's start included.
    std::vector<TestSupport::RecordedEvent> Spent() { return recorder.Events(); }

    // Declared before the recorder, which needs this scene's bus when it is built.
    OutcomesTest::PlayedScene s{"cooking.jsonc"};
    TestSupport::EventRecorder recorder;
};

TEST(CookOnFire, APieceOfMeatCooksInAQuarterOfAnHour) {
    Kitchen k;
    k.Cook("Meat");
    EXPECT_EQ(k.Count("Raw Meat"), 1);
    EXPECT_EQ(k.Count("Cooked Meat"), 1);
    EXPECT_EQ(k.s.Label("Overlays/ActionScreen/Action/Panel/Title"), "烹饪...");
    EXPECT_EQ(k.s.Label("Overlays/ActionScreen/Action/Panel/Result/Text"), "现在应该没事了");
    EXPECT_EQ(k.Spent(), (std::vector<TestSupport::RecordedEvent>{{"DoingGenericAction", "15"}}));
}

TEST(CookOnFire, TheFirstFoodHeldOfTheListIsCooked) {
    Kitchen k;
    k.Cook("Fish");
    EXPECT_EQ(k.Count("Small Fish"), 0) << "no big fish, so the small one";
    EXPECT_EQ(k.Count("Cooked Small Fish"), 1);
    // With both fish held, the big one comes first in the list and the small one is left alone.
    k.s.SetCount("Gear/Big Fish", 1);
    k.s.SetCount("Gear/Small Fish", 1);
    k.Cook("Fish");
    EXPECT_EQ(k.Count("Cooked Big Fish"), 1);
    EXPECT_EQ(k.Count("Small Fish"), 1);
}

TEST(CookOnFire, AColdFireOrNothingRawCooksNothingAndSpendsNoTime) {
    {
        // Each block has a fresh kitchen, so the cold fire here cannot be what stops the second
        // case.
        Kitchen k;
        k.s.SetCount("Gear/Campfire", 0);
        k.Cook("Meat");
        EXPECT_TRUE(k.s.Shown("Overlays/ActionScreen/Fail"));
        EXPECT_EQ(k.s.Label("Overlays/ActionScreen/Fail/Panel/Text"), "火没有烧起来，没法烤东西。");
        EXPECT_EQ(k.Count("Raw Meat"), 2);
        EXPECT_TRUE(k.Spent().empty());
    }
    {
        Kitchen k;
        k.s.SetCount("Gear/Raw Meat", 0);
        k.Cook("Meat");
        // Having nothing to cook is shown as a notification, while a cold fire is shown as a
        // failure.
        EXPECT_TRUE(k.s.Shown("Overlays/ActionScreen/Notification"));
        EXPECT_EQ(k.s.Label("Overlays/ActionScreen/Notification/Panel/Text"),
                  "我没有可以烤的东西。");
        EXPECT_EQ(k.Count("Cooked Meat"), 0);
        EXPECT_TRUE(k.Spent().empty());
    }
}

}  // namespace
