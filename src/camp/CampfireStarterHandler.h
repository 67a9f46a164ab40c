#pragma once
// Lighting the campfire with one of the ways of making fire. The odds are the tool's, less in
// the rain, halved when worn out (for tools that need strength), more when rested, and more with
// a tinder ball; the dice come from the director, so that the level shapes the luck and a run of
// failures makes the next attempt easier. A failed attempt may ruin the tool. A lit fire holds
// its first minutes a moment later, once the flame has taken.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AIDirector;
class AnalyticsHandler;
class CampfireStartFireTool;
class GenericActionHandler;
class MultipleRemaining;

class CampfireStarterHandler : public Engine::Component {
public:
    static constexpr int RAIN_COSTS_ODDS = 20;
    static constexpr int RESTED_GIVES_ODDS = 20;
    static constexpr int TINDER_BALL_GIVES_ODDS = 20;
    static constexpr int FIRST_FLAME_MINUTES = 20;
    static constexpr double FLAME_TAKES_SECONDS = 1.5;

    MultipleRemaining* energy = nullptr;
    Engine::SoundRef breakRequiredGearAudio;
    GenericActionHandler* genericActionHandler = nullptr;
    MultipleRemaining* campfire = nullptr;
    MultipleRemaining* survivorCondition = nullptr;
    MultipleRemaining* rain = nullptr;
    MultipleRemaining* tinder = nullptr;
    MultipleRemaining* tinderball = nullptr;
    AIDirector* aiDirector = nullptr;
    AnalyticsHandler* analytics = nullptr;  // optional: each attempt's tool is reported

    static void Reflect(Engine::TypeInfo<CampfireStarterHandler>& type);

    void StartFireUsingTool(CampfireStartFireTool* tool);

    // The odds of an attempt with this tool as things stand, before any tinder ball.
    int OddsWithoutTinder(const CampfireStartFireTool& tool) const;

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
