/*
 * Turns frame time into a fill fraction and raises one event when it reaches FULL. Showing the
 * panel again clears the fraction and the completed flag, which starts the next run. The speed is
 * put back at the end of a run instead.
 */
#include "actions/GenericActionProgressbar.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"

namespace TarnwickGame {

void GenericActionProgressbar::Reflect(Engine::TypeInfo<GenericActionProgressbar>& type) {
    type.Field("currentProgress", &GenericActionProgressbar::currentProgress)
        .Field("speedPercentPerSecond", &GenericActionProgressbar::speedPercentPerSecond)
        .Field("progressbarImage", &GenericActionProgressbar::progressbarImage)
        .Required()
        .Field("completed", &GenericActionProgressbar::completed)
        .Method("SetSpeedSlow", &GenericActionProgressbar::SetSpeedSlow)
        .Method("SetSpeedNormal", &GenericActionProgressbar::SetSpeedNormal)
        .Raises("GenericProgressBarCompleted");
}

void GenericActionProgressbar::Awake() {
    completedId = Bus().Intern("GenericProgressBarCompleted");
}

void GenericActionProgressbar::OnEnable() {
    currentProgress = 0;
    completed = false;
}

void GenericActionProgressbar::Update() {
    if (completed) {
        return;
    }
    WantNextFrame();
    // The speed is a fraction of the bar per second: at 0.1, a slow run takes about ten seconds.
    currentProgress += static_cast<float>(Clock().deltaTime) * speedPercentPerSecond;
    if (progressbarImage) {
        progressbarImage->SetFillAmount(currentProgress);
    }
    if (currentProgress >= FULL) {
        Complete();
    }
}

void GenericActionProgressbar::Complete() {
    // Set before the raise, so a listener that shows the panel again keeps its fresh run.
    completed = true;
    // The slow motion lasts one run only, even when a listener of the raise fails.
    SetSpeedNormal();
    Bus().Raise(completedId);
}

}  // namespace TarnwickGame
