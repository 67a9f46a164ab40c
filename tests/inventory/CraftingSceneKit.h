#pragma once
// Crafting on the counters of tests/data/scenes/crafting.jsonc: the recipe cards, the browser, the
// handler and the action screen, with the raises recorded, the ad requests kept, and the random
// source steered so that a test can say what the next draws are.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/ActionScreenReader.h"
#include "inventory/CraftingRecipe.h"
#include "inventory/CraftingRecipeHandler.h"
#include "outcomes/OutcomesSceneKit.h"
#include "services/AdvertisingBridge.h"
#include "support/EventRecorder.h"

namespace CraftingTest {

class KeptAds : public TarnwickGame::AdvertisingBridge {
public:
    explicit KeptAds(std::vector<std::string>& requests) : requests_(requests) {}
    void ShowAd(const std::string& requestName) override { requests_.push_back(requestName); }

private:
    std::vector<std::string>& requests_;
};

class CraftingScene : public ActionTest::ActionScreenReader {
public:
    explicit CraftingScene(bool setUp = true, std::uint32_t seed = 7)
        : ActionScreenReader(s), s("crafting.jsonc", seed), recorder(s.ctx.Bus()) {
        s.ctx.Provide<TarnwickGame::AdvertisingBridge>(std::make_unique<KeptAds>(ads));
        recorder.Record("DoingGenericAction", Engine::EventSignature::Int);
        recorder.Record("CraftingCompleted");
        s.Start({"UnlockAchievementNauseous", "CompletedScenarioSetup"});
        if (setUp) {
            SetUp();
        }
        recorder.Clear();
    }

    // What the game's set-up ends with: the browser takes the cards it has now.
    void SetUp() { s.ctx.Bus().Raise("CompletedScenarioSetup"); }

    int Item(const std::string& item) { return s.Count("Gear/" + item); }
    void SetItem(const std::string& item, int count) { s.SetCount("Gear/" + item, count); }
    TarnwickGame::CraftingRecipe* Recipe(const std::string& card) {
        return s.Get<TarnwickGame::CraftingRecipe>("Screen/Strip/" + card);
    }
    TarnwickGame::CraftingRecipeHandler* Handler() {
        return s.Get<TarnwickGame::CraftingRecipeHandler>("Systems/Crafting");
    }
    std::string Card(const std::string& card, const std::string& label) {
        return s.Label("Screen/Strip/" + card + "/" + label);
    }

    // The minutes the action screen asked the clock for since the last Clear.
    int MinutesSpent() { return recorder.Total("DoingGenericAction"); }
    bool Raised(const std::string& name) {
        for (const auto& e : recorder.Events()) {
            if (e.name == name) {
                return true;
            }
        }
        return false;
    }

    // Spends draws of the run's source until a copy of it shows that the next draws pass the
    // test, so the attempt that follows meets exactly those draws.
    void SteerDraws(const std::function<bool(Engine::Random&)>& wanted) {
        for (int spent = 0; spent < 100000; ++spent) {
            Engine::Random copy = s.ctx.Rng();
            if (wanted(copy)) {
                return;
            }
            (void)s.ctx.Rng().Range(0, 2);
        }
        ADD_FAILURE() << "no such draws came up";
    }
    // The attempt's draws in order: the exhaustion roll (only when it is made), the success roll
    // from 1 to 99, the breaking roll from 0 to 99.
    void SteerAttempt(bool exhaustionRoll, int exhausted, int success, int breaking = -1) {
        SteerDraws([=](Engine::Random& r) {
            if (exhaustionRoll && r.Range(1, 100) != exhausted) {
                return false;
            }
            if (success >= 0 && r.Range(1, 100) != success) {
                return false;
            }
            return breaking < 0 || r.Range(0, 100) == breaking;
        });
    }

    std::vector<std::string> ads;
    OutcomesTest::PlayedScene s;
    TestSupport::EventRecorder recorder;
};

}  // namespace CraftingTest
