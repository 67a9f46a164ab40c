// The settings switches: what a fresh install starts with, what a press changes, that the choice
// is still there after a restart, and that sound and frame rate take effect at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Platform.h"
#include "engine/ui/Text.h"
#include "presentation/DisclaimerHandler.h"
#include "presentation/ShowFPS.h"
#include "presentation/ShowVibrateSettings.h"
#include "presentation/ToggleFPSsettings.h"
#include "presentation/ToggleOnlinePlayerPortrait.h"
#include "presentation/ToggleRainParticles.h"
#include "presentation/ToggleSoundSettings.h"
#include "presentation/ToggleVibrateSettings.h"
#include "support/TestScene.h"
#include "survival/ToggleBlurSetting.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// The six switches of the settings screen, each with its own label, in a scene with its own
// platform and preferences.
struct Switches {
    TestScene t;
    Engine::Platform* platform = nullptr;
    ToggleSoundSettings* sound = nullptr;
    ToggleFPSsettings* fps = nullptr;
    ToggleVibrateSettings* vibrate = nullptr;
    ToggleBlurSetting* blur = nullptr;
    ToggleOnlinePlayerPortrait* portrait = nullptr;
    ToggleRainParticles* rain = nullptr;

    // The callback fills the preferences before the switches are added and started, so they find
    // the values as a stored choice. Without it the scene is a fresh install.
    explicit Switches(const std::function<void(Engine::Prefs&)>& stored = {}) {
        // Provided first, so that the frame rate switch has a platform to act on when the scene
        // starts.
        platform = &t.Ctx().Provide(std::make_unique<Engine::Platform>());
        if (stored) {
            stored(t.GetPrefs());
        }
        t.UseDataFolder();
        sound = t.Add<ToggleSoundSettings>("Sound");
        sound->settingText = t.Add<Engine::Text>("Sound/Label");
        fps = t.Add<ToggleFPSsettings>("Fps");
        fps->settingText = t.Add<Engine::Text>("Fps/Label");
        vibrate = t.Add<ToggleVibrateSettings>("Vibrate");
        vibrate->vibrateSettingsText = t.Add<Engine::Text>("Vibrate/Label");
        blur = t.Add<ToggleBlurSetting>("Blur");
        blur->settingText = t.Add<Engine::Text>("Blur/Label");
        portrait = t.Add<ToggleOnlinePlayerPortrait>("Portrait");
        portrait->settingText = t.Add<Engine::Text>("Portrait/Label");
        rain = t.Add<ToggleRainParticles>("Rain");
        rain->settingText = t.Add<Engine::Text>("Rain/Label");
        t.Start();
    }
    static std::string Label(Engine::Text* text) { return text->GetText(); }
};

TEST(Settings, AFreshInstallStartsWithTheDefaultsShownAndApplied) {
    Switches s;
    EXPECT_TRUE(s.sound->HasSettingTurnedOn());
    EXPECT_EQ(Switches::Label(s.sound->settingText), "开启（最推荐）");
    EXPECT_FLOAT_EQ(Engine::AudioMixer::Of(s.t.Ctx()).MasterVolume(), 1.0f);
    // Off is the default for this one switch and means 30 frames, unlike sound, vibration,
    // portrait and rain, which start turned on.
    EXPECT_FALSE(s.fps->HasSettingTurnedOn());
    EXPECT_EQ(Switches::Label(s.fps->settingText), "每秒30帧（节省设备电池）");
    EXPECT_EQ(s.platform->EffectiveFrameRate(), 30);
    EXPECT_TRUE(s.vibrate->HasSettingTurnedOn());
    EXPECT_EQ(Switches::Label(s.vibrate->vibrateSettingsText), "开启");
    EXPECT_TRUE(s.blur->IsAutoBlurEnabled());
    // The near-death setting stores its default as soon as it is read. The sound setting, checked
    // at the end of this test, does not.
    EXPECT_EQ(s.t.GetPrefs().GetInt("settings_neardeath_enabled"), 1) << "written at first read";
    EXPECT_EQ(Switches::Label(s.blur->settingText), "自动（如果游戏运行缓慢，则自动禁用）");
    EXPECT_TRUE(s.portrait->HasSettingTurnedOn());
    EXPECT_EQ(Switches::Label(s.portrait->settingText), "MALE");
    EXPECT_TRUE(s.rain->ParticlesWanted());
    EXPECT_EQ(Switches::Label(s.rain->settingText), "开启");
    EXPECT_FALSE(s.t.GetPrefs().HasKey("settings_sound_use_default")) << "a look writes nothing";
}

// Each switch pressed once: the other choice is stored, shown and applied, and a restart (the
// preferences read again, the switches made anew) finds it.
struct ToggleCase {
    // One switch: the name used in failure messages, the press, and the state expected after it.
    // The same expectations serve twice, right after the press and after the restart, so they must
    // not rely on anything but the switches and what they act on.
    const char* name;
    std::function<void(Switches&)> press;
    std::function<void(Switches&)> expectPressed;
};

TEST(Settings, APressStoresShowsAndAppliesTheOtherChoiceAndARestartKeepsIt) {
    const ToggleCase cases[] = {
        {"sound", [](Switches& s) { s.sound->ToggleSetting(); },
         [](Switches& s) {
             EXPECT_FALSE(s.sound->HasSettingTurnedOn());
             EXPECT_EQ(Switches::Label(s.sound->settingText), "关闭");
             EXPECT_FLOAT_EQ(Engine::AudioMixer::Of(s.t.Ctx()).MasterVolume(), 0.0f);
         }},
        {"frame rate", [](Switches& s) { s.fps->ToggleSetting(); },
         [](Switches& s) {
             EXPECT_TRUE(s.fps->HasSettingTurnedOn());
             EXPECT_EQ(Switches::Label(s.fps->settingText), "每秒60帧");
             // The full rate is the platform's own default, which is also what a new platform
             // starts with. The fresh install test covers the other direction, where 30 has to be
             // applied.
             EXPECT_EQ(s.platform->EffectiveFrameRate(), Engine::Platform::DEFAULT_FRAME_RATE);
         }},
        {"vibration", [](Switches& s) { s.vibrate->ToggleVibrate(); },
         [](Switches& s) {
             EXPECT_FALSE(s.vibrate->HasSettingTurnedOn());
             EXPECT_EQ(Switches::Label(s.vibrate->vibrateSettingsText), "关闭");
         }},
        {"near death", [](Switches& s) { s.blur->ToggleSetting(); },
         [](Switches& s) {
             // The first press leads from automatic to on, so blur stays enabled and just the
             // automatic part ends.
             EXPECT_TRUE(s.blur->IsBlurEnabled());
             EXPECT_FALSE(s.blur->IsAutoBlurEnabled());
             EXPECT_EQ(Switches::Label(s.blur->settingText), "开启（建议用于速度更快的设备）");
         }},
        {"portrait", [](Switches& s) { s.portrait->ToggleSetting(); },
         [](Switches& s) {
             EXPECT_FALSE(s.portrait->HasSettingTurnedOn());
             EXPECT_EQ(Switches::Label(s.portrait->settingText), "FEMALE");
         }},
        {"rain particles", [](Switches& s) { s.rain->ToggleSetting(); },
         [](Switches& s) {
             EXPECT_FALSE(s.rain->HasSettingTurnedOn());
             EXPECT_FALSE(s.rain->ParticlesWanted());
             EXPECT_EQ(Switches::Label(s.rain->settingText), "关闭（节省设备电池）");
         }},
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New switches for each case, so a press in one case cannot affect the next.
        Switches s;
        c.press(s);
        c.expectPressed(s);
        // The file as the next run reads it, handed to switches made anew in a fresh engine
        // (whose volume and frame rate start at the engine's own defaults).
        Engine::Prefs& again = s.t.ReloadPrefs();
        Switches restarted([&](Engine::Prefs& prefs) {
            for (const char* key : {"settings_sound_use_default", "settings_fps_use_default",
                                    "settings_vibrate", "settings_neardeath_enabled",
                                    "online_player_portrait_male", "settings_rain_particles"}) {
                // A key that was never written stays out of the new preferences, so the switches
                // that were not pressed start from their defaults again.
                if (again.HasKey(key)) {
                    prefs.SetInt(key, again.GetInt(key));
                }
            }
        });
        // The new scene has its own mixer and platform, so a silent master volume here shows that
        // the stored choice was applied at the start and not just displayed.
        c.expectPressed(restarted);
    }
}

TEST(Settings, StoredValuesOtherThanTheGamesOwnReadAsTheTableSays) {
    // None of these numbers is written by a press. The frame rate wants exactly 1, so 2 leaves it
    // at the lower rate. For sound and rain particles 2 still means on, as 7 does for vibration.
    Switches s([](Engine::Prefs& prefs) {
        prefs.SetInt("settings_fps_use_default", 2);
        prefs.SetInt("settings_sound_use_default", 2);
        prefs.SetInt("settings_vibrate", 7);
        prefs.SetInt("settings_rain_particles", 2);
    });
    EXPECT_FALSE(s.fps->HasSettingTurnedOn()) << "only 1 is the full rate";
    EXPECT_TRUE(s.sound->HasSettingTurnedOn()) << "only 0 is silence";
    EXPECT_TRUE(s.vibrate->HasSettingTurnedOn());
    EXPECT_TRUE(s.rain->ParticlesWanted()) << "only 0 turns the rain particles off";
}

TEST(Settings, TheNearDeathSwitchCyclesAndTheSlowGameTurnsOnlyAutomaticOff) {
    Switches s;
    // Starts at automatic. The first press goes to on, and the third has to close the circle.
    for (int press = 0; press < 3; ++press) {
        s.blur->ToggleSetting();
    }
    EXPECT_TRUE(s.blur->IsAutoBlurEnabled()) << "three presses return to automatic";
    // Called while the setting is automatic, so it may turn the effects off. The label changes
    // with it, without a press.
    s.blur->SetAutoBlurOff();
    EXPECT_FALSE(s.blur->IsBlurEnabled());
    EXPECT_EQ(Switches::Label(s.blur->settingText), "关（如果游戏延迟使用）");
    // Chosen outright this time, so the same call must leave the setting alone.
    s.blur->SetSettings(ToggleBlurSetting::BLUR_ON);
    s.blur->SetAutoBlurOff();
    EXPECT_TRUE(s.blur->IsBlurEnabled()) << "a choice of the player stays";
}

TEST(Settings, VibrationWaitsThreeQuartersOfASecondAndStaysOffWhenTurnedOff) {
    Switches s;
    s.vibrate->DoVibrate();
    s.t.RunSeconds(0.5);
    s.vibrate->DoVibrate();
    EXPECT_EQ(s.platform->Vibrations(), 1) << "0.5 seconds apart: one buzz";
    // Now 0.8 seconds after the first buzz but 0.3 after the refused one. The second buzz proves
    // that the wait runs from the last real buzz, not from the last request.
    s.t.RunSeconds(0.3);
    s.vibrate->DoVibrate();
    EXPECT_EQ(s.platform->Vibrations(), 2);
    s.vibrate->ToggleVibrate();
    // A full second passes, so the wait is over and the missing third buzz can be due to nothing
    // but the switch.
    s.t.RunSeconds(1);
    s.vibrate->DoVibrate();
    EXPECT_EQ(s.platform->Vibrations(), 2);
}

TEST(Settings, AToggleEventTurnsVibrationTheOtherWay) {
    Switches s;
    s.t.Add<ShowVibrateSettings>("Vibrate/ByEvent");
    // The component was added after the scene had started, so it gets a frame to begin before the
    // event is raised.
    s.t.RunFrames(1);
    s.t.Bus().Raise("ToggledVibrateSettings");
    EXPECT_FALSE(s.vibrate->HasSettingTurnedOn());
    // The event carries no value, so a second one has to turn vibration back on.
    s.t.Bus().Raise("ToggledVibrateSettings");
    EXPECT_TRUE(s.vibrate->HasSettingTurnedOn());
}

TEST(Settings, TheDisclaimerIsApprovedOnceForGood) {
    TestScene t;
    t.UseDataFolder();
    auto* disclaimer = t.Add<DisclaimerHandler>("Disclaimer");
    t.Start();
    EXPECT_FALSE(disclaimer->HasApprovedEULA());
    disclaimer->ApproveEULA();
    EXPECT_TRUE(disclaimer->HasApprovedEULA());
    // The approval must come from what was stored: the preferences are read again while the
    // disclaimer object stays the same.
    t.ReloadPrefs();
    EXPECT_TRUE(disclaimer->HasApprovedEULA());
}

TEST(Settings, TheFrameCounterShowsTheLastCompletedSecond) {
    TestScene t;
    // No label is handed to ShowFPS. The text sits on the same object, and it must be there before
    // the scene starts.
    t.Object("Fps")->AddComponent<Engine::Text>();
    auto* fps = t.Add<ShowFPS>("Fps");
    t.Runner().SetStep(1.0 / 30);
    t.Start();
    // No second has been completed yet, so the counter shows 0 and not a guess from the first
    // frames.
    EXPECT_EQ(t.Object("Fps")->GetComponent<Engine::Text>()->GetText(), "FPS: 0");
    // Goes just past the first full second, and the frame after it gives the label time to show
    // the finished count.
    t.RunSeconds(1.05);
    t.RunFrames(1);
    // About 30 frames, give or take the frames on the second's edges.
    EXPECT_GE(fps->currentFPS, 29);
    EXPECT_LE(fps->currentFPS, 32);
    // The number itself may vary by a few, so the label is compared with the field and not with a
    // fixed text.
    EXPECT_EQ(t.Object("Fps")->GetComponent<Engine::Text>()->GetText(),
              "FPS: " + std::to_string(fps->currentFPS));
}

}  // namespace
