/*
 * Checks that an animal's picture swaps its standing figure for the lying one once the animal is
 * dead. The condition is changed after the scene has started and a frame is run before looking, so
 * the picture has to follow the animal while the scene runs.
 */
#include "wildlife/ShowAnimalLying.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"
#include "wildlife/HuntAnimal.h"

namespace {

using TarnwickGame::HuntAnimal;

TEST(ShowAnimalLying, StandsWhileAliveAndLiesOnceDead) {
    struct Case {
        int condition;
        bool lying;
    };
    // The middle two rows sit on either side of the line between alive and dead.
    for (Case c : {Case{HuntAnimal::CONDITION_HEALTHY, false},
                   Case{HuntAnimal::CONDITION_ALMOST_DEAD, false},
                   Case{HuntAnimal::CONDITION_DIED_TODAY, true},
                   Case{HuntAnimal::CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING, true}}) {
        TestSupport::TestScene t;
        auto* animal = t.Add<HuntAnimal>("Animals/Deer");
        auto* picture = t.Add<TarnwickGame::ShowAnimalLying>("Picture/Deer");
        picture->animal = animal;
        picture->standingGO = t.Object("Picture/Deer/Standing");
        picture->lyingGO = t.Object("Picture/Deer/Lying");
        t.Start();
        animal->condition = c.condition;
        t.RunFrames(1);
        EXPECT_EQ(picture->lyingGO->ActiveSelf(), c.lying) << c.condition;
        // The two figures are opposites: exactly one is shown at a time.
        EXPECT_EQ(picture->standingGO->ActiveSelf(), !c.lying) << c.condition;
    }
}

}  // namespace
