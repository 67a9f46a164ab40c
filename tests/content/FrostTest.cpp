// The frost over a frozen survivor's sight, on the real content: where its rule stands, that it
// comes only while body heat is at 0 and melts once the survivor is warm, that the picture over the
// screens follows it, and what a continued game does with it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ContentGame.h"
#include "core/GameTimeTicks.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "survival/ReduceWhenBodyHeatIsZero.h"

namespace ContentTest {
namespace {

const char* const FROST = "Gear/Stats/Frost";
const char* const BODY_HEAT = "Gear/Stats/Body Heat";
const char* const ICE = "Overlays/Frost/Ice";

class Frost : public ContentGame {
protected:
    void StartAtTheFirstPlace() {
        StartNewGame("Lake", "SURVIVOR");
        ASSERT_FALSE(HasFatalFailure());
        PlayOnUntil({"Screens/Location/Actions/Travel"});
    }

    // Body heat at 0 and kept there: by day a dry survivor warms a little each minute, so it rains
    // on them (with no shelter the rain takes more than the day gives).
    void Freeze() {
        Counter("Gear/Stats/Rain")->SetRemainingCountTo(600);
        Counter(BODY_HEAT)->SetRemainingCountTo(0);
    }

    float IceAlpha() const { return Find(ICE)->GetComponent<Engine::Image>()->color.a; }

    // "Type.field" of every setting in the scene that points at this counter or its object.
    std::set<std::string> ReferencesTo(TarnwickGame::MultipleRemaining* counter) const {
        std::set<std::string> found;
        Walk(context->ActiveScene()->Root(), counter, found);
        return found;
    }

private:
    void Walk(const Engine::SceneObject& object, TarnwickGame::MultipleRemaining* counter,
              std::set<std::string>& found) const {
        for (const auto& component : object.Components()) {
            const Engine::TypeInfoBase* type = context->Types().TypeOf(*component);
            if (!type) {
                continue;
            }
            void* self = type->selfOf(component.get());
            for (const auto& field : type->fields) {
                if (Points(field.address(self), *field.type, counter)) {
                    found.insert(type->name + "." + field.name);
                }
            }
        }
        for (const auto& child : object.Children()) {
            Walk(*child, counter, found);
        }
    }

    static bool Points(void* value, const Engine::ValueType& type,
                       TarnwickGame::MultipleRemaining* counter) {
        switch (type.kind) {
            case Engine::ValueKind::ComponentRef:
                return type.referencedComponent(value) == counter;
            case Engine::ValueKind::ObjectRef:
                return *static_cast<Engine::SceneObject**>(value) == &counter->Object();
            case Engine::ValueKind::List:
            case Engine::ValueKind::Array:
                for (std::size_t i = 0; i < type.size(value); ++i) {
                    if (Points(type.at(value, i), *type.element, counter)) {
                        return true;
                    }
                }
                return false;
            default:
                return false;
        }
    }
};

// The frost counter is only looked at: the rule that takes it, the thaw that gives it back and the
// picture that shows it, and nothing that could change how a game ends.
TEST_F(Frost, TheRuleStandsOnTheBodyHeatAndTheFrostAndNothingElseReadsIt) {
    StartAtTheFirstPlace();
    ASSERT_FALSE(HasFatalFailure());
    auto* rule = context->ActiveScene()->FindFirst<TarnwickGame::ReduceWhenBodyHeatIsZero>();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->currentBodyHeat, Counter(BODY_HEAT));
    EXPECT_EQ(rule->maxBodyHeat, Counter(FROST));
    EXPECT_EQ(rule->gametime, context->ActiveScene()->FindFirst<TarnwickGame::GameTimeTicks>());
    EXPECT_EQ(
        ReferencesTo(Counter(FROST)),
        (std::set<std::string>{"FadeInAsRemainingFalls.remaining",
                               "ReduceWhenBodyHeatIsZero.maxBodyHeat", "ThawWhenWarm.remaining"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Frost, ComesOnlyWhileFrozenAndMeltsOnceWarm) {
    StartAtTheFirstPlace();
    ASSERT_FALSE(HasFatalFailure());
    const int full = Counter(FROST)->GetRemainingMax();
    runner->RunSeconds(5);
    EXPECT_EQ(Count(FROST), full) << "a warm survivor sees no frost";
    EXPECT_FALSE(Shown(ICE));

    Freeze();
    runner->RunSeconds(3);
    const int frosted = Count(FROST);
    EXPECT_LT(frosted, full - 30) << "frozen, the frost comes in real time";
    ASSERT_TRUE(Shown(ICE));
    // The picture is as strong as the frost is deep.
    EXPECT_NEAR(IceAlpha(), 0.95f * static_cast<float>(full - frosted) / full, 0.01f);
    runner->RunSeconds(15);
    EXPECT_EQ(Count(FROST), 0);
    EXPECT_NEAR(IceAlpha(), 0.95f, 0.01f);

    // Warm and dry again: an hour's work thaws it all, and the screen is clear.
    Counter("Gear/Stats/Rain")->SetRemainingCountTo(0);
    Counter(BODY_HEAT)->SetRemainingCountTo(20000);
    Press("Screens/Location/Actions/Wood");
    PlayOnUntil({"Screens/Location/Actions/Travel"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count(FROST), full);
    EXPECT_FALSE(Shown(ICE));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Nothing of the frost is saved: a frozen survivor's game continues with a clear view, and the
// frost creeps in again because the body heat that was saved is still 0.
TEST_F(Frost, AContinuedFrozenGameFrostsOverAgain) {
    StartAtTheFirstPlace();
    ASSERT_FALSE(HasFatalFailure());
    Freeze();
    runner->RunSeconds(16);
    ASSERT_EQ(Count(FROST), 0);

    SaveAndContinue();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count(BODY_HEAT), 0);
    EXPECT_GT(Count(FROST), Counter(FROST)->GetRemainingMax() - 30);
    PlayOnUntil({"Screens/Location/Actions/Travel"});
    runner->RunSeconds(3);
    EXPECT_LT(Count(FROST), Counter(FROST)->GetRemainingMax() - 30);
    EXPECT_TRUE(Shown(ICE));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
