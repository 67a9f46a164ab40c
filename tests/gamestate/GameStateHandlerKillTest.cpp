// A process killed in the middle of a save leaves each slot file whole: the old one or the new.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

#include "core/MultipleRemaining.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/LoadSurvivalScene.h"
#include "gamestate/NewGameOrLoadGameHandler.h"
#include "gamestate/PersistenceWorld.h"
#include "gamestate/RemainingSavePacket.h"

namespace {

using namespace TarnwickGame;
using GamestateTests::PersistenceWorld;

int DaysIn(const std::vector<RemainingSavePacket>& list) {
    for (const auto& packet : list) {
        if (packet.uniqueId == "Days") {
            return packet.remainingCount;
        }
    }
    return -1;
}

TEST(GameStateHandlerKill, EverySlotFileIsTheOldOrTheNewSaveNeverAMix) {
    // Killed after each frame of the save routine in turn, and once more at random moments of a
    // stream of saves, which also lands inside the writes themselves.
    // 0: killed at a random point instead, a few times.
    for (int stopAfterFrames : {1, 2, 3, 4, 0, 0, 0, 0}) {
        SCOPED_TRACE(stopAfterFrames);
        PersistenceWorld w;
        w.manager->LoadScene("boot");
        ASSERT_TRUE(w.RunUntil("mainmenu"));
        auto* choices = w.Find<NewGameOrLoadGameHandler>("Systems/Choices");
        choices->HitMainMenuButtonNewGameSwamp();
        choices->SelectDifficultyLevel02Survivor();
        w.Find<LoadSurvivalScene>("Systems/Loader")->NewGameGoToSurvivalScene();
        ASSERT_TRUE(w.RunUntil("survival"));
        auto* handler = w.Find<GameStateHandler>("Systems/GameState");
        auto* days = w.Find<MultipleRemaining>("Gear/Stats/Days");
        days->SetRemainingCountTo(1);
        handler->TrySaveGame();
        w.runner.RunFrames(6);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves day 2, 3, ... with a frame between the files of each save.
            for (int day = 2;; ++day) {
                days->SetRemainingCountTo(day);
                handler->TrySaveGame();
                for (int frame = 0; frame < 5; ++frame) {
                    w.runner.RunFrame();
                    if (day == 2 && frame + 1 == stopAfterFrames) {
                        raise(SIGSTOP);  // stopped between its writes; the parent kills it
                    }
                }
            }
        }
        if (stopAfterFrames == 0) {
            usleep(static_cast<useconds_t>(1000 + std::rand() % 20000));  // a random point
        } else {
            int status = 0;
            waitpid(child, &status, WUNTRACED);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const GameStatePacket state = GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat"));
        const auto counters =
            RemainingSavePacket::DecodeList(*w.folder->Read("p3_multipleremaining.dat"));
        EXPECT_GE(state.daysSurvived, 1);
        EXPECT_GE(DaysIn(counters), 1);
        if (stopAfterFrames >= 1) {
            // The game state is written on the first frame after the request, the counters on
            // the second.
            EXPECT_EQ(state.daysSurvived, 2);
            EXPECT_EQ(DaysIn(counters), stopAfterFrames >= 2 ? 2 : 1);
        }
        for (const std::string& name : w.folder->List()) {
            EXPECT_FALSE(Engine::DataFolder::IsTemporaryName(name)) << name;
        }
    }
}

}  // namespace
