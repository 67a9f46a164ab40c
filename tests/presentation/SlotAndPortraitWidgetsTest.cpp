// The slot line, the portrait label and the portrait button of the main menu, through profiles of
// each slot and portrait, without a profile, and as the player changes or toggles the portrait.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"
#include "presentation/ShowCurrentPlayerImageAsText.h"
#include "presentation/ShowCurrentSaveSlotAsText.h"
#include "presentation/ShowOrHideCurrentPlayerToggleImageButton.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// The three widgets on a menu, and a profile kept inactive so that only its fields count, as the
// start-up scene leaves it.
struct SlotMenu {
    TestScene t;
    ShowCurrentPlayerImageAsText* image = nullptr;
    ShowCurrentSaveSlotAsText* slot = nullptr;
    Engine::SceneObject* toggle = nullptr;
    PlayerProfile* profile = nullptr;

    explicit SlotMenu(bool withProfile) {
        t.Object("Kept")->SetActive(false);
        profile = t.Add<PlayerProfile>("Kept/Profile");
        // Without this call the profile component still exists, but the context is not pointed at
        // it, and that is what having no profile means in these tests.
        if (withProfile) {
            Use(3, "Ada 李", PlayerProfile::MALE_IMAGE_ID);
        }
        image = t.Add<ShowCurrentPlayerImageAsText>("Menu/Image");
        image->playerImageText = t.Add<Engine::Text>("Menu/Image/Label");
        slot = t.Add<ShowCurrentSaveSlotAsText>("Menu/Slot");
        slot->saveSlotInfoText = t.Add<Engine::Text>("Menu/Slot/Label");
        // A marker text, so a test can tell a line that was never written from one that was
        // refreshed.
        slot->saveSlotInfoText->text = "slot";
        toggle = t.Object("Menu/TogglePortrait");
        t.Add<ShowOrHideCurrentPlayerToggleImageButton>("Menu/Toggler")->togglePlayerPortraitGO =
            toggle;
        t.Start();
    }
    // The context holds a plain pointer to a component of this scene. The destructor body runs
    // before the member t is destroyed, so the pointer is cleared while the context still exists.
    ~SlotMenu() { t.Ctx().Instance<PlayerProfile>() = nullptr; }

    // Rewrites the one profile in place and makes it the current one. It raises no event, so a
    // test that expects a refresh must raise one itself or run a frame.
    void Use(int id, const std::string& name, int imageId) {
        profile->playerId = id;
        profile->playerName = name;
        profile->playerImageId = imageId;
        t.Ctx().Instance<PlayerProfile>() = profile;
    }
    // One test raises ChangedPlayer with the whole menu switched off, hence the mode that does not
    // insist on a listener.
    void Raise(const char* event) { t.Bus().Raise(event, Engine::RaiseMode::ListenerOptional); }
    std::string ImageText() const { return image->playerImageText->GetText(); }
    std::string SlotText() const { return slot->saveSlotInfoText->GetText(); }
};

// The ids -1 and 7 belong to no portrait used elsewhere in these tests; they pin down that female
// is the fallback and not a match on the id 1.
TEST(ShowCurrentPlayerImageAsText, MaleOnlyForTheMaleImageIdElseFemale) {
    PlayerProfile profile;
    const struct {
        int imageId;
        const char* text;
    } cases[] = {{PlayerProfile::MALE_IMAGE_ID, "当前图像：男性"},
                 {1, "当前图像：女性"},
                 {-1, "当前图像：女性"},
                 {7, "当前图像：女性"}};
    for (const auto& c : cases) {
        profile.playerImageId = c.imageId;
        // This TextFor gives a C string, so the characters are compared with EXPECT_STREQ;
        // EXPECT_EQ would compare addresses.
        EXPECT_STREQ(ShowCurrentPlayerImageAsText::TextFor(&profile), c.text) << c.imageId;
    }
    // The menus show the male portrait while no profile exists.
    EXPECT_STREQ(ShowCurrentPlayerImageAsText::TextFor(nullptr), "当前图像：男性");
}

TEST(ShowCurrentSaveSlotAsText, SlotNumberAndNameAsTheProfileHasThem) {
    EXPECT_EQ(ShowCurrentSaveSlotAsText::TextFor(2, "Ada 李"), "当前保存槽 2 (Ada 李)");
    EXPECT_EQ(ShowCurrentSaveSlotAsText::TextFor(1, ""), "当前保存槽 1 ()");
}

TEST(SlotWidgets, FirstActivationShowsTheCurrentProfile) {
    SlotMenu m(true);
    EXPECT_EQ(m.ImageText(), "当前图像：男性");
    EXPECT_EQ(m.SlotText(), "当前保存槽 3 (Ada 李)");
    EXPECT_TRUE(m.toggle->ActiveSelf());
    EXPECT_TRUE(m.t.Errors().empty());
}

// The widgets differ when there is no profile: the image label falls back to the male text, while
// the slot line is left untouched and so still reads "slot".
TEST(SlotWidgets, WithoutAProfileTheSlotLineKeepsItsTextAndTheButtonHides) {
    SlotMenu m(false);
    EXPECT_EQ(m.SlotText(), "slot");
    EXPECT_EQ(m.ImageText(), "当前图像：男性");
    EXPECT_FALSE(m.toggle->ActiveSelf());
}

// The menu starts on slot 3 with the button shown, so the first case must hide it and the last,
// back on slot 3, must bring it out again.
TEST(SlotWidgets, ChangingPlayerRefreshesAllThreeAndOnlySlotThreeMayTogglePortraits) {
    SlotMenu m(true);
    const struct {
        int id;
        const char* name;
        int imageId;
        const char* slotText;
        const char* imageText;
        bool toggleShown;
    } cases[] = {{1, "Bo", 1, "当前保存槽 1 (Bo)", "当前图像：女性", false},
                 {2, "Cy", 2, "当前保存槽 2 (Cy)", "当前图像：男性", false},
                 {3, "Di", 1, "当前保存槽 3 (Di)", "当前图像：女性", true}};
    for (const auto& c : cases) {
        m.Use(c.id, c.name, c.imageId);
        // No frame runs between the event and the checks, so all three widgets have to refresh
        // while the event is being raised.
        m.Raise("ChangedPlayer");
        EXPECT_EQ(m.SlotText(), c.slotText);
        EXPECT_EQ(m.ImageText(), c.imageText);
        EXPECT_EQ(m.toggle->ActiveSelf(), c.toggleShown) << c.id;
    }
}

TEST(ShowCurrentPlayerImageAsText, FollowsAToggledPortraitOnTheEventAndOnTheNextFrame) {
    SlotMenu m(true);
    m.profile->TogglePlayerImage();
    m.Raise("ToggledPlayerPortrait");
    EXPECT_EQ(m.ImageText(), "当前图像：女性");
    // A change nobody announced still shows a frame later.
    m.profile->TogglePlayerImage();
    m.t.RunFrames(1);
    EXPECT_EQ(m.ImageText(), "当前图像：男性");
}

TEST(SlotWidgets, DisabledWidgetsStopListening) {
    SlotMenu m(true);
    // Switching off the parent reaches all the widgets at once. The profile then says slot 1, yet
    // the line must keep the slot 3 text from the start.
    m.t.Object("Menu")->SetActive(false);
    m.Use(1, "Bo", 1);
    m.Raise("ChangedPlayer");
    EXPECT_EQ(m.SlotText(), "当前保存槽 3 (Ada 李)");
}

}  // namespace
