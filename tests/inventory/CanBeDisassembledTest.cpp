/*
 * Checks the text that names what an item comes apart into, the counts after taking it apart, and
 * the errors logged at start-up for an incomplete design. Parts supplies a pack that can be
 * disassembled into wood and rope; a test fills in the component's fields, starts the scene and
 * then looks at the text, the counters or the logged errors.
 */
#include "inventory/CanBeDisassembled.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// The members are initialised in the order they are declared, and that order matters: the counters
// are added to the scene, and the component is added to the pack's object. Moving scene or pack
// further down would use them before they exist.
struct Parts {
    TestSupport::TestScene scene;
    MultipleRemaining* pack = Counter("Gear/Pack", 1);
    MultipleRemaining* wood = Counter("Gear/Wood", 0);
    MultipleRemaining* rope = Counter("Gear/Rope", 0);
    CanBeDisassembled* parts = pack->Object().AddComponent<CanBeDisassembled>();

    // Runs while Parts is still being constructed, so it may touch only the scene, which is
    // complete by then.
    MultipleRemaining* Counter(const std::string& path, int count) {
        auto* counter = scene.Add<MultipleRemaining>(path);
        counter->remainingCount = count;
        return counter;
    }
    // Every code other than "w" gives rope.
    MultipleRemaining* Named(const std::string& code) { return code == "w" ? wood : rope; }
};

struct ProductsCase {
    const char* name;
    std::vector<std::string> products;  // "w" wood, "r" rope
    const char* text;
};

class ProductsText : public ::testing::TestWithParam<ProductsCase> {};

// Only a product that follows itself is named once.
TEST_P(ProductsText, NamesEachProductOnceWhereItFollowsItself) {
    const ProductsCase& c = GetParam();
    Parts p;
    for (const auto& code : c.products) {
        p.parts->produces.push_back(p.Named(code));
    }
    // Left null, this field would make the start log errors, as the NothingToShowAfter case below
    // shows.
    p.parts->showItemAfterDisassemble = p.wood;
    p.scene.Start();
    EXPECT_EQ(p.parts->GetProducesText(), c.text);
    EXPECT_EQ(p.parts->producesText, c.text);  // kept for the rest of the scene
}

// In w, w, r the second wood directly follows the first and is dropped, giving "Wood, Rope". In w,
// r, w the last wood follows rope, so it is named again. The case name becomes part of the test's
// name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, ProductsText,
                         ::testing::Values(ProductsCase{"Repeated", {"w", "w", "r"}, "Wood, Rope"},
                                           ProductsCase{
                                               "Interleaved", {"w", "r", "w"}, "Wood, Rope, Wood"},
                                           ProductsCase{"One", {"r"}, "Rope"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is set before the start and must come back as it was, not rebuilt from the products.
// Wood is listed twice, so its counter goes from 0 to 2, and rope goes from 0 to 1.
TEST(CanBeDisassembled, AGivenTextIsUsedUnchangedAndDisassembleCountsRepeats) {
    Parts p;
    p.parts->produces = {p.wood, p.wood, p.rope};
    p.parts->showItemAfterDisassemble = p.wood;
    p.parts->producesText = "木头和绳子";
    p.scene.Start();
    EXPECT_EQ(p.parts->GetProducesText(), "木头和绳子");
    p.parts->Disassemble();
    EXPECT_EQ(p.wood->GetRemainingCount(), 2);
    EXPECT_EQ(p.rope->GetRemainingCount(), 1);
    EXPECT_EQ(p.pack->GetRemainingCount(), 1);  // the item itself is the screen's to take
}

struct CheckCase {
    const char* name;
    bool withProducts;
    int showAfter;  // 0 none, 1 another item, 2 the item itself
    // Fragments of the expected messages, in the order they are logged; empty when the design is
    // complete.
    std::vector<std::string> errors;
};

class DesignChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DesignChecks, AreLoggedAtStartUp) {
    const CheckCase& c = GetParam();
    Parts p;
    if (c.withProducts) {
        p.parts->produces = {p.rope};
    }
    p.parts->showItemAfterDisassemble = c.showAfter == 0   ? nullptr
                                        : c.showAfter == 1 ? p.rope
                                                           : p.pack;
    p.scene.Start();
    const auto errors = p.scene.Errors();
    // Has to stop the test on a mismatch, because the loop uses the index of a logged error to
    // read the expected ones.
    ASSERT_EQ(errors.size(), c.errors.size());
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_NE(errors[i].find(c.errors[i]), std::string::npos) << errors[i];
    }
}

// A missing item to show afterwards is reported twice, by two different messages, so that case
// expects two entries.
INSTANTIATE_TEST_SUITE_P(
    Table, DesignChecks,
    ::testing::Values(
        CheckCase{"Complete", true, 1, {}},
        CheckCase{"NoProducts", false, 1, {"Pack is missing 'produces' items"}},
        CheckCase{"NothingToShowAfter",
                  true,
                  0,
                  {"Pack is missing 'showItemAfterDisassemble' items",
                   "showItemAfterDisassemble is null :Pack"}},
        CheckCase{"ShowsItself",
                  true,
                  2,
                  {"whoa, after disassemble is not OK. 'show item after disassemble' should be "
                   "something else for this item: Pack"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
