// The fingerprint of the picture: the same for the same picture, different for any change that
// shows (a label's text or colour, a bar's fill, a picture, a move, a piece shown or hidden).
#include "engine/ui/PictureSignature.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using Engine::Rect;

// Builds and starts a scene with a bar and, 200 units lower, a child label reading "Water". The
// nullptr defaults below are applied before the constructor body runs, so they do not wipe the
// pointers it stores.
struct Picture {
    Picture() {
        auto* bar = t.Object("Bar");
        barRect = bar->AddComponent<Engine::RectTransform>();
        barRect->SetWorldRect(Rect{100, 100, 600, 80});
        image = bar->AddComponent<Engine::Image>();
        auto* label = t.Object("Bar/Label");
        label->AddComponent<Engine::RectTransform>()->SetWorldRect(Rect{100, 300, 600, 80});
        text = label->AddComponent<Engine::Text>();
        text->SetText("Water");
        t.Start();
    }
    // A new PictureSignature is made on each call, so two equal results cannot come from anything
    // the object remembered.
    std::uint64_t Signature() { return Engine::PictureSignature().Of(t.Ctx()); }

    TestSupport::TestScene t;
    Engine::RectTransform* barRect = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* text = nullptr;
};

TEST(PictureSignature, TheSamePictureGivesTheSameSignature) {
    Picture p;
    const std::uint64_t first = p.Signature();
    p.t.RunFrames(3);
    EXPECT_EQ(p.Signature(), first);
    // Writing the text the label already has must leave the fingerprint alone: it follows the
    // content, not the act of setting it.
    p.text->SetText("Water");
    EXPECT_EQ(p.Signature(), first);
}

TEST(PictureSignature, EveryChangeThatShowsChangesIt) {
    // Each entry pairs a name for the failure message with a change to a started picture.
    const std::pair<const char*, std::function<void(Picture&)>> changes[] = {
        {"the text", [](Picture& p) { p.text->SetText("Food"); }},
        {"the text's colour",
         [](Picture& p) {
             p.text->color = {1, 0, 0, 1};
         }},
        {"the text's size", [](Picture& p) { p.text->fontSize = 50; }},
        {"the fill",
         [](Picture& p) {
             p.image->type = Engine::ImageType::Filled;
             p.image->SetFillAmount(0.5f);
         }},
        {"the colour",
         [](Picture& p) {
             p.image->color = {0, 0, 1, 1};
         }},
        {"the picture", [](Picture& p) { p.image->sprite.path = "art/other.svg"; }},
        {"a move",
         [](Picture& p) {
             p.barRect->SetWorldRect(Rect{120, 100, 600, 80});
         }},
        {"a turn", [](Picture& p) { p.barRect->rotation = 10; }},
        {"a label hidden", [](Picture& p) { p.t.Object("Bar/Label")->SetActive(false); }},
        {"a label disabled", [](Picture& p) { p.text->SetEnabled(false); }},
    };
    for (const auto& [what, change] : changes) {
        // A new scene for each entry, so that one change cannot hide or cause the effect of the
        // next.
        Picture p;
        const std::uint64_t before = p.Signature();
        change(p);
        // No frame runs after the change, so it must count in the fingerprint at once.
        EXPECT_NE(p.Signature(), before) << what;
    }
}

}  // namespace
