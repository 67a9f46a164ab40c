#include "actions/Progressbar.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace TarnwickGame {

void Progressbar::Reflect(Engine::TypeInfo<Progressbar>& type) {
    type.Field("currentProgress", &Progressbar::currentProgress)
        .Field("maxProgress", &Progressbar::maxProgress)
        .Field("progressBarHeight", &Progressbar::progressBarHeight)
        .Field("progressbarspeed", &Progressbar::progressbarspeed)
        .Field("firstCheck", &Progressbar::firstCheck)
        .Field("secondCheck", &Progressbar::secondCheck)
        .Field("thirdCheck", &Progressbar::thirdCheck)
        .Field("firstCheckDone", &Progressbar::firstCheckDone)
        .Field("secondCheckDone", &Progressbar::secondCheckDone)
        .Field("thirdCheckDone", &Progressbar::thirdCheckDone)
        .Field("completed", &Progressbar::completed)
        .Raises("DoingAction")
        .Raises("CompletedAction");
}

void Progressbar::Awake() {
    doingActionId = Bus().Intern("DoingAction");
    completedActionId = Bus().Intern("CompletedAction");
    rect = RequireComponent<Engine::RectTransform>("a RectTransform");
    ShowWidth();
}

void Progressbar::OnEnable() {
    currentProgress = 1;
    completed = false;
    firstCheckDone = false;
    secondCheckDone = false;
    thirdCheckDone = false;
    firstCheck = Rng().Range(70, 90);
    secondCheck = Rng().Range(180, 200);
    thirdCheck = Rng().Range(325, 330);
}

void Progressbar::Update() {
    if (completed) {
        return;
    }
    ShowWidth();
    currentProgress += static_cast<float>(Clock().deltaTime) * progressbarspeed;
    CheckNextTick();
    if (currentProgress > static_cast<float>(maxProgress)) {
        currentProgress = static_cast<float>(maxProgress);
        completed = true;
        Bus().Raise(completedActionId);
    }
}

void Progressbar::ShowWidth() {
    if (rect) {
        rect->SetSize(std::floor(currentProgress), static_cast<float>(progressBarHeight));
    }
}

void Progressbar::CheckNextTick() {
    bool* done = nullptr;
    int position = 0;
    if (!firstCheckDone) {
        done = &firstCheckDone;
        position = firstCheck;
    } else if (!secondCheckDone) {
        done = &secondCheckDone;
        position = secondCheck;
    } else if (!thirdCheckDone) {
        done = &thirdCheckDone;
        position = thirdCheck;
    } else {
        return;
    }
    if (currentProgress > static_cast<float>(position)) {
        *done = true;
        Bus().Raise(doingActionId);
    }
}

}  // namespace TarnwickGame
