/*
 * Fills the three slot labels once on Awake with the text that PlayerProfile gives for each slot,
 * and leaves them untouched when there is no profile.
 */
#include "gamestate/CheckIfPlayerFileExists.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void CheckIfPlayerFileExists::Reflect(Engine::TypeInfo<CheckIfPlayerFileExists>& type) {
    type.Field("playerFileInfoPlayer1", &CheckIfPlayerFileExists::playerFileInfoPlayer1);
    type.Field("playerFileInfoPlayer2", &CheckIfPlayerFileExists::playerFileInfoPlayer2);
    type.Field("playerFileInfoPlayer3", &CheckIfPlayerFileExists::playerFileInfoPlayer3);
}

void CheckIfPlayerFileExists::Awake() {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    if (!profile) {
        return;
    }
    Engine::Text* labels[] = {playerFileInfoPlayer1, playerFileInfoPlayer2, playerFileInfoPlayer3};
    for (int slot = 1; slot <= 3; ++slot) {
        // Slots count from 1 and the array from 0, so slot 2 writes labels[1]; a label left unset
        // is skipped.
        if (Engine::Text* label = labels[slot - 1]) {
            label->SetText(profile->GetPlayerProfileFileExistText(slot));
        }
    }
}

}  // namespace TarnwickGame
