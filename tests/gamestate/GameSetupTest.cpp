// The set-up's shelter step: it offers the place's shelter, and when the place or the travel
// controller is missing it logs why on the game state's object and lets the set-up go on.
#include "gamestate/GameSetup.h"

#include <gtest/gtest.h>

#include <string>

#include "camp/ShelterHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"
#include "support/TestScene.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace TarnwickGame;

struct SetupCase {
    const char* what;
    bool shelterHandler;
    bool travel;
    bool location;
    const char* error;  // logged on the game state's object, or none
    bool leanToShown;
};

TEST(GameSetup, TheShelterStepOffersThePlacesShelterOrLogsWhyNotAndGoesOn) {
    const SetupCase cases[] = {
        {"a place with room for a lean-to", true, true, true, nullptr, true},
        {"no current place", true, true, false,
         "location handler has no current location. cannot generate shelter", false},
        {"no travel controller wired", true, false, false,
         "Shelter has no locationHandler. cannot generate shelter", false},
        {"no shelter in the scene", false, true, true, nullptr, false},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TestScene t;
        auto* travel = t.Add<MoveToLocationHandler>("Systems/Travel");
        auto* forest = t.Add<ScenarioLocation>("World/Forest");
        forest->leanToShelterCanBeBuilt = true;
        auto* level = t.Add<MultipleRemaining>("Gear/Shelter Level");
        level->remainingMax = 125;
        Engine::SceneObject* leanTo = t.Object("Screens/Shelter/Lean-to");
        leanTo->SetActive(false);
        auto* handler = t.Add<GameStateHandler>("Systems/GameState");
        handler->isMainmenu = true;  // no set-up of its own as the scene starts
        if (c.shelterHandler) {
            auto* shelter = t.Add<ShelterHandler>("Systems/Shelter");
            shelter->locationHandler = c.travel ? travel : nullptr;
            shelter->shelterLevel = level;
            shelter->leanToGO = leanTo;
            handler->shelterHandler = shelter;
        }
        t.Start();
        travel->currentLocation = c.location ? forest : nullptr;

        EXPECT_NO_THROW(GameSetup(*handler).SetupShelter());
        EXPECT_EQ(leanTo->ActiveSelf(), c.leanToShown);
        // Once, on the game state's object; nothing of the kind when the step could do its work.
        int said = 0;
        for (const Engine::LogLine& line : t.Logged()) {
            if (line.message.find("cannot generate shelter") != std::string::npos) {
                ++said;
                EXPECT_EQ(line.level, Engine::LogLevel::Error);
                EXPECT_EQ(line.message, c.error);
                EXPECT_EQ(line.context, "Systems/GameState");
            }
        }
        EXPECT_EQ(said, c.error ? 1 : 0);
    }
}

}  // namespace
