// The ads setting and its label, and the buttons that open the game's web pages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Platform.h"
#include "engine/ui/Text.h"
#include "services/GoToGooglePlay.h"
#include "services/ShowAdSetting.h"
#include "services/ToggleAdvertising.h"
#include "services/VisitWebsite.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

constexpr const char* KEY = ToggleAdvertising::PREFS_KEY;
constexpr const char* ON = "EVIL (Thank you for supporting development)";
constexpr const char* OFF = "OFF (turning on the ads helps support development)";

// The setting with its label, over what the preferences held before the start (nothing when
// stored is empty).
struct Ads {
    // Builds the scene in the order a launch would: stored preferences first, then the components,
    // then the start. The preferences have to come first because the first activation stores a
    // default of 1 when the key is missing.
    explicit Ads(std::function<void(Engine::Prefs&)> stored = {}) {
        if (stored) {
            stored(scene.GetPrefs());
        }
        scene.UseDataFolder();
        setting = scene.Add<ToggleAdvertising>("Ads");
        label = scene.Add<Engine::Text>("Ads/Label");
        scene.Add<ShowAdSetting>("Ads")->text = label;
        scene.Start();
    }
    // The fallback of -99 tells a missing key apart from a stored 0 or 1.
    int Stored() { return scene.GetPrefs().GetInt(KEY, -99); }
    TestSupport::TestScene scene;
    ToggleAdvertising* setting;
    Engine::Text* label;
};

TEST(Advertising, AFreshInstallStoresTheDefaultAtFirstActivationAndShowsItOn) {
    Ads a;
    EXPECT_EQ(a.Stored(), 1);
    EXPECT_EQ(a.label->GetText(), ON);
    EXPECT_TRUE(a.setting->GetShowAdOnLaunchScreen());
    a.setting->ToggleSetting();
    EXPECT_EQ(a.Stored(), 0);
    EXPECT_EQ(a.label->GetText(), OFF) << "the label follows the toggle's event";
}

// Only 1 reads as on. A toggle turns 1 into 0 and the 2 stored here into 1, so it leads from an
// unexpected value back to a regular one.
TEST(Advertising, AValueOtherThanZeroOrOneReadsOffAndTogglesToOne) {
    Ads a([](Engine::Prefs& prefs) { prefs.SetInt(KEY, 2); });
    EXPECT_EQ(a.setting->GetAdSettingLevel(), 2);
    EXPECT_EQ(a.label->GetText(), OFF);
    a.setting->ToggleSetting();
    EXPECT_EQ(a.Stored(), 1);
    EXPECT_EQ(a.label->GetText(), ON);
}

TEST(Advertising, TogglingWithNothingStoredStoresTheDefaultFirstAndThenItsOpposite) {
    // Before its first activation (the settings screen not opened yet) nothing is stored.
    TestSupport::TestScene scene;
    scene.UseDataFolder();
    // Switched off before the component is added, so that the start does not activate it and store
    // the default.
    scene.Object("Later")->SetActive(false);
    auto* setting = scene.Add<ToggleAdvertising>("Later");
    int toggled = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&toggled};
    scene.Bus().Listen(ToggleAdvertising::TOGGLED_EVENT, &counter, &Counter::On);
    scene.Start();
    ASSERT_FALSE(setting->HasSetting());
    setting->ToggleSetting();
    // The toggle counts from the default of 1, so the first call ends at 0 and the second at 1.
    // Each call raises the event once, however many values it stored.
    EXPECT_EQ(scene.GetPrefs().GetInt(KEY), 0);
    setting->ToggleSetting();
    EXPECT_EQ(scene.GetPrefs().GetInt(KEY), 1);
    EXPECT_EQ(toggled, 2);
    // The bus holds a pointer to the counter, which is destroyed before the scene, so it has to be
    // taken off the bus first.
    scene.Bus().StopListening(ToggleAdvertising::TOGGLED_EVENT, &counter, &Counter::On);
}

TEST(WebPages, EachButtonOpensItsAddressAndAnythingButAWebAddressIsRefused) {
    TestSupport::TestScene scene;
    auto& platform = scene.Ctx().Provide(std::make_unique<Engine::Platform>());
    std::vector<std::string> opened;
    // Collects the addresses in a list instead of opening them.
    platform.openUrl = [&](const std::string& url) { opened.push_back(url); };
    // The object stays inactive until both components have their addresses.
    scene.Object("Web")->SetActive(false);
    auto* web = scene.Add<VisitWebsite>("Web");
    web->homePageUrl = "https://tarnwick.example.org/";
    web->betaInfoUrl = "file:///etc/passwd";
    auto* store = scene.Add<GoToGooglePlay>("Web");
    store->storePageUrl = "http://tarnwick.example.org/store";
    scene.Object("Web")->SetActive(true);
    scene.Start();
    web->VisitHomePage();
    // The file address is not opened; it leaves one error that names it. The http and https
    // addresses around it go through in the order of the calls.
    web->VisiBetaInfoWWW();
    store->OpenGooglePlayURL();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://tarnwick.example.org/",
                                                "http://tarnwick.example.org/store"}));
    ASSERT_EQ(scene.Errors().size(), 1u);
    EXPECT_NE(scene.Errors()[0].find("file:///etc/passwd"), std::string::npos);
}

}  // namespace
