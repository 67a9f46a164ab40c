/*
 * Checks that a UniqueId copies its id on first activation and refuses to hand out an empty one,
 * and that UniqueIdChecker compares the ids of a scene and logs clashes. The checker does its work
 * while the scene starts, so the tests set up the ids first and read the log afterwards.
 */
#include "core/UniqueId.h"

#include <gtest/gtest.h>

#include "core/UniqueIdChecker.h"
#include "engine/Error.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::UniqueId;
using TarnwickGame::UniqueIdChecker;

TEST(UniqueId, GetIdOfAnEmptyIdNamesTheObject) {
    TestSupport::TestScene t;
    auto* id = t.Add<UniqueId>("Achievements/Berries");
    t.Start();
    EXPECT_TRUE(id->IsEmpty());
    try {
        (void)id->GetId();
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        // The message has to contain the object's name, so that the object with the empty id can
        // be found from the log.
        EXPECT_NE(std::string(e.what()).find("Berries"), std::string::npos) << e.what();
    }
}

TEST(UniqueId, FirstActivationCopiesTheIdIntoTheGeneratedOne) {
    TestSupport::TestScene t;
    auto* id = t.Add<UniqueId>("A");
    // Set before the start, because the copy into generatedId is made on first activation.
    id->uniqueId = "ach_berries";
    t.Start();
    EXPECT_FALSE(id->IsEmpty());
    EXPECT_EQ(id->GetId(), "ach_berries");
    EXPECT_EQ(id->generatedId, "ach_berries");
}

// The checker runs on first activation; put it last so every id is set by then.
std::vector<std::string> CheckerWarnings(const std::vector<std::string>& ids,
                                         std::vector<std::string>* infos = nullptr,
                                         std::vector<std::string>* errors = nullptr) {
    TestSupport::TestScene t;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        t.Add<UniqueId>("Ids/Item" + std::to_string(i))->uniqueId = ids[i];
    }
    // Switched off before the start, so this object is never activated; a clash with Item0 still
    // has to be found.
    t.Object("Ids/Item0")->SetActive(false);  // hidden ids are checked too
    t.Add<UniqueIdChecker>("Checker");
    t.Start();
    if (infos) {
        for (auto& line : t.Logged()) {
            if (line.level == Engine::LogLevel::Info) {
                infos->push_back(line.message);
            }
        }
    }
    if (errors) {
        *errors = t.Errors();
    }
    // Only warnings are returned; info lines and errors are copied out when the caller passes a
    // list for them.
    return t.Warnings();
}

TEST(UniqueIdChecker, EachDuplicatePairIsReportedFromBothSides) {
    std::vector<std::string> infos;
    const auto warnings = CheckerWarnings({"x", "a", "b", "x", "c"}, &infos);
    // Item0 and Item3 share "x". The pair is met once from Item0 and once from Item3, which makes
    // two warnings.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Ids/Item0"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Ids/Item3"), std::string::npos) << warnings[0];
    EXPECT_EQ(infos, (std::vector<std::string>{"*** checking unique ids ***",
                                               "*** completed checking unique ids ***"}));
    EXPECT_TRUE(CheckerWarnings({"a", "b", "c"}).empty());
    // Each of the three equal ids clashes with the two others: 3 * 2 = 6 warnings.
    EXPECT_EQ(CheckerWarnings({"x", "x", "x"}).size(), 6u);
}

TEST(UniqueIdChecker, StopsAtTheFirstEmptyIdAfterTheWarningsSoFar) {
    std::vector<std::string> infos, errors;
    const auto warnings = CheckerWarnings({"x", "x", "", "y"}, &infos, &errors);
    // Item0 against Item1 warns, then comparing Item0 with the empty Item2 fails.
    EXPECT_EQ(warnings.size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Item2"), std::string::npos) << errors[0];
    // The closing line is absent because the error ends the check before it gets there.
    EXPECT_EQ(infos, (std::vector<std::string>{"*** checking unique ids ***"}));
}

}  // namespace
