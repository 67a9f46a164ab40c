#include "presentation/ShowDifficultyText.h"

#include "core/GameDifficulty.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ShowDifficultyText::Reflect(Engine::TypeInfo<ShowDifficultyText>& type) {
    type.Field("gamedifficulty", &ShowDifficultyText::gamedifficulty).Required();
}

void ShowDifficultyText::Awake() {
    auto* label = RequireComponent<Engine::Text>("a Text label");
    if (label) {
        // A level outside the three throws, and the label keeps what it had rather than a guess.
        label->SetText("DIFFICULTY:" + gamedifficulty->GetDifficultyText());
    }
}

}  // namespace TarnwickGame
