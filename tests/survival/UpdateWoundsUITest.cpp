/*
 * Builds three wound cards, starts the scene and checks where the RectTransform of each card ends
 * up.
 */
#include "survival/UpdateWoundsUI.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

// Three cards of which the first and third have wounds: the first goes to x 600, the third to
// x 1400, and the second keeps its place.
TEST(UpdateWoundsUI, LinesUpOnlyTheCardsWithAWound) {
    TestSupport::TestScene scene;
    auto* ui = scene.Add<UpdateWoundsUI>("WoundCards");
    std::vector<Engine::RectTransform*> rects;
    for (int card = 0; card < 3; ++card) {
        const std::string name = "WoundCards/Card" + std::to_string(card);
        auto* wound =
            MakeCounter(scene, "Wound" + std::to_string(card), {.count = card == 1 ? 0 : 4});
        auto* treatment = scene.Add<WoundTreatment>(name);
        treatment->woundRemaining = wound;
        treatment->untreatedGO = scene.Object(name + "/Untreated");
        auto* rect = treatment->Object().AddComponent<Engine::RectTransform>();
        // Differs from the expected places in both x and y, so a card left alone can be told from
        // one that was moved, which ends at y 0.
        rect->SetAnchoredPosition(Engine::Vector2{-5, 7});
        rects.push_back(rect);
        ui->woundTreatments.push_back(treatment);
    }
    // The list now runs card 0, null, card 1, card 2. The empty entry must neither stop the cards
    // after it from being placed nor log an error, as the last check confirms.
    ui->woundTreatments.insert(ui->woundTreatments.begin() + 1, nullptr);
    scene.Start();

    EXPECT_EQ(rects[0]->AnchoredPosition().x, 600);
    EXPECT_EQ(rects[0]->AnchoredPosition().y, 0);
    EXPECT_EQ(rects[1]->AnchoredPosition().x, -5);
    EXPECT_EQ(rects[1]->AnchoredPosition().y, 7);
    EXPECT_EQ(rects[2]->AnchoredPosition().x, 1400);
    EXPECT_TRUE(scene.Errors().empty());
}

}  // namespace
