// Every location of the four wildernesses has a picture of its own: with the survivor at a place,
// exactly that place's picture is shown under the picture area, and it has layers to show.
#include <gtest/gtest.h>

#include "ContentGame.h"

#include <string>
#include <vector>

#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace ContentTest;

const char* const PLACES = "Screens/Location/Background/Places/";

class PlacePictures : public ContentGame {
protected:
    // The pictures shown under the scenario's group, by name.
    std::vector<std::string> ShownPictures(const std::string& scenario) const {
        std::vector<std::string> shown;
        for (const auto& child : Find(PLACES + scenario)->Children()) {
            if (child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        return shown;
    }
};

TEST_F(PlacePictures, EachLocationShowsItsOwnPicture) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    auto* travel = Find("Systems/Travel")->GetComponent<TarnwickGame::MoveToLocationHandler>();
    ASSERT_NE(travel, nullptr);
    int places = 0;
    for (const char* scenario : {"Lake", "River", "Mountains", "Swamp"}) {
        for (const char* kind : {"Normal", "Great", "Final"}) {
            Engine::SceneObject* group =
                Find(std::string("World/") + scenario + "/Locations/" + kind);
            ASSERT_NE(group, nullptr) << scenario << " " << kind;
            for (const auto& child : group->Children()) {
                auto* location = child->GetComponent<TarnwickGame::ScenarioLocation>();
                ASSERT_NE(location, nullptr) << child->Name();
                travel->SetCurrentLocation(location);
                context->Bus().Raise("CompletedPopulatingCurrentLocation");
                EXPECT_EQ(ShownPictures(scenario), std::vector<std::string>{child->Name()});
                Engine::SceneObject* picture =
                    Find(PLACES + std::string(scenario) + "/" + child->Name());
                ASSERT_NE(picture, nullptr) << child->Name() << " has no picture";
                EXPECT_GE(picture->ChildCount(), 3u) << child->Name() << ": too few layers";
                ++places;
            }
        }
    }
    EXPECT_EQ(places, 40);
}

}  // namespace
