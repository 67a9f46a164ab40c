#include "engine/Context.h"

#include <gtest/gtest.h>

namespace {

struct Weather {
    int rain = 0;
};
struct Radio {};

// Services are asked for every frame, and the answers are kept: each change of what is
// provided must show in the next answer, including an answer of "none" kept from before.
TEST(ContextServices, AnswersFollowEveryProvideAndWithdraw) {
    Engine::Context context;
    EXPECT_EQ(context.Service<Weather>(), nullptr);
    Weather& owned = context.Provide(std::make_unique<Weather>());
    EXPECT_EQ(context.Service<Weather>(), &owned);
    EXPECT_EQ(context.Service<Radio>(), nullptr);

    Weather lent;
    context.ProvideRef(lent);
    EXPECT_EQ(context.Service<Weather>(), &lent);
    Radio radio;
    context.ProvideRef(radio);
    EXPECT_EQ(context.Service<Radio>(), &radio);
    EXPECT_EQ(context.Service<Weather>(), &lent);

    context.Withdraw<Weather>();
    EXPECT_EQ(context.Service<Weather>(), nullptr);
    EXPECT_EQ(context.Service<Radio>(), &radio);
    context.Withdraw<Radio>();
    EXPECT_EQ(context.Service<Radio>(), nullptr);
}

}  // namespace
