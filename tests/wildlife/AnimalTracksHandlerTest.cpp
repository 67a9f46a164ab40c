/*
 * Checks which track the board settles on when FoundTracks is raised. Tracks are tried in list
 * order by their chance: a miss hides that track's picture, the first hit raises its count to 1
 * and ends the search, and if none hits, the default is found instead. The count of the track
 * found is then what GetTrackOfAnimalThatApproaches returns.
 */
#include "wildlife/AnimalTracksHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"
#include "wildlife/AnimalTrackHandler.h"

namespace {

using TarnwickGame::AnimalTrackHandler;
using TarnwickGame::AnimalTracksHandler;
using TarnwickGame::MultipleRemaining;

struct Board {
    explicit Board(std::vector<int> chances) {
        int i = 0;
        for (int chance : chances) {
            tracks.push_back(Track("Board/Track" + std::to_string(i++), chance));
        }
        fallback = Track("Board/Default", 0);
        board = scene.Add<AnimalTracksHandler>("Board");
        board->animalTracks = tracks;
        board->defaultAnimalTrackToFindIfNoOther = fallback;
        board->humanHandGoToShow = scene.Object("Board/Hand");
        // Hidden beforehand, so a visible hand can only come from the event.
        board->humanHandGoToShow->SetActive(false);
        scene.Start();
    }

    AnimalTrackHandler* Track(const std::string& path, int chance) {
        // The count sits on the same object as the track, and the tests read it through
        // GetRemaining.
        scene.Add<MultipleRemaining>(path);
        auto* track = scene.Add<AnimalTrackHandler>(path);
        track->chanceOfFindingTracks = chance;
        track->trackImageGOToShow = scene.Object(path + "/Picture");
        return track;
    }

    bool Shown(AnimalTrackHandler* t) const { return t->trackImageGOToShow->ActiveInHierarchy(); }

    TestSupport::TestScene scene;
    std::vector<AnimalTrackHandler*> tracks;
    AnimalTrackHandler* fallback;
    AnimalTracksHandler* board;
};

TEST(AnimalTracksHandler, NoTrackFoundFindsTheDefaultAndTheHandShowsBeside) {
    Board b({0, 0});
    b.scene.Bus().Raise("FoundTracks");
    EXPECT_FALSE(b.Shown(b.tracks[0]));
    EXPECT_FALSE(b.Shown(b.tracks[1]));
    EXPECT_EQ(b.fallback->GetRemaining()->GetRemainingCount(), 1);
    EXPECT_TRUE(b.board->humanHandGoToShow->ActiveInHierarchy());
    EXPECT_EQ(b.board->GetTrackOfAnimalThatApproaches(), b.fallback->GetRemaining());
}

TEST(AnimalTracksHandler, TheFirstTrackFoundLeavesTheOthersAsTheyWere) {
    // Chances of 100 and 0 make the outcome certain. Had the second track been tried, it would
    // have missed and its picture been hidden, as in the test above.
    Board b({100, 0});
    b.scene.Bus().Raise("FoundTracks");
    EXPECT_TRUE(b.Shown(b.tracks[0]));
    EXPECT_TRUE(b.Shown(b.tracks[1]));  // untouched, so still as placed
    EXPECT_EQ(b.tracks[0]->GetRemaining()->GetRemainingCount(), 1);
    EXPECT_EQ(b.fallback->GetRemaining()->GetRemainingCount(), 0);
    EXPECT_EQ(b.board->GetTrackOfAnimalThatApproaches(), b.tracks[0]->GetRemaining());
}

}  // namespace
