// The component types of this subsystem that scene files may name.
#include "outcomes/RegisterOutcomes.h"
#include "outcomes/GameOverHandler.h"
#include "outcomes/HighscoreHandler.h"
#include "outcomes/ShowHighScoreDebugInfo.h"
#include "outcomes/ShowHighscore.h"
#include "outcomes/ShowPerishReason.h"
#include "outcomes/ShowTimelineChart.h"
#include "outcomes/TimelineFile.h"
#include "outcomes/TimelineRecorder.h"

namespace TarnwickGame {

void RegisterOutcomes(Engine::TypeRegistry& registry) {
    registry.Register<HighscoreHandler>("HighscoreHandler");
    registry.Register<ShowHighscore>("ShowHighscore");
    registry.Register<ShowHighScoreDebugInfo>("ShowHighScoreDebugInfo");
    registry.Register<GameOverHandler>("GameOverHandler");
    registry.Register<ShowPerishReason>("ShowPerishReason");
    registry.Register<TimelineRecorder>("TimelineRecorder");
    registry.Register<TimelineFile>("TimelineFile");
    registry.Register<ShowTimelineChart>("ShowTimelineChart");
}

}  // namespace TarnwickGame
