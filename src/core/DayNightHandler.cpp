#include "core/DayNightHandler.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

namespace {

void Show(Engine::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void DayNightHandler::Reflect(Engine::TypeInfo<DayNightHandler>& type) {
    type.Field("eveningBackgroundGO", &DayNightHandler::eveningBackgroundGO);
    type.Field("RestingContainerGO", &DayNightHandler::RestingContainerGO);
    type.Field("NightContainerGO", &DayNightHandler::NightContainerGO);
    type.Field("SunRiseContainerGO", &DayNightHandler::SunRiseContainerGO);
    type.Field("DayCountTitleText", &DayNightHandler::DayCountTitleText);
    type.Field("daysSurvived", &DayNightHandler::daysSurvived);
    type.Field("statHungerCounter", &DayNightHandler::statHungerCounter);
    type.Listens("EveningBegins", &DayNightHandler::OnEveningBegins);
    type.Listens("NightBegins", &DayNightHandler::OnNightBegins);
    type.Listens("DayBegins", &DayNightHandler::OnDayBegins);
    type.Listens("NightProgressBarCompleted", &DayNightHandler::OnNightProgressBarCompleted);
}

void DayNightHandler::Awake() {
    struct Setting {
        const void* value;
        const char* name;
    };
    for (Setting s :
         {Setting{eveningBackgroundGO, "eveningBackgroundGO"},
          Setting{RestingContainerGO, "RestingContainerGO"},
          Setting{NightContainerGO, "NightContainerGO"},
          Setting{SunRiseContainerGO, "SunRiseContainerGO"},
          Setting{DayCountTitleText, "DayCountTitleText"}, Setting{daysSurvived, "daysSurvived"}}) {
        if (!s.value) {
            LogMissing(s.name);
        }
    }
}

void DayNightHandler::OnEveningBegins() {
    Show(eveningBackgroundGO, true);
}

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
    Show(eveningBackgroundGO, false);
    if (DayCountTitleText && daysSurvived) {
        DayCountTitleText->SetText("DAY " + std::to_string(daysSurvived->GetRemainingCount()));
    }
}

}  // namespace TarnwickGame
