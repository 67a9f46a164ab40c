#pragma once
// One way of making fire (a fire starter, matches, a hand drill): its odds, how long an attempt
// takes, its texts, and what an attempt costs. The light-the-fire button hands it to the starter.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CampfireStartFireTool : public Engine::Component {
public:
    MultipleRemaining* firestartingtool = nullptr;
    int oddsOfSuccess = 50;
    int fireStartTakesMinutes = 30;
    Engine::SoundRef startfireClip;
    std::string beginActionText;
    std::string gotFireGoingText;
    int oddsOfBreakingTool = 0;
    std::string requiredGearBreaksText = "got ruined and is useless now.";
    bool consumesTool = false;
    MultipleRemaining* producesSomething = nullptr;
    bool canFailIfNoEnergy = true;
    bool causesInjuries = false;
    std::string notifyAfterSuccessEventName;

    static void Reflect(Engine::TypeInfo<CampfireStartFireTool>& type);

    void NotifyEventAfterSuccess();
};

}  // namespace TarnwickGame
