#pragma once
// Keeps the timeline of the running game. At every game hour it reads the six vital counters,
// the rain, the fire, the time of day and the place; when the action screen starts an action it
// marks the action's title, whatever the action is; it marks the events its list names (wounds,
// bites, finds) and each passing out, which it sees in the passed-out tally. A loaded game's
// timeline is handed to it to go on from (TimelineFile).
//
// It listens to the hour last of all, so that it reads the counters after the hour's rules: the
// scene places its object after the counters and their modifiers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "outcomes/Timeline.h"
#include "outcomes/TimelineMarkEvent.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class GameDifficulty;
class GameStateHandler;
class MultipleRemaining;
class ScenarioHandler;

class TimelineRecorder : public Engine::Component {
public:
    // A campfire burns above this count, as the body heat rule sees it.
    static constexpr int BURNING_CAMPFIRE_ABOVE = 20;
    static constexpr int NIGHT_AT_OR_BELOW_DAYLIGHT = 720;

    MultipleRemaining* condition = nullptr;
    MultipleRemaining* bodyHeat = nullptr;
    MultipleRemaining* energy = nullptr;
    MultipleRemaining* stamina = nullptr;
    MultipleRemaining* hydration = nullptr;
    MultipleRemaining* food = nullptr;
    MultipleRemaining* daylight = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    MultipleRemaining* rain = nullptr;
    MultipleRemaining* campfire = nullptr;
    MultipleRemaining* passedOut = nullptr;
    Engine::Text* actionTitle = nullptr;  // the action screen's title
    ScenarioHandler* scenarioHandler = nullptr;
    GameDifficulty* gameDifficulty = nullptr;
    GameStateHandler* gameState = nullptr;  // how the game ended
    std::vector<TimelineMarkEvent> markEvents;

    static void Reflect(Engine::TypeInfo<TimelineRecorder>& type);
    ~TimelineRecorder() override;

    const Timeline& GetTimeline() const { return timeline_; }
    // Grows with every change of the timeline, for those who show it.
    std::uint64_t Revision() const { return revision_; }
    // Goes on from a saved game's timeline (or starts afresh with an empty one).
    void Continue(Timeline timeline);
    // Game hours since the first dawn, from the day and daylight counters.
    int CurrentHour() const;
    // Reads the counters into the hour now.
    void SampleNow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct MarkListener {
        TimelineRecorder* owner = nullptr;
        const TimelineMarkEvent* mark = nullptr;
        void OnEvent();
    };

    void OnHourPassed();
    void OnDoingGenericAction(int minutes);
    void OnCompletedScenarioSetup();
    void OnGameOver();
    void NotePassingOut();

    Timeline timeline_;
    int passedOutSeen_ = -1;
    std::uint64_t revision_ = 0;
    std::vector<std::unique_ptr<MarkListener>> listeners_;
};

}  // namespace TarnwickGame
