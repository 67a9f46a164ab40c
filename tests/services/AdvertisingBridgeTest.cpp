#include "services/AdvertisingBridge.h"

#include <gtest/gtest.h>

#include "engine/Context.h"
#include "services/DesktopAdvertisingBridge.h"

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
    EXPECT_EQ(&AdvertisingBridge::Of(context), &bridge);
    bridge.ShowAd("ShowYS");
    bridge.ShowAd("ShowYS");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ShowYS"), std::string::npos);
}

TEST(AdvertisingBridge, APlatformsBridgeIsTheOneAsked) {
    struct Counting : AdvertisingBridge {
        int asked = 0;
        void ShowAd(const std::string&) override { ++asked; }
    };
    Engine::Context context;
    auto& mine = context.Provide<AdvertisingBridge>(std::make_unique<Counting>());
    AdvertisingBridge::Of(context).ShowAd("ShowYS");
    EXPECT_EQ(static_cast<Counting&>(mine).asked, 1);
}

}  // namespace
