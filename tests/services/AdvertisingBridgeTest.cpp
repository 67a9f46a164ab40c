/*
 * Checks how a request for an ad reaches the bridge held by the context. AdvertisingBridge::Of
 * returns the bridge a platform provided, or else a desktop one that logs each request. The
 * counting bridge is provided before anything asks for one, and keeps the request names so that
 * the button can be followed through to ShowAd.
 */
#include "services/AdvertisingBridge.h"

#include <gtest/gtest.h>

#include "engine/Context.h"
#include "services/DesktopAdvertisingBridge.h"
#include "services/ShowAD.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::AdvertisingBridge;

TEST(AdvertisingBridge, TheDesktopOneIsThereUnlessAPlatformGaveOneAndLogsEachRequest) {
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    std::vector<std::string> lines;
    context.Logger().AddListener(
        [&](const Engine::LogLine& line) { lines.push_back(line.message); });
    AdvertisingBridge& bridge = AdvertisingBridge::Of(context);
    EXPECT_NE(dynamic_cast<TarnwickGame::DesktopAdvertisingBridge*>(&bridge), nullptr);
    // The second call has to return the same object, not another desktop bridge.
    EXPECT_EQ(&AdvertisingBridge::Of(context), &bridge);
    bridge.ShowAd("ShowYS");
    bridge.ShowAd("ShowYS");
    // Stops here on a wrong count, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ShowYS"), std::string::npos);
}

struct Counting : AdvertisingBridge {
    std::vector<std::string> asked;
    void ShowAd(const std::string& request) override { asked.push_back(request); }
};

TEST(AdvertisingBridge, APlatformsBridgeIsTheOneAsked) {
    Engine::Context context;
    // The context owns the bridge; the reference stays usable while the context lives.
    auto& mine = context.Provide<AdvertisingBridge>(std::make_unique<Counting>());
    AdvertisingBridge::Of(context).ShowAd("ShowYS");
    EXPECT_EQ(static_cast<Counting&>(mine).asked.size(), 1u);
}

TEST(AdvertisingBridge, TheAdButtonAsksForTheAdByItsRequestName) {
    TestSupport::TestScene t;
    auto& mine = t.Ctx().Provide<AdvertisingBridge>(std::make_unique<Counting>());
    auto* button = t.Add<TarnwickGame::ShowAD>("Screens/SettingsMore/Ad");
    t.Start();
    button->ShowYS();
    EXPECT_EQ(static_cast<Counting&>(mine).asked, std::vector<std::string>{"ShowYS"});
}

}  // namespace
