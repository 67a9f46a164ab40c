#pragma once
// Fishing at the current location, the two ways the location page offers: a rod with bait, which
// works day and night, and a wooden spear, which needs no bait and light to see by, misses more and
// may scare the fish away. The fish come from the location's fish counters, one record per kind.
#include <string>
#include <vector>

#include "core/CatchMultipleRemaining.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameTimeTicks;
class GenericActionHandler;
class MultipleRemaining;

class SpearFishing : public Engine::Component {
public:
    static constexpr int ROD_MINUTES = 60;
    static constexpr int SPEAR_MINUTES = 30;

    GenericActionHandler* genericActionHandler = nullptr;
    MultipleRemaining* woodenSpear = nullptr;
    MultipleRemaining* huntingSpear = nullptr;
    MultipleRemaining* fishingRod = nullptr;
    MultipleRemaining* bait = nullptr;
    MultipleRemaining* energy = nullptr;
    CatchMultipleRemaining catchSmallFish;
    CatchMultipleRemaining catchBigFish;
    CatchMultipleRemaining catchEel;
    GameTimeTicks* gametime = nullptr;
    int oddsOfSuccessWithFishingRod = 40;
    int oddsOfSuccessWithSpearFish = 20;
    int oddsOfFishDisappearingOnFailure = 30;
    int oddsOfLosingBaitOnFailure = 30;
    int oddsOfBreakingSpear = 5;
    std::vector<std::string> cheering;
    Engine::SoundRef splashClip;
    Engine::SoundRef subtleSplashClip;

    static void Reflect(Engine::TypeInfo<SpearFishing>& type);

    // Bound to the two fishing buttons.
    void TryFishingRod();
    void SpearFish();

    bool FishAvailable() const;
    // What the survivor sees of the fish here: nothing at night, else the biggest kind in sight.
    std::string GetInfoAboutFishInTheArea() const;
    std::string GetRandomCheeringText();
    std::string GetIsExhausted() const { return ""; }

private:
    bool IsNight() const;
    // Lands the best catch there is (a big fish, else an eel, else a small fish) and names it.
    const CatchMultipleRemaining& BestCatch() const;
    std::string CatchWord(const CatchMultipleRemaining& caught) const;
    void PlayLater(const Engine::SoundRef& clip);
};

}  // namespace TarnwickGame
