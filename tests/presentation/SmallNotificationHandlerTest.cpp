/*
 * Follows the notice box through time: a message opens it at once, in capitals and in the colour
 * of its kind, and the message that opens it also fixes when it hides. A later message replaces
 * text and colour but not that time. The fixture wires and starts the handler, and the tests then
 * advance the clock.
 */
#include "presentation/SmallNotificationHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::SmallNotificationHandler;
using TestSupport::TestScene;

struct NoticeBox {
    TestScene t;
    SmallNotificationHandler* handler = nullptr;

    NoticeBox() {
        handler = t.Add<SmallNotificationHandler>("Notices");
        handler->smallNotificationGO = t.Object("Notices/Box");
        handler->backgroundImage = t.Add<Engine::Image>("Notices/Box");
        handler->messageText = t.Add<Engine::Text>("Notices/Box/Text");
        handler->warningColor = {1, 0, 0, 1};
        handler->defaultColor = {0, 0, 1, 1};
        // Only the box is hidden; its parent, which carries the handler, stays active.
        t.Object("Notices/Box")->SetActive(false);
        t.Start();
    }
    bool Shown() { return t.Object("Notices/Box")->ActiveInHierarchy(); }
    const std::string& Text() { return handler->messageText->GetText(); }
};

TEST(SmallNotificationHandler, ShowsInCapitalsForFourAndAHalfSeconds) {
    NoticeBox b;
    b.handler->Notify("trap caught a 兔子!");
    EXPECT_TRUE(b.Shown());
    EXPECT_EQ(b.Text(), "TRAP CAUGHT A 兔子!");
    EXPECT_EQ(b.handler->backgroundImage->color, b.handler->defaultColor);
    // The two waits close in on the limit from both sides: still up at 4.4 seconds, gone at 4.55.
    b.t.RunSeconds(4.4);
    EXPECT_TRUE(b.Shown());
    b.t.RunSeconds(0.15);
    EXPECT_FALSE(b.Shown());
    EXPECT_FALSE(b.handler->hidePending);
}

TEST(SmallNotificationHandler, ASecondMessageKeepsTheFirstOnesHidingTime) {
    NoticeBox b;
    b.handler->Notify("first");
    b.t.RunSeconds(3);
    b.handler->ShowWarning("second");
    EXPECT_EQ(b.Text(), "SECOND");
    EXPECT_EQ(b.handler->backgroundImage->color, b.handler->warningColor);
    // Counted from the first message this is 3 + 1.4 = 4.4 seconds, so the box is still up; the
    // next 0.15 passes 4.5 and hides it.
    b.t.RunSeconds(1.4);
    EXPECT_TRUE(b.Shown());
    b.t.RunSeconds(0.15);
    EXPECT_FALSE(b.Shown()) << "the second text was up for 1.5 seconds only";

    b.handler->Notify("third");
    b.t.RunSeconds(4.4);
    EXPECT_TRUE(b.Shown()) << "a new message after the hide gets its own time";
    b.t.RunSeconds(0.15);
    EXPECT_FALSE(b.Shown());
}

TEST(SmallNotificationHandler, BeingSwitchedOffMidMessageDoesNotLeaveTheBoxStuck) {
    NoticeBox b;
    b.handler->Notify("first");
    b.t.Object("Notices")->SetActive(false);
    b.t.Object("Notices")->SetActive(true);
    // A flag left set with no hide to come would make the next message rely on a hiding time that
    // never arrives.
    EXPECT_FALSE(b.handler->hidePending);
    b.handler->Notify("again");
    b.t.RunSeconds(4.6);
    EXPECT_FALSE(b.Shown());
}

}  // namespace
