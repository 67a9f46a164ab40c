// A service kept by a component that asks every frame is the context's service of the moment:
// one put in, replaced or taken away since the last ask is seen at the next.
#include "core/KeptService.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Context.h"

namespace {

using TarnwickGame::KeptService;

struct Weather {
    int rain = 0;
};
struct Radio {};

TEST(KeptService, FollowsTheServiceAsItIsProvidedReplacedAndWithdrawn) {
    Engine::Context context;
    KeptService<Weather> kept;
    EXPECT_EQ(kept.Of(context), nullptr) << "none yet";
    Weather& first = context.Provide(std::make_unique<Weather>());
    EXPECT_EQ(kept.Of(context), &first);
    EXPECT_EQ(kept.Of(context), &first);
    Weather second;
    context.ProvideRef(second);
    EXPECT_EQ(kept.Of(context), &second) << "replaced";
    context.Provide(std::make_unique<Radio>());
    EXPECT_EQ(kept.Of(context), &second) << "another service came";
    context.Withdraw<Weather>();
    EXPECT_EQ(kept.Of(context), nullptr) << "taken away";
}

TEST(KeptService, TwoContextsAreNeverTakenForEachOther) {
    // Fresh contexts have made no change of their own: each still starts at a value of its own.
    auto a = std::make_unique<Engine::Context>();
    Weather& inA = a->Provide(std::make_unique<Weather>());
    KeptService<Weather> kept;
    EXPECT_EQ(kept.Of(*a), &inA);
    a.reset();
    Engine::Context b;
    EXPECT_EQ(kept.Of(b), nullptr);
    Weather& inB = b.Provide(std::make_unique<Weather>());
    EXPECT_EQ(kept.Of(b), &inB);
}

}  // namespace
