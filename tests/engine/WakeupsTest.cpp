// When the next frame is wanted: the earliest of what the components of a frame asked for and
// the routines' first due time, asked anew each frame.
#include "engine/Wakeups.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

using Engine::Wakeups;

// Repeats its wish in each Update for as long as the fields say so. everyFrame goes before wantAt,
// and with neither set it asks for nothing.
class Asker : public Engine::Component {
public:
    double wantAt = Wakeups::NEVER;
    bool everyFrame = false;

protected:
    void Update() override {
        if (everyFrame) {
            WantNextFrame();
        } else if (wantAt != Wakeups::NEVER) {
            WantFrameAt(wantAt);
        }
    }
};

struct WakeCase {
    const char* what;
    double wantAt;
    bool everyFrame;
    double routineAfter;  // < 0: none; 0: the next frame
    double expected;
};

class WakeupsTest : public ::testing::TestWithParam<WakeCase> {};

TEST_P(WakeupsTest, TheEarliestWish) {
    const WakeCase& c = GetParam();
    TestSupport::TestScene t;
    auto* asker = t.Add<Asker>("Asker");
    asker->wantAt = c.wantAt;
    asker->everyFrame = c.everyFrame;
    // The routines below are added after this frame, so After(2) is due at 2 s, and the
    // component's wish has already been made.
    t.Start();  // a frame at 0 s
    if (c.routineAfter == 0) {
        t.Ctx().Routine().NextFrame([] {});
    } else if (c.routineAfter > 0) {
        t.Ctx().Routine().After(c.routineAfter, [] {});
    }
    // Exact comparison is fine here, as the times are small whole numbers or the constants NEVER
    // and NEXT_FRAME.
    EXPECT_EQ(t.Ctx().NextFrameWanted(), c.expected) << c.what;
}

// The last argument names cases by index, because the texts in what contain spaces and gtest
// allows only letters, digits and underscores in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, WakeupsTest,
    ::testing::Values(WakeCase{"nothing asked", Wakeups::NEVER, false, -1, Wakeups::NEVER},
                      WakeCase{"a component's time", 4, false, -1, 4},
                      WakeCase{"a routine's time", Wakeups::NEVER, false, 2, 2},
                      WakeCase{"the sooner of the two", 4, false, 2, 2},
                      WakeCase{"a routine for the next frame", 4, false, 0, Wakeups::NEXT_FRAME},
                      WakeCase{"something moving", Wakeups::NEVER, true, 2, Wakeups::NEXT_FRAME}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Wakeups, AWishLastsUntilTheNextFrame) {
    TestSupport::TestScene t;
    auto* asker = t.Add<Asker>("Asker");
    asker->wantAt = 4;
    t.Start();
    EXPECT_EQ(t.Ctx().NextFrameWanted(), 4);
    // Changing the field does not take back the wish for 4 s; only the next frame, whose Update
    // asks for nothing, clears it.
    asker->wantAt = Wakeups::NEVER;
    t.RunFrames(1);
    EXPECT_EQ(t.Ctx().NextFrameWanted(), Wakeups::NEVER);
}

}  // namespace
