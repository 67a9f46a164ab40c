// The water screen: the chosen source's texts, and the fill button or the note of what is missing
// as the bottles come and go.
#include <gtest/gtest.h>

#include "camp/CollectWater.h"
#include "camp/WaterHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// Members are initialised in the order they are declared, which matters here: the scene must exist
// before anything is added to it, and the sources use the empty and full counters. SetUp runs
// after all of them.
struct WaterScreen : ::testing::Test {
    TestSupport::TestScene t;
    MultipleRemaining* empty = Counter("Items/Empty Bottle", "空瓶子", 2);
    MultipleRemaining* full = Counter("Items/Water", "水", 0);
    MultipleRemaining* pot = Counter("Items/Pot", "锅", 1);
    CollectWater* lake = Source("Sources/Lake", "湖", 30);
    CollectWater* puddle = Source("Sources/Puddle", "水坑", 10);
    WaterHandler* screen = t.Add<WaterHandler>("Screen");

    MultipleRemaining* Counter(const std::string& path, const std::string& name, int count) {
        auto* counter = t.Add<MultipleRemaining>(path);
        counter->itemName = name;
        counter->remainingCount = count;
        return counter;
    }
    CollectWater* Source(const std::string& path, const std::string& title, int minutes) {
        auto* source = t.Add<CollectWater>(path);
        source->RecipeTitle = title;
        source->CollectTime = minutes;
        source->ConsumesGear = {RequiredGear{empty, 1}};
        source->producesGear = full;
        return source;
    }
    Engine::Text* Label(const std::string& path) { return t.Add<Engine::Text>("Screen/" + path); }

    // The screen's labels and objects are wired before the scene starts. The pot is required but
    // not consumed, so the puddle needs two things at once while the lake needs just a bottle.
    void SetUp() override {
        puddle->RequiresGear = {RequiredGear{pot, 1}};
        screen->recipeTitle = Label("Title");
        screen->timeNeeded = Label("Time");
        screen->requiresOrConsumes = Label("Needs");
        screen->fillEmptyBottlesButton = t.Object("Screen/Fill");
        screen->missingIngredients = t.Object("Screen/Missing");
        t.Start();
    }
    std::string Shown(const Engine::Text* label) const { return label->GetText(); }
    bool FillOffered() const { return screen->fillEmptyBottlesButton->ActiveSelf(); }
    bool MissingShown() const { return screen->missingIngredients->ActiveSelf(); }
};

TEST_F(WaterScreen, ShowsNeitherButtonNorNoteUntilASourceIsChosen) {
    t.RunFrames(1);
    EXPECT_FALSE(FillOffered());
    EXPECT_FALSE(MissingShown());
}

TEST_F(WaterScreen, ShowsTheChosenSourceAndFollowsAChangeOfSource) {
    screen->SelectWaterSource(lake);
    t.RunFrames(1);
    EXPECT_EQ(Shown(screen->recipeTitle), "湖");
    EXPECT_EQ(Shown(screen->timeNeeded), "所需时间： 30 minutes");
    EXPECT_EQ(Shown(screen->requiresOrConsumes), "要求: 1 空瓶子");

    screen->SelectWaterSource(puddle);
    t.RunFrames(1);
    EXPECT_EQ(Shown(screen->recipeTitle), "水坑");
    EXPECT_EQ(Shown(screen->timeNeeded), "所需时间： 10 minutes");
    // Required gear is listed before consumed gear, so the pot comes ahead of the bottle.
    EXPECT_EQ(Shown(screen->requiresOrConsumes), "要求: 1 锅, 1 空瓶子");

    // Back to the first one: its texts again, not the last ones built.
    screen->SelectWaterSource(lake);
    // The time changes after the source was chosen and before the next frame, so a text kept from
    // the first visit, with its 30 minutes, would fail here.
    lake->CollectTime = 45;
    t.RunFrames(1);
    EXPECT_EQ(Shown(screen->timeNeeded), "所需时间： 45 minutes");
    EXPECT_EQ(Shown(screen->requiresOrConsumes), "要求: 1 空瓶子");
}

// A label another screen wrote over is put back on the next frame, as before.
TEST_F(WaterScreen, PutsBackALabelWrittenOver) {
    screen->SelectWaterSource(lake);
    t.RunFrames(1);
    // The chosen source stays the same, so a screen that wrote its texts only on a change of
    // source would leave the label as it was overwritten.
    screen->timeNeeded->SetText("");
    t.RunFrames(1);
    EXPECT_EQ(Shown(screen->timeNeeded), "所需时间： 30 minutes");
}

// Each step changes counters and runs a frame before it looks, with the source chosen once at the
// top.
TEST_F(WaterScreen, TheFillButtonFollowsWhatIsAtHandFrameByFrame) {
    screen->SelectWaterSource(puddle);
    t.RunFrames(1);
    EXPECT_TRUE(FillOffered());
    EXPECT_FALSE(MissingShown());

    pot->ReduceRemainingCountToZero();
    t.RunFrames(1);
    EXPECT_FALSE(FillOffered());
    EXPECT_TRUE(MissingShown());

    // The pot comes back before the bottles go, so just one condition fails at a time and the
    // refusal can be traced to it.
    pot->IncreaseRemainingCountByOne();
    empty->ReduceRemainingCountToZero();
    t.RunFrames(1);
    EXPECT_FALSE(FillOffered()) << "no empty bottle";

    empty->IncreaseRemainingCountByOne();
    // What the puddle needs is at hand again; the button goes because the water counter stands at
    // its maximum and could not take another bottle.
    full->SetRemainingCountTo(full->GetRemainingMax());
    t.RunFrames(1);
    EXPECT_FALSE(FillOffered()) << "no room for more water";
}

}  // namespace
