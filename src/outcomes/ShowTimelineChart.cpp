#include "outcomes/ShowTimelineChart.h"

#include "engine/Context.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RuntimePictures.h"
#include "engine/ui/Text.h"
#include "outcomes/TimelineChart.h"
#include "outcomes/TimelineRecap.h"
#include "outcomes/TimelineRecorder.h"

namespace TarnwickGame {

void ShowTimelineChart::Reflect(Engine::TypeInfo<ShowTimelineChart>& type) {
    using S = ShowTimelineChart;
    type.Field("recorder", &S::recorder)
        .Required()
        .Field("panel", &S::panel)
        .Required()
        .Field("chart", &S::chart)
        .Required()
        .Field("caption", &S::caption)
        .Field("recap", &S::recap)
        .Field("pictureName", &S::pictureName)
        .Field("showOnGameOver", &S::showOnGameOver)
        .Field("openedFrom", &S::openedFrom)
        .Method("ShowChart", &S::ShowChart)
        .Method("HideChart", &S::HideChart);
    type.Listens("GameOver", &S::OnGameOver);
}

void ShowTimelineChart::ShowChart() {
    if (!panel) {
        return;
    }
    Refresh();
    panel->SetActive(true);
    SetFrameStep(true);
}

void ShowTimelineChart::HideChart() {
    if (panel) {
        panel->SetActive(false);
    }
}

void ShowTimelineChart::Refresh() {
    if (!recorder || !chart) {
        return;
    }
    const Timeline& timeline = recorder->GetTimeline();
    Engine::RuntimePictures::Of(Ctx()).SetSvg(
        pictureName, TimelineChart::Svg(timeline, CHART_WIDTH, CHART_HEIGHT));
    chart->SetSprite({Engine::RuntimePictures::PathOf(pictureName)});
    if (caption) {
        caption->SetText(TimelineChart::Caption(timeline));
    }
    if (recap) {
        recap->SetText(TimelineRecap::Text(timeline, timeline.ending));
    }
    shownRevision_ = recorder->Revision();
}

void ShowTimelineChart::Update() {
    // Only this component shows its panel: while the panel is put away there is nothing to
    // follow, and the step waits for the next showing.
    if (!panel || !panel->ActiveSelf()) {
        SetFrameStep(false);
        return;
    }
    if (!panel->ActiveInHierarchy()) {
        return;
    }
    if (openedFrom && !openedFrom->ActiveInHierarchy()) {
        HideChart();
        return;
    }
    if (recorder && recorder->Revision() != shownRevision_) {
        Refresh();
    }
}

void ShowTimelineChart::OnGameOver() {
    if (!showOnGameOver || !panel) {
        return;
    }
    // The recorder takes the ending's sample on this same event, perhaps after this listener: the
    // chart is drawn once, with it, when the frame is over (before anything is presented). The
    // panel is shown now, as the other screens of the ending are.
    panel->SetActive(true);
    SetFrameStep(true);
    Ctx().AtEndOfThisOrNextFrame([this, alive = std::weak_ptr<void>(alive_)] {
        if (!alive.expired()) {
            Refresh();
        }
    });
}

}  // namespace TarnwickGame
