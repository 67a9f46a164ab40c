// The player's name and portrait, with and without a profile, and after the player changes.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"
#include "presentation/ShowPlayerName.h"
#include "presentation/ShowPortrait.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

TEST(ShowPlayerName, PlaceholderWithoutAProfileThenTheNameInCapitals) {
    TestScene t;
    auto* w = t.Add<ShowPlayerName>("Menu/Name");
    w->playerName = t.Add<Engine::Text>("Menu/Name/Label");
    auto* portrait = t.Add<ShowPortrait>("Menu/Portrait");
    portrait->malePortraitGO = t.Object("Menu/Portrait/Male");
    portrait->femalePortraitGO = t.Object("Menu/Portrait/Female");
    t.Start();
    EXPECT_EQ(w->playerName->GetText(), "PLAYER");
    EXPECT_TRUE(portrait->malePortraitGO->ActiveSelf());
    EXPECT_FALSE(portrait->femalePortraitGO->ActiveSelf());

    // Made inactive so that only its fields are used, as the start-up scene would have left them.
    t.Object("Kept")->SetActive(false);
    auto* profile = t.Add<PlayerProfile>("Kept/Profile");
    profile->playerName = "Ada 李";
    profile->playerImageId = ShowPortrait::FEMALE_IMAGE_ID;
    t.Ctx().Instance<PlayerProfile>() = profile;
    t.Bus().Raise("ChangedPlayer", Engine::RaiseMode::ListenerOptional);
    EXPECT_EQ(w->playerName->GetText(), "ADA 李");
    EXPECT_TRUE(portrait->femalePortraitGO->ActiveSelf());
    EXPECT_FALSE(portrait->malePortraitGO->ActiveSelf());
    t.Ctx().Instance<PlayerProfile>() = nullptr;
}

}  // namespace
