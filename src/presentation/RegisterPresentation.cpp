// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"
#include "presentation/ClearTextWhenEnabled.h"
#include "presentation/CutSceneAudio.h"
#include "presentation/CutSceneHandler.h"
#include "presentation/DisplayMultipleRemaining.h"
#include "presentation/IntroPlayer.h"
#include "presentation/ShowOnLoading.h"
#include "presentation/ShowRandomLoadingScreenHint.h"
#include "presentation/SmallNotificationHandler.h"
#include "presentation/SmoothScreenTransition.h"
#include "presentation/TranslateText.h"

namespace TarnwickGame {

void RegisterPresentation(Engine::TypeRegistry& registry) {
    registry.Register<CutSceneHandler>("CutSceneHandler");
    registry.Register<CutSceneAudio>("CutSceneAudio");
    registry.Register<IntroPlayer>("IntroPlayer");
    registry.Register<DisplayMultipleRemaining>("DisplayMultipleRemaining");
    registry.Register<SmallNotificationHandler>("SmallNotificationHandler");
    registry.Register<SmoothScreenTransition>("SmoothScreenTransition");
    registry.Register<ShowRandomLoadingScreenHint>("ShowRandomLoadingScreenHint");
    registry.Register<ClearTextWhenEnabled>("ClearTextWhenEnabled");
    registry.Register<TranslateText>("TranslateText");
    registry.Register<ShowOnLoading>("ShowOnLoading");
}

}  // namespace TarnwickGame
