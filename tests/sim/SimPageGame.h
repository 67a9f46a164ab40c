#pragma once
// A new Lake game on the survivor level, played on until its location page can be pressed, with
// the screen as the simulated player reads it.
#include <memory>

#include "content/ContentGame.h"
#include "sim/SimScreen.h"

namespace SimTest {

class SimPageGame : public ContentTest::ContentGame {
protected:
    void Begin() {
        StartNewGame("Lake", "SURVIVOR");
        ASSERT_FALSE(HasFatalFailure());
        PlayOnUntil({"Screens/Location/Actions/Travel"});
        screen = std::make_unique<TarnwickSim::SimScreen>(*context);
    }

    std::unique_ptr<TarnwickSim::SimScreen> screen;
};

}  // namespace SimTest
