/*
 * Resolves one attempt at fishing per button press. Both ways run the same course: refuse with a
 * message if something is lacking, roll against the odds, then either report the failure or take
 * one fish from the best kind available, show the timed action and raise CaughtFish. Refusals
 * return before any roll, so they cost no bait and no fish. The fish records are shared, so what
 * one way catches or scares off is gone for the other.
 */
#include "wildlife/SpearFishing.h"

#include "actions/GenericActionHandler.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

namespace {

// An unwired counter reads as none held, which lets the item fields stay optional.
bool Has(const MultipleRemaining* counter) {
    return counter && counter->HasOneOrMoreRemaining();
}

int Count(const MultipleRemaining* counter) {
    return counter ? counter->GetRemainingCount() : 0;
}

}  // namespace

void SpearFishing::Reflect(Engine::TypeInfo<SpearFishing>& type) {
    type.Field("genericActionHandler", &SpearFishing::genericActionHandler)
        .Required()
        .Field("woodenSpear", &SpearFishing::woodenSpear)
        .Field("huntingSpear", &SpearFishing::huntingSpear)
        .Field("fishingRod", &SpearFishing::fishingRod)
        .Field("bait", &SpearFishing::bait)
        .Field("energy", &SpearFishing::energy)
        .Field("catchSmallFish", &SpearFishing::catchSmallFish)
        .Field("catchBigFish", &SpearFishing::catchBigFish)
        .Field("catchEel", &SpearFishing::catchEel)
        .Field("gametime", &SpearFishing::gametime)
        .Field("oddsOfSuccessWithFishingRod", &SpearFishing::oddsOfSuccessWithFishingRod)
        .Field("oddsOfSuccessWithSpearFish", &SpearFishing::oddsOfSuccessWithSpearFish)
        .Field("oddsOfFishDisappearingOnFailure", &SpearFishing::oddsOfFishDisappearingOnFailure)
        .Field("oddsOfLosingBaitOnFailure", &SpearFishing::oddsOfLosingBaitOnFailure)
        .Field("oddsOfBreakingSpear", &SpearFishing::oddsOfBreakingSpear)
        .Field("cheering", &SpearFishing::cheering)
        .Field("splashClip", &SpearFishing::splashClip)
        .Field("subtleSplashClip", &SpearFishing::subtleSplashClip)
        .Method("TryFishingRod", &SpearFishing::TryFishingRod)
        .Method("SpearFish", &SpearFishing::SpearFish)
        .Raises("CaughtFish");
}

bool SpearFishing::IsNight() const {
    return gametime && gametime->IsNight();
}

bool SpearFishing::FishAvailable() const {
    return catchSmallFish.GetIsAvailable() || catchBigFish.GetIsAvailable() ||
           catchEel.GetIsAvailable();
}

std::string SpearFishing::GetInfoAboutFishInTheArea() const {
    // Empty at night, so notices that append this text give away nothing about the fish in the
    // dark.
    if (IsNight()) {
        return "";
    }
    if (catchBigFish.GetIsAvailable()) {
        return "有一条很大的鱼在那里游泳。";
    }
    if (catchSmallFish.GetIsAvailable()) {
        return "附近有几条小鱼在游泳。";
    }
    return "我在这里没有看到任何鱼。";
}

std::string SpearFishing::GetRandomCheeringText() {
    // Must come before the draw: an empty list has no valid index.
    if (cheering.empty()) {
        return "";
    }
    return cheering[static_cast<size_t>(Rng().Range(0, static_cast<int>(cheering.size())))];
}

// Falls through to the small fish without checking it, so callers first make sure that
// FishAvailable() holds. Returns the member itself, not a copy, because CatchWord tells the kinds
// apart by address.
const CatchMultipleRemaining& SpearFishing::BestCatch() const {
    if (catchBigFish.GetIsAvailable()) {
        return catchBigFish;
    }
    if (catchEel.GetIsAvailable()) {
        return catchEel;
    }
    return catchSmallFish;
}

std::string SpearFishing::CatchWord(const CatchMultipleRemaining& caught) const {
    if (&caught == &catchBigFish) {
        return UpperCase("大鱼");
    }
    if (&caught == &catchEel) {
        return UpperCase("鳗鱼");
    }
    return UpperCase("小鱼");
}

// Delays the splash by a random half to two seconds.
void SpearFishing::PlayLater(const Engine::SoundRef& clip) {
    genericActionHandler->PlayClipAfterSeconds(clip, Rng().Range(0.5f, 2.0f));
}

// Gear is checked before fish, so a player without a rod or bait is told that first. There is no
// check for night, as the rod works in the dark.
void SpearFishing::TryFishingRod() {
    if (!Has(fishingRod)) {
        genericActionHandler->ShowNotification("我需要鱼竿。 " + GetInfoAboutFishInTheArea());
        return;
    }
    if (!Has(bait)) {
        genericActionHandler->ShowNotification("我需要鱼饵钓鱼. " + GetInfoAboutFishInTheArea());
        return;
    }
    if (!FishAvailable()) {
        genericActionHandler->ShowNotification("看起来所有的鱼都不见了. ");
        return;
    }
    // The draw is 1 to 99. With odds of 40, rolls of 1 to 40 catch a fish and 41 to 99 fail.
    const int roll = Rng().Range(1, 100);
    Logger().Info("fishing with a rod, rolled " + std::to_string(roll), &Object());
    if (roll > oddsOfSuccessWithFishingRod) {
        PlayLater(subtleSplashClip);
        std::string result;
        // A second draw, made only on failure: with odds of 30, a roll of 31 to 99 keeps the bait
        // and 1 to 30 loses one.
        if (Rng().Range(1, 100) > oddsOfLosingBaitOnFailure) {
            result = "这次运气不好。我还有 " + std::to_string(Count(bait)) + " 左侧诱饵";
        } else {
            bait->ReduceRemainingCountByOne();
            result = "运气不好，我的饵丢了。我现在有了 " + std::to_string(Count(bait)) + " 诱饵";
        }
        genericActionHandler->ShowActionUI("钓鱼...", result, ROD_MINUTES);
        return;
    }
    // Chosen once and kept: after Catch() takes the last big fish, asking BestCatch() again could
    // name another kind.
    const CatchMultipleRemaining& caught = BestCatch();
    caught.Catch();
    // A catch always costs one bait. It is taken before the text is built, so the message gives
    // what is left.
    bait->ReduceRemainingCountByOne();
    const std::string baitLeft = Has(bait)
                                     ? "! 我还有 " + std::to_string(Count(bait)) + " 左侧诱饵."
                                     : "! 我没有更多的诱饵了.";
    genericActionHandler->ShowActionUI(
        "钓鱼...", GetRandomCheeringText() + " 我抓到一个 " + CatchWord(caught) + baitLeft,
        ROD_MINUTES);
    PlayLater(subtleSplashClip);
    Bus().Raise("CaughtFish");
}

void SpearFishing::SpearFish() {
    if (!FishAvailable()) {
        genericActionHandler->ShowNotification("这附近没有鱼。");
        return;
    }
    // Night is tested after the fish but before the spear, so in the dark the player hears about
    // the light and not about missing gear.
    if (IsNight()) {
        genericActionHandler->ShowFailScreen("在这黑暗中看不到任何鱼。");
        return;
    }
    if (!Has(woodenSpear)) {
        genericActionHandler->ShowNotification("我需要木制矛钓鱼。 " + GetInfoAboutFishInTheArea());
        return;
    }
    const int roll = Rng().Range(1, 100);
    Logger().Info("spear fishing, rolled " + std::to_string(roll), &Object());
    if (roll > oddsOfSuccessWithSpearFish) {
        PlayLater(splashClip);
        std::string result = "这次运气不好. ";
        // Needs the miss first: with odds of 20 and 30 that is 79 in 99 times 30 in 99, so about
        // 24 in 100 attempts scare fish.
        if (Rng().Range(1, 100) <= oddsOfFishDisappearingOnFailure) {
            // The splash scares every kind; a kind already gone stays at none.
            catchSmallFish.ReduceAvailabilityByOne();
            catchBigFish.ReduceAvailabilityByOne();
            catchEel.ReduceAvailabilityByOne();
            // Asked after the reductions, so the text tells whether any fish remain.
            result = FishAvailable() ? "这次运气不好，我好像把一些鱼吓跑了."
                                     : "进展不太顺利。看来我把所有的鱼都吓跑了.";
        }
        genericActionHandler->ShowActionUI("长矛捕鱼...", result, SPEAR_MINUTES);
        return;
    }
    const CatchMultipleRemaining& caught = BestCatch();
    // Compares addresses, so caught has to stay a reference; a copy would never match the eel.
    const std::string extra = &caught == &catchEel ? "哇，这是个大问题" : "";
    caught.Catch();
    PlayLater(splashClip);
    genericActionHandler->ShowActionUI(
        "长矛捕鱼...", GetRandomCheeringText() + " 我抓到一个 " + CatchWord(caught) + "! " + extra,
        SPEAR_MINUTES);
    Bus().Raise("CaughtFish");
}

}  // namespace TarnwickGame
