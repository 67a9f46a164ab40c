/*
 * Raises AnimalIsApproaching over a scene with or without animals under the tracks object, and
 * expects the panel to open only when an animal there can supply it.
 */
#include "wildlife/AnimalApproaches.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"
#include "wildlife/AnimalCombat.h"

namespace {

using TarnwickGame::AnimalApproaches;
using TarnwickGame::AnimalCombat;

TEST(AnimalApproaches, TheFirstAnimalOfTheTracksFoundShowsItsPanel) {
    for (bool tracksFound : {false, true}) {
        TestSupport::TestScene scene;
        Engine::SceneObject* found = scene.Object("Tracks Found");
        Engine::SceneObject* panel = scene.Object("Panel");
        panel->SetActive(false);
        if (tracksFound) {
            scene.Add<AnimalCombat>("Tracks Found/Wolf")->showWhenAnimalApproachesGO = panel;
            // Bear has no panel set, so the panel opens only if Wolf, added first, is chosen.
            scene.Add<AnimalCombat>("Tracks Found/Bear");
        }
        scene.Add<AnimalApproaches>("Systems/Approaches")->FoundAnimalTracks = found;
        scene.Start();
        scene.Bus().Raise("AnimalIsApproaching");
        EXPECT_EQ(panel->ActiveInHierarchy(), tracksFound);
    }
}

}  // namespace
