/*
 * Decides whether starting a new game needs a confirmation by loading the slot's continue state,
 * and picks the question's wording from it.
 */
#include "gamestate/AskBeforeReplacingGame.h"

#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {

void AskBeforeReplacingGame::Reflect(Engine::TypeInfo<AskBeforeReplacingGame>& type) {
    using A = AskBeforeReplacingGame;
    type.Inherit<AskFirst>();
    type.Field("gamestate", &A::gamestate).Required();
    type.Field("questionText", &A::questionText);
    type.Field("playingQuestion", &A::playingQuestion);
    type.Field("damagedQuestion", &A::damagedQuestion);
}

bool AskBeforeReplacingGame::NeedsAsking() {
    // LoadContinueInfo runs first, so the playable and damaged flags are read after the load; a
    // failed load skips GetCanContinue.
    const bool running = gamestate->LoadContinueInfo() && gamestate->GetCanContinue();
    const bool damaged = gamestate->GetContinueSaveIsDamaged();
    if (questionText) {
        questionText->SetText(damaged ? damagedQuestion : playingQuestion);
    }
    return running || damaged;
}

}  // namespace TarnwickGame
