// The tile strip and the area templates of the area map.
#include "world/MapGenerator.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"
#include "world/LocationArea.h"
#include "world/LocationAreaUI.h"
#include "world/MapTile.h"
#include "world/TerrainTileGenerator.h"

namespace {

using namespace TarnwickGame;

// Templates: a mountain, a lake and a forest, each of which may be followed by any of them.
struct Strip {
    TestSupport::TestScene scene;
    MapGenerator* generator = nullptr;

    explicit Strip(std::uint32_t seed, int tiles, const char* defaultType = "Forest")
        : scene(seed) {
        scene.Ctx().Types().Register<MapTile>("MapTile");
        scene.Ctx().Types().Register<TerrainTileGenerator>("TerrainTileGenerator");
        scene.Ctx().Types().Register<Engine::Image>("Image");
        Engine::SceneObject* templates = scene.Object("Templates");
        // The templates hang under an inactive parent, which keeps them out of play; the strip
        // itself is built under Map.
        templates->SetActive(false);
        std::vector<MapTile*> kinds;
        for (const char* type : {"Mountains", "Lake", "Forest"}) {
            auto* tile = scene.Add<MapTile>(std::string("Templates/") + type);
            tile->terrainType = type;
            scene.Add<Engine::Image>(std::string("Templates/") + type);
            // The picture paths carry the terrain's name, so a test can tell from the path whether
            // a tile got a picture of its own kind.
            scene.Add<TerrainTileGenerator>(std::string("Templates/") + type)->image = {
                {std::string("art/") + type + "_1.svg"}, {std::string("art/") + type + "_2.svg"}};
            kinds.push_back(tile);
        }
        // A second pass is needed because each template lists all three kinds, itself included,
        // and that list is complete only after the first loop.
        for (MapTile* tile : kinds) {
            tile->possibleNextTerrain = kinds;
            for (MapTile* candidate : kinds) {
                // All templates share one default. A name that matches no template would leave the
                // default unset.
                if (candidate->terrainType == defaultType) {
                    tile->defaultNextTerrain = candidate;
                }
            }
        }
        scene.Object("Map");
        generator = scene.Add<MapGenerator>("Generator");
        generator->mountainTerrain = scene.Object("Templates/Mountains");
        generator->maptilesParent = scene.Object("Map");
        generator->totalAmountOfMaptiles = tiles;
        scene.Start();
    }
    // Looked up on each call and dereferenced unchecked; the constructor has made the object by
    // then.
    Engine::SceneObject& Map() { return *scene.GetScene().Find("Map"); }
};

TEST(MapGenerator, BuildsOneMoreTileThanAskedStartingWithAMountain) {
    // Twenty seeds, because the limits on mountains and lakes must hold for every strip and not
    // just for a lucky one.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Strip s(seed, 40);
        ASSERT_EQ(s.Map().ChildCount(), 41u);
        EXPECT_EQ(s.Map().Child(0)->GetComponent<MapTile>()->terrainType, "Mountains");
        int counted = 0;
        int lakes = 0;
        // Starts at 1 because the opening mountain does not count towards the limit. Of the 40
        // tiles after it at most 2 are mountains and 1 is a lake, so at least 37 are forest, the
        // default.
        for (std::size_t i = 1; i < s.Map().ChildCount(); ++i) {
            const std::string& type = s.Map().Child(i)->GetComponent<MapTile>()->terrainType;
            counted += type == "Mountains";
            lakes += type == "Lake";
            // Every tile got one of its own pictures.
            const std::string& sprite =
                s.Map().Child(i)->GetComponent<Engine::Image>()->sprite.path;
            EXPECT_EQ(sprite.rfind("art/" + type + "_", 0), 0u) << sprite;
        }
        EXPECT_LE(counted, 2) << "seed " << seed;
        EXPECT_LE(lakes, 1) << "seed " << seed;
        EXPECT_TRUE(s.scene.Errors().empty());
    }
}

TEST(MapGenerator, NoTilesAskedLeavesTheMountainAlone) {
    Strip s(3, 0);
    // The opening tile is placed before any are counted, so asking for 0 still gives 1.
    EXPECT_EQ(s.Map().ChildCount(), 1u);
}

// A small web of areas: the lake shore leads to the forest as its usual next place, to the old
// mine as its special one, and to the burnt forest once it is used up.
struct AreaScene {
    TestSupport::TestScene scene;
    LocationArea* area = nullptr;
    LocationArea* special = nullptr;
    LocationArea* usual = nullptr;
    LocationArea* replacement = nullptr;
    MultipleRemaining* days = nullptr;

    explicit AreaScene(std::uint32_t seed = 4) : scene(seed) {
        days = scene.Add<MultipleRemaining>("Stats/Days");
        days->remainingMax = 999;
        // The areas are given no pointer to this counter; the tag is what lets them find it.
        scene.Object("Stats/Days")->AddTag("DaysSurvived");
        auto make = [&](const char* name) {
            auto* a = scene.Add<LocationArea>(std::string("Areas/") + name);
            // One use is left in each area, so a single UpdateRemaining exhausts it.
            scene.Add<MultipleRemaining>(std::string("Areas/") + name)->remainingCount = 1;
            return a;
        };
        area = make("Lake Shore");
        special = make("Old Mine");
        usual = make("Forest");
        replacement = make("Burnt Forest");
        // Every area gets a replacement, even the replacement itself, because an area without one
        // reports an error when it starts.
        for (LocationArea* a : {area, special, usual, replacement}) {
            a->replacementLocation = replacement;
        }
        area->leadsToSpecialLocation = special;
        area->leadsToLocation = {usual};
        usual->replacementLocation = replacement;
        // The first day is included and the last is not: with 5 and 10 the mine can come on days 5
        // to 9.
        special->availableForVisitingStartDay = 5;
        special->availableForVisitingLastDay = 10;
        scene.Start();
    }
};

TEST(LocationArea, TheSpecialAreaComesOnlyWithinItsDays) {
    const std::pair<int, bool> cases[] = {{4, false}, {5, true}, {9, true}, {10, false}};
    for (const auto& [day, possible] : cases) {
        AreaScene s(static_cast<std::uint32_t>(day));
        s.days->remainingCount = day;
        int specials = 0;
        // A single draw may pass over the special area even within its days, so the test asks only
        // whether it came up at all in 60.
        for (int i = 0; i < 60; ++i) {
            specials += s.area->GetRandomAreaTemplate() == s.special;
        }
        EXPECT_EQ(specials > 0, possible) << "day " << day;
    }
}

TEST(LocationArea, AUsedUpAreaLeadsToTheReplacements) {
    AreaScene s;
    // Day 0 lies before the mine opens on day 5, which leaves the forest as the one possible
    // answer until the area is used up.
    s.days->remainingCount = 0;
    EXPECT_EQ(s.area->GetRandomAreaTemplate(), s.usual);
    s.area->UpdateRemaining();
    EXPECT_TRUE(s.area->CheckIfUseReplacementLocation());
    EXPECT_EQ(s.area->GetRandomAreaTemplate(), s.replacement);
}

TEST(LocationArea, DrawsAndCountsWithinItsSettings) {
    AreaScene s;
    s.area->closerToSafetyMin = 2;
    s.area->closerToSafetyMax = 3;
    s.area->travelTimeMin = 4;
    s.area->travelTimeMax = 4;
    for (int i = 0; i < 20; ++i) {
        s.area->GenerateCloserToSafety();
        // Both ends of the range can be drawn, and equal ends, as with the travel time of 4, fix
        // the value.
        EXPECT_TRUE(s.area->GetCloserToSafety() == 2 || s.area->GetCloserToSafety() == 3);
        EXPECT_EQ(s.area->GetTravelTime(), 4);
    }
    EXPECT_EQ(s.area->GetNewLocationsToGenerateCount(), 2);
    // Better visibility adds one more place to choose from, 3 instead of 2.
    s.area->hasBetterVisibility = true;
    EXPECT_EQ(s.area->GetNewLocationsToGenerateCount(), 3);
    // The id is the object's name with the space turned into an underscore, not the displayed
    // title.
    EXPECT_EQ(s.area->GetUniqueId(), "Lake_Shore");
}

TEST(LocationArea, MissingCounterAndReplacementAreReported) {
    TestSupport::TestScene scene;
    scene.Add<LocationArea>("Areas/Bare");
    scene.Start();
    const std::vector<std::string> errors = scene.Errors();
    // Stops the test here if the number is wrong, since the lines below index both errors. The
    // missing counter is reported before the missing replacement.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Remaining is null! Add the component: Bare"), std::string::npos);
    EXPECT_NE(errors[1].find("replacementlocation is null! Add the component: Bare"),
              std::string::npos);
}

TEST(LocationAreaUI, ShowsTheAreaAndOnlyItsBonuses) {
    AreaScene s;
    auto* card = s.scene.Add<LocationAreaUI>("Card");
    card->title = s.scene.Add<Engine::Text>("Card/Title");
    card->closerToSafety = s.scene.Add<Engine::Text>("Card/Closer");
    card->travelTime = s.scene.Add<Engine::Text>("Card/Time");
    card->bonusIconForage = s.scene.Object("Card/Forage");
    card->bonusIconTraps = s.scene.Object("Card/Traps");
    card->bonusIconHunt = s.scene.Object("Card/Hunt");
    card->bonusIconFish = s.scene.Object("Card/Fish");
    s.area->title = "湖岸";
    // Hunting is not set here, so its hidden icon also checks that the flag is off by default.
    s.area->foodForage = false;
    s.area->foodSnare = true;
    s.area->foodSpearfish = true;
    // Set directly instead of drawn, so the card's text is known in advance.
    s.area->closerToSafetyCurrent = 3;
    s.area->travelTimeMin = 2;
    s.area->travelTimeMax = 4;
    // The travel time is shown as its whole range, 2-4, and not as a drawn value.
    card->PopulateUI(s.area);
    EXPECT_EQ(card->GetLocationArea(), s.area);
    EXPECT_EQ(card->title->GetText(), "湖岸");
    EXPECT_EQ(card->closerToSafety->GetText(), "CLOSER TO SAFETY: 3 MILES");
    EXPECT_EQ(card->travelTime->GetText(), "TRAVEL TIME: 2-4 HOURS");
    EXPECT_FALSE(card->bonusIconForage->ActiveSelf());
    EXPECT_TRUE(card->bonusIconTraps->ActiveSelf());
    EXPECT_FALSE(card->bonusIconHunt->ActiveSelf());
    EXPECT_TRUE(card->bonusIconFish->ActiveSelf());
}

}  // namespace
