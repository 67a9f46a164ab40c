#include "survival/DeathText.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DeathText::Reflect(Engine::TypeInfo<DeathText>& type) {
    type.Field("daysSurvived", &DeathText::daysSurvived)
        .Required()
        .Field("milesTraveled", &DeathText::milesTraveled);
}

void DeathText::Awake() {
    text = GetComponent<Engine::Text>();
    if (!text) {
        LogMissing("text");
    }
    if (!milesTraveled) {
        ReportMissingMiles();
    }
}

void DeathText::Update() {
    if (!text || !daysSurvived || !milesTraveled) {
        return;
    }
    const int days = daysSurvived->GetRemainingCount();
    const int miles = milesTraveled->GetRemainingCount();
    if (shown.empty() || days != shownDays || miles != shownMiles) {
        shown = Compose(days, miles);
        shownDays = days;
        shownMiles = miles;
    }
    // Compared rather than written blindly, so the label's drawn texture is kept while nothing
    // changes; a write by anything else is undone at the next frame.
    if (text->GetText() != shown) {
        text->SetText(shown);
    }
}

}  // namespace TarnwickGame
