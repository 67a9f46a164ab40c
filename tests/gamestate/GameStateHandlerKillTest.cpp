// A process killed at any moment of a save, between its files, inside a write or during the
// manifest, leaves every slot loadable once the next start has recovered it, and the slot's three
// files of one moment. Each save of the child tells its moment by the days counter, which the
// game state file and the counter file both hold, and by the first path's place, which the next
// locations file holds.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/MultipleRemaining.h"
#include "engine/DataFolder.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PersistenceWorld.h"
#include "gamestate/RemainingSavePacket.h"
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveSet.h"
#include "gamestate/SaveVerifier.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace TarnwickGame;
using GamestateTests::PersistenceWorld;
namespace fs = std::filesystem;

// At least 500 in the normal suite; a slower build (the sanitizers) may ask for fewer.
int KillTrials() {
    if (const char* set = std::getenv("TARNWICK_KILL_TRIALS"); set && *set) {
        return std::max(1, std::atoi(set));
    }
    return 500;
}

int DaysIn(const std::vector<RemainingSavePacket>& list) {
    for (const auto& packet : list) {
        if (packet.uniqueId == "Days") {
            return packet.remainingCount;
        }
    }
    return -1;
}

const char* const PLACES[] = {"Shore", "Pines", "Creek"};

// What a kill left, before the recovery of the next start.
struct Tally {
    int whole = 0;            // no save under way
    int stagedOnly = 0;       // new files written, the manifest not yet
    int duringManifest = 0;   // the manifest's own write under way
    int manifestWritten = 0;  // the set had taken effect, not all its files were in place
    int duringBackup = 0;     // a backup half made
};

class GameStateHandlerKill : public ::testing::Test {
protected:
    PersistenceWorld w{Engine::DataFolder::Kind::Unflushed};
    GameStateHandler* handler = nullptr;
    MultipleRemaining* days = nullptr;
    NextLocationPath* pathA = nullptr;
    std::vector<ScenarioLocation*> places;

    void SetUp() override {
        w.StartSurvivorGame();
        ASSERT_FALSE(HasFatalFailure());
        handler = w.Find<GameStateHandler>("Systems/GameState");
        days = w.Find<MultipleRemaining>("Gear/Stats/Days");
        pathA = w.Find<NextLocationPath>("Systems/PathA");
        for (const char* place : PLACES) {
            places.push_back(
                w.Find<ScenarioLocation>(std::string("World/Lake/Locations/Normal/") + place));
        }
        SaveDay(1);
    }

    // One whole save of this day, as the child makes them.
    void SaveDay(int day) {
        days->SetRemainingCountTo(day);
        pathA->InitPath(places[static_cast<std::size_t>(day) % places.size()]);
        w.SaveNow();
    }

    fs::path Root() const { return w.folder->Root(); }

    void Classify(Tally& tally) const {
        std::error_code ec;
        const fs::path staging = Root() / SaveSet::STAGING_FOLDER;
        const bool staged = fs::exists(staging, ec) && !fs::is_empty(staging, ec);
        const SaveSet::State state = SaveSet::Check(*w.folder, 3).state;
        if (fs::exists(Root() / ".p3_saveset.json.writing", ec)) {
            ++tally.duringManifest;
        } else if (state == SaveSet::State::Unfinished) {
            ++tally.manifestWritten;
        } else if (staged) {
            ++tally.stagedOnly;
        } else if (!SaveBackups::RemoveUnfinished(*w.folder).empty()) {
            ++tally.duringBackup;
        } else {
            ++tally.whole;
        }
    }

    // What the start of the game does before anything reads a slot.
    void RecoverAsAtStart() const {
        w.folder->RemoveUnfinishedWrites();
        for (int slot = 1; slot <= 3; ++slot) {
            SaveSet::Recover(*w.folder, slot);
        }
        SaveBackups::Tidy(*w.folder);
    }

    // The slot reads whole, and its three files are of one save.
    void ExpectOneMoment(int trial) const {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const SaveSet::Report report = SaveSet::Check(*w.folder, 3);
        ASSERT_EQ(report.state, SaveSet::State::Whole) << SaveSet::StateName(report.state);
        const auto state = GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat"));
        const auto counters =
            RemainingSavePacket::DecodeList(*w.folder->Read("p3_multipleremaining.dat"));
        const auto paths = NextLocationSavePacket::Decode(*w.folder->Read("p3_nextlocation.dat"));
        const int day = state.daysSurvived;
        EXPECT_GE(day, 1);
        EXPECT_EQ(DaysIn(counters), day);
        EXPECT_EQ(paths.arriveToLocationNameA.value_or(""),
                  PLACES[static_cast<std::size_t>(day) % std::size(PLACES)]);
        const auto verified = SaveVerifier::Verify(*w.folder);
        std::string said;
        for (const std::string& line : verified.lines) {
            said += line + "\n";
        }
        EXPECT_FALSE(verified.faulty) << said;
        EXPECT_LE(SaveBackups::List(*w.folder, 3).size(), std::size_t{SaveBackups::KEEP});
    }
};

TEST_F(GameStateHandlerKill, AfterAKillAtAnyMomentTheSlotLoadsAndItsFilesAreOfOneMoment) {
    // How long one save takes here, so that the kills spread over a few saves whatever the
    // machine or the build.
    const auto begun = std::chrono::steady_clock::now();
    constexpr int MEASURED = 20;
    for (int i = 0; i < MEASURED; ++i) {
        SaveDay(2 + i);
    }
    const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - begun) /
                         MEASURED;
    const int spread = static_cast<int>(std::max<std::int64_t>(perSave.count(), 50) * 3 / 2);

    std::mt19937 random(20261225);
    Tally tally;
    const int trials = KillTrials();
    for (int trial = 0; trial < trials; ++trial) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) {
                _exit(2);
            }
            try {
                // Within the counter's 999 days; a child makes a few saves at most.
                for (int d = 10 + trial % 900;; ++d) {
                    SaveDay(d);
                }
            } catch (...) {
                _exit(3);
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, spread)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;

        Classify(tally);
        RecoverAsAtStart();
        ExpectOneMoment(trial);
        if (HasFatalFailure()) {
            return;
        }
    }
    std::printf(
        "%d kills over saves of %lld us: %d between saves, %d with new files but no manifest, "
        "%d during the manifest, %d after the manifest, %d during the backup\n",
        trials, static_cast<long long>(perSave.count()), tally.whole, tally.stagedOnly,
        tally.duringManifest, tally.manifestWritten, tally.duringBackup);
    // The kills landed inside saves, not only between them (about one in ten does; a run cut
    // down to a few kills may see none).
    if (trials >= 100) {
        EXPECT_GT(tally.stagedOnly + tally.duringManifest + tally.manifestWritten, 0);
    }
}

}  // namespace
