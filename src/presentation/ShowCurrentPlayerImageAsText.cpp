#include "presentation/ShowCurrentPlayerImageAsText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

using W = ShowCurrentPlayerImageAsText;

void ShowCurrentPlayerImageAsText::Reflect(Engine::TypeInfo<ShowCurrentPlayerImageAsText>& type) {
    type.Field("playerImageText", &W::playerImageText).Required();
    type.Listens("ChangedPlayer", &W::Refresh);
    type.Listens("ToggledPlayerPortrait", &W::Refresh);
}

const char* ShowCurrentPlayerImageAsText::TextFor(const PlayerProfile* profile) {
    return !profile || profile->IsMaleImage() ? MALE_TEXT : FEMALE_TEXT;
}

void ShowCurrentPlayerImageAsText::Awake() {
    Refresh();
}

// The portrait can also change without an event (a profile loaded under the menu), hence the
// frame check; the label is written only when its text changes.
void ShowCurrentPlayerImageAsText::Update() {
    if (playerImageText && TextFor(PlayerProfile::Instance(Ctx())) != shownText) {
        Refresh();
    }
}

void ShowCurrentPlayerImageAsText::Refresh() {
    if (!playerImageText) {
        return;
    }
    shownText = TextFor(PlayerProfile::Instance(Ctx()));
    playerImageText->SetText(shownText);
}

}  // namespace TarnwickGame
