// The number hints switch: off on a fresh install, a press turns it on for the window at once,
// and the next start finds the choice.
#include "presentation/ToggleNumberHints.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Platform.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::ToggleNumberHints;

TEST(ToggleNumberHints, OffAtFirstOnByAPressAndStillOnAfterARestart) {
    TestSupport::TestScene t;
    auto* platform = &t.Ctx().Provide(std::make_unique<Engine::Platform>());
    t.UseDataFolder();
    auto* hints = t.Add<ToggleNumberHints>("Hints");
    hints->settingText = t.Add<Engine::Text>("Hints/Label");
    t.Start();
    EXPECT_FALSE(platform->alwaysShowNumberHints);
    EXPECT_EQ(hints->settingText->GetText(), "按住 Alt 键时显示");
    hints->ToggleSetting();
    EXPECT_TRUE(platform->alwaysShowNumberHints);
    EXPECT_EQ(hints->settingText->GetText(), "总是显示");
    t.RunFrames(1);

    t.ReloadPrefs();
    platform->alwaysShowNumberHints = false;
    auto* again = t.Add<ToggleNumberHints>("Again");
    t.RunFrames(1);
    EXPECT_TRUE(again->HasSettingTurnedOn());
    EXPECT_TRUE(platform->alwaysShowNumberHints) << "a new start applies the stored choice";
}

}  // namespace
