/*
 * Switches two objects in opposition from two counters taken together. OnEnable gives each
 * counter's watch the same callback, Show, and OnDisable stops both watches. Show reads both
 * counts afresh, so it does not matter which watch called it.
 */
#include "presentation/ShowContainerDependingOnTinderMaterials.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowContainerDependingOnTinderMaterials::Reflect(
    Engine::TypeInfo<ShowContainerDependingOnTinderMaterials>& type) {
    using W = ShowContainerDependingOnTinderMaterials;
    type.Field("tinder", &W::tinder)
        .Required()
        .Field("tinderBall", &W::tinderBall)
        .Required()
        .Field("showContainerWhenSomethingRemaining", &W::showContainerWhenSomethingRemaining)
        .Field("showContainerWhenNothingRemaining", &W::showContainerWhenNothingRemaining);
}

void ShowContainerDependingOnTinderMaterials::OnEnable() {
    tinderWatch_.Follow(tinder, [this] { Show(); });
    tinderBallWatch_.Follow(tinderBall, [this] { Show(); });
    // The counts may have changed while the watches were stopped, so the objects are set once from
    // the present values.
    Show();
}

void ShowContainerDependingOnTinderMaterials::OnDisable() {
    tinderWatch_.Stop();
    tinderBallWatch_.Stop();
}

void ShowContainerDependingOnTinderMaterials::Show() {
    if (!tinder || !tinderBall) {
        return;
    }
    // One non-zero count is enough: 0 and 2 show the first object, and only 0 and 0 show the
    // second.
    const bool something = tinder->GetRemainingCount() != 0 || tinderBall->GetRemainingCount() != 0;
    SetShown(showContainerWhenSomethingRemaining, something);
    SetShown(showContainerWhenNothingRemaining, !something);
}

}  // namespace TarnwickGame
