#pragma once
// Resting by day: an hour, four hours, or the hours picked on the rest screen (every four of them
// a long rest, the rest short ones). The energy modifier gives energy only in a good shelter; the
// events let the survival model do the rest. Mosquitoes spoil a long rest unless a fire smokes
// them away. A night slept in a proper shelter counts as a long rest too.
#include <string>

#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class EnergyModifier;
class GenericActionHandler;
class HoursToSpend;
class MultipleRemaining;

class RestHandler : public Engine::Component {
public:
    static constexpr int SHORT_REST_MINUTES = 60;
    static constexpr int HOURS_OF_A_LONG_REST = 4;

    GenericActionHandler* actionHandler = nullptr;
    MultipleRemaining* DayMinutesRemaining = nullptr;
    EnergyModifier* energyModifer = nullptr;
    MultipleRemaining* mosquitos = nullptr;
    MultipleRemaining* campfire = nullptr;
    // The rest screen's picker; without one a chosen rest is an hour.
    HoursToSpend* hoursPicker = nullptr;
    // A night's sleep above this counter's low value counts as a long rest; unset, it never does.
    MultipleRemaining* sleepingShelter = nullptr;

    static void Reflect(Engine::TypeInfo<RestHandler>& type);

    void StartShortRest();
    void StartResting();
    void StartChosenRest();
    bool MosquitosPreventResting() const;

protected:
    void Awake() override;

private:
    void Rest(int longRests, int shortRests);
    // Applies the long rests' energy and returns their text.
    std::string LongRests(int count);
    void OnStartedSleeping();
};

}  // namespace TarnwickGame
