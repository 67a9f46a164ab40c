// The component types of this subsystem that scene files may name.
#include "outcomes/RegisterOutcomes.h"
#include "outcomes/Achievement.h"
#include "outcomes/AchievementHandler.h"
#include "outcomes/AchievementPopup.h"
#include "outcomes/AchievementUIitem.h"
#include "outcomes/AchievementUIpopulator.h"
#include "outcomes/CompleteTimeGoesByAchievement.h"
#include "outcomes/GameOverHandler.h"
#include "outcomes/HighscoreHandler.h"
#include "outcomes/ShowHighScoreDebugInfo.h"
#include "outcomes/ShowHighscore.h"
#include "outcomes/ShowPerishReason.h"
#include "outcomes/ShowSurvivalRating.h"
#include "outcomes/ShowTimelineChart.h"
#include "outcomes/TimelineFile.h"
#include "outcomes/TimelineRecorder.h"

namespace TarnwickGame {

// Each call ties a component class to the string by which a scene file names it. The strings are
// therefore part of the scene format: a class can be renamed in code as long as its string stays,
// while a changed string no longer fits the scenes that use the old one. A new component of this
// subsystem needs its header included above and a line here.
void RegisterOutcomes(Engine::TypeRegistry& registry) {
    registry.Register<HighscoreHandler>("HighscoreHandler");
    registry.Register<ShowHighscore>("ShowHighscore");
    registry.Register<ShowHighScoreDebugInfo>("ShowHighScoreDebugInfo");
    registry.Register<GameOverHandler>("GameOverHandler");
    registry.Register<ShowPerishReason>("ShowPerishReason");
    registry.Register<Achievement>("Achievement");
    registry.Register<AchievementHandler>("AchievementHandler");
    registry.Register<AchievementPopup>("AchievementPopup");
    // Registered with the same small "i" as the class name, so scene files use this spelling too.
    registry.Register<AchievementUIitem>("AchievementUIitem");
    registry.Register<AchievementUIpopulator>("AchievementUIpopulator");
    registry.Register<CompleteTimeGoesByAchievement>("CompleteTimeGoesByAchievement");
    registry.Register<ShowSurvivalRating>("ShowSurvivalRating");
    registry.Register<TimelineRecorder>("TimelineRecorder");
    registry.Register<TimelineFile>("TimelineFile");
    registry.Register<ShowTimelineChart>("ShowTimelineChart");
}

}  // namespace TarnwickGame
