/*
 * Four day-cycle events each switch some scene objects on or off, with no record kept of the
 * current phase. Each handler therefore sets what it needs outright and does not rely on the one
 * before having run.
 */
#include "core/DayNightHandler.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

namespace {

// Lets a handler go on to its other objects when one is unset.
void Show(Engine::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void DayNightHandler::Reflect(Engine::TypeInfo<DayNightHandler>& type) {
    type.Field("eveningBackgroundGO", &DayNightHandler::eveningBackgroundGO).Required();
    type.Field("RestingContainerGO", &DayNightHandler::RestingContainerGO).Required();
    type.Field("NightContainerGO", &DayNightHandler::NightContainerGO).Required();
    type.Field("SunRiseContainerGO", &DayNightHandler::SunRiseContainerGO).Required();
    type.Field("DayCountTitleText", &DayNightHandler::DayCountTitleText).Required();
    type.Field("daysSurvived", &DayNightHandler::daysSurvived).Required();
    type.Field("statHungerCounter", &DayNightHandler::statHungerCounter);
    type.Listens("EveningBegins", &DayNightHandler::OnEveningBegins);
    type.Listens("NightBegins", &DayNightHandler::OnNightBegins);
    type.Listens("DayBegins", &DayNightHandler::OnDayBegins);
    type.Listens("NightProgressBarCompleted", &DayNightHandler::OnNightProgressBarCompleted);
}

void DayNightHandler::OnEveningBegins() {
    Show(eveningBackgroundGO, true);
}

// Resting and night containers come on together, but only the resting one is switched off when the
// progress bar completes.
void DayNightHandler::OnNightBegins() {
    Show(eveningBackgroundGO, false);
    Show(RestingContainerGO, true);
    Show(NightContainerGO, true);
}

void DayNightHandler::OnNightProgressBarCompleted() {
    Show(RestingContainerGO, false);
    Show(SunRiseContainerGO, true);
}

void DayNightHandler::OnDayBegins() {
    // Hidden here as well as at nightfall, because one long time step can reach daybreak without
    // "NightBegins" being raised.
    Show(eveningBackgroundGO, false);
    // The count is read as it stands when this listener runs, so a change made later in the same
    // event is not in the title.
    DayCountTitleText->SetText("DAY " + std::to_string(daysSurvived->GetRemainingCount()));
}

}  // namespace TarnwickGame
