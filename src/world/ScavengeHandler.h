#pragma once
// Foraging: a quick look around the camp for the odds and ends a place offers, a limited number
// of times per place. By day it always turns something up, more with the bonus item (an axe); at
// night a light helps a great deal and without one it finds nothing half the time. Something
// the survivor already holds in full turns into one more piece of wood instead.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameTimeTicks;
class GenericActionHandler;
class MultipleRemaining;

class ScavengeHandler : public Engine::Component {
public:
    static constexpr int FORAGING_MINUTES = 60;
    static constexpr int DARK_FIND_BELOW = 50;  // of a draw of 0 to 99

    Engine::SoundRef scavengeAudioClip;
    MultipleRemaining* foragingAvailableInThisLocation = nullptr;
    std::vector<MultipleRemaining*> foragingGetsYouItem;
    MultipleRemaining* wood = nullptr;
    MultipleRemaining* energy = nullptr;
    MultipleRemaining* stamina = nullptr;
    MultipleRemaining* lightsourcesFlashLight = nullptr;
    MultipleRemaining* lightsourcesTorch = nullptr;
    GameTimeTicks* gametime = nullptr;
    std::string findsNothingAtNightText =
        "Found nothing. Having a lightsource would make foraging easier at night. ";
    std::string actionTitleText = "Foraging...";
    std::string textWhenCannotScavengeAnyMore = "There's nothing more to forage in this area.";
    MultipleRemaining* itemThatGivesScavengingBonus = nullptr;
    std::string bonusItemText = "Having an axe helps collect wood. ";
    std::string eventToBroadCastWhenDoingThis = "DidForageAction";

    static void Reflect(Engine::TypeInfo<ScavengeHandler>& type);

    void Forage();
    void FindSomething();
    // One find: an entry of the list, or the wood when that entry is already full.
    MultipleRemaining* FindItem();
    bool HasLightSource() const;

protected:
    void Awake() override;

private:
    bool HasBonusItem() const;
    int NumberOfFinds();
    static std::string ListOfFinds(const std::vector<std::string>& names);

    GenericActionHandler* genericActionHandler = nullptr;
};

}  // namespace TarnwickGame
