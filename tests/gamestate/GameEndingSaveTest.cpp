// The end of a game takes effect as one moment: the ended game's files, its score and the
// profile with its death are put in place together, so no score ever stands beside a slot that
// still says the game is being played.
#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/PersistenceWorld.h"
#include "gamestate/PlayerProfilePacket.h"
#include "gamestate/SaveSet.h"

namespace {

using namespace TarnwickGame;
using GamestateTests::PersistenceWorld;

TEST(GameEndingSave, TheEndedGameItsScoreAndItsDeathTakeEffectTogether) {
    PersistenceWorld w;
    w.StartSurvivorGame();
    ASSERT_FALSE(HasFatalFailure());
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    w.Find<MultipleRemaining>("Gear/Stats/Days")->SetRemainingCountTo(4);
    w.SaveNow();
    const auto profileBefore = w.folder->Read("p3_profile.dat");
    ASSERT_TRUE(profileBefore);
    ASSERT_FALSE(w.folder->Exists("p3_score.dat"));

    w.context->Bus().Raise("eventDeathByBodyHeat");
    // On every frame of the save the three stand for the same moment: all before the end, or
    // all after it.
    const int deathsBefore = PlayerProfilePacket::Decode(*profileBefore).deathsCounter;
    for (int frame = 0; handler->isSavingGame; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_LT(frame, 20);
        const bool ended = GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat")).playState ==
                           GameStateHandler::GAMESTATE_GAMEOVER;
        EXPECT_EQ(w.folder->Exists("p3_score.dat"), ended);
        EXPECT_EQ(PlayerProfilePacket::Decode(*w.folder->Read("p3_profile.dat")).deathsCounter,
                  deathsBefore + (ended ? 1 : 0));
        w.runner.RunFrame();
    }
    EXPECT_EQ(GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat")).playState,
              GameStateHandler::GAMESTATE_GAMEOVER);
    EXPECT_TRUE(w.folder->Exists("p3_score.dat"));
    EXPECT_EQ(PlayerProfilePacket::Decode(*w.folder->Read("p3_profile.dat")).deathsCounter,
              deathsBefore + 1);
    const auto manifest = SaveSet::ReadManifest(*w.folder, 3);
    ASSERT_TRUE(manifest);
    EXPECT_NE(manifest->Find("p3_score.dat"), nullptr);
    EXPECT_NE(manifest->Find("p3_profile.dat"), nullptr);
    EXPECT_EQ(SaveSet::Check(*w.folder, 3).state, SaveSet::State::Whole);
}

TEST(GameEndingSave, AnEndWhileASaveIsUnderWayIsSavedAfterItWithItsScore) {
    PersistenceWorld w;
    w.StartSurvivorGame();
    ASSERT_FALSE(HasFatalFailure());
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    handler->TrySaveGame();
    w.runner.RunFrame();  // the save of the game in play is under way
    w.context->Bus().Raise("eventDeathByBodyHeat");
    for (int frame = 0; handler->isSavingGame && frame < 30; ++frame) {
        // The save under way holds the game in play; the score is not of its moment.
        const auto state = w.folder->Read("p3_gamestate.dat");
        if (!state ||
            GameStatePacket::Decode(*state).playState != GameStateHandler::GAMESTATE_GAMEOVER) {
            EXPECT_FALSE(w.folder->Exists("p3_score.dat")) << frame;
        }
        w.runner.RunFrame();
    }
    EXPECT_FALSE(handler->isSavingGame);
    EXPECT_EQ(GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat")).playState,
              GameStateHandler::GAMESTATE_GAMEOVER);
    EXPECT_TRUE(w.folder->Exists("p3_score.dat"));
}

}  // namespace
