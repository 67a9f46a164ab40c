#include "actions/NightRestingProgressbar.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace TarnwickGame {

void NightRestingProgressbar::Reflect(Engine::TypeInfo<NightRestingProgressbar>& type) {
    type.Field("currentProgress", &NightRestingProgressbar::currentProgress)
        .Field("maxProgress", &NightRestingProgressbar::maxProgress)
        .Field("progressBarHeight", &NightRestingProgressbar::progressBarHeight)
        .Field("progressbarspeed", &NightRestingProgressbar::progressbarspeed)
        .Field("completed", &NightRestingProgressbar::completed)
        .Raises("NightProgressBarCompleted");
}

void NightRestingProgressbar::Awake() {
    completedId = Bus().Intern("NightProgressBarCompleted");
    rect = RequireComponent<Engine::RectTransform>("a RectTransform");
    ShowWidth();
}

void NightRestingProgressbar::OnEnable() {
    currentProgress = 1;
    completed = false;
}

void NightRestingProgressbar::Update() {
    if (completed) {
        return;
    }
    ShowWidth();
    currentProgress += static_cast<float>(Clock().deltaTime) * progressbarspeed;
    if (currentProgress >= static_cast<float>(maxProgress)) {
        currentProgress = static_cast<float>(maxProgress);
        completed = true;
        Bus().Raise(completedId);
    }
}

void NightRestingProgressbar::ShowWidth() {
    if (rect) {
        rect->SetSize(std::floor(currentProgress), static_cast<float>(progressBarHeight));
    }
}

}  // namespace TarnwickGame
