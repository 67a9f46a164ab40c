/*
 * Each frame draws the current width, adds growth, lets the subclass react through Grown and then
 * tests for the end. Reaching it clamps the value and calls Completed once per run. OnEnable sets
 * up the next run.
 */
#include "actions/GrowingProgressbar.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace TarnwickGame {

void GrowingProgressbar::Reflect(Engine::TypeInfo<GrowingProgressbar>& type) {
    type.Field("currentProgress", &GrowingProgressbar::currentProgress)
        .Field("maxProgress", &GrowingProgressbar::maxProgress)
        .Field("progressBarHeight", &GrowingProgressbar::progressBarHeight)
        .Field("progressbarspeed", &GrowingProgressbar::progressbarspeed)
        .Field("completed", &GrowingProgressbar::completed);
}

void GrowingProgressbar::Awake() {
    rect = RequireComponent<Engine::RectTransform>("a RectTransform");
    ShowWidth();
}

void GrowingProgressbar::OnEnable() {
    currentProgress = 1;
    completed = false;
}

void GrowingProgressbar::Update() {
    if (completed) {
        return;
    }
    WantNextFrame();
    ShowWidth();
    currentProgress += static_cast<float>(Clock().deltaTime) * progressbarspeed;
    // Grown sees the value before the clamp, so with an end of 400 it may meet 401.5.
    Grown();
    const float end = static_cast<float>(maxProgress);
    // At exactly 400 of 400 an AtEnd bar finishes now, while a PastEnd bar needs another frame of
    // growth.
    const bool full =
        completion == Completion::AtEnd ? currentProgress >= end : currentProgress > end;
    if (full) {
        currentProgress = end;
        completed = true;
        Completed();
    }
}

void GrowingProgressbar::ShowWidth() {
    if (rect) {
        rect->SetSize(std::floor(currentProgress), static_cast<float>(progressBarHeight));
    }
}

}  // namespace TarnwickGame
