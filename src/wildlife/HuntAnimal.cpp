/*
 * Holds the state of the one animal met and turns it into attack rolls, products and phrases.
 * GenerateBehavior must run before that state is read, since the initial distance of -1 fits no
 * phrase; from then on condition and distanceToPlayer decide most answers. Kill and Harvest hand
 * out the products, the track methods pass on to TrackAnimal, and the counter of animals is
 * reached through Remaining. WillAttackHuman and GetHasBloodTrace draw random numbers, so asking
 * twice can give two answers.
 */
#include "wildlife/HuntAnimal.h"

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "inventory/CanBeDisassembled.h"
#include "presentation/TextHighlighter.h"
#include "wildlife/TrackAnimal.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

void HuntAnimal::Reflect(Engine::TypeInfo<HuntAnimal>& type) {
    type.Field("animalAttackDamage", &HuntAnimal::animalAttackDamage)
        .Field("oddsToHitAtCloseDistance", &HuntAnimal::oddsToHitAtCloseDistance)
        .Field("oddsToHitAtRangedDistance", &HuntAnimal::oddsToHitAtRangedDistance)
        .Field("animalSizeClass", &HuntAnimal::animalSizeClass)
        .Field("broadcastTrackingEvent", &HuntAnimal::broadcastTrackingEvent)
        .Field("broadcastKillEvent", &HuntAnimal::broadcastKillEvent)
        .Field("foundTracksEventName", &HuntAnimal::foundTracksEventName)
        .Field("killedAnimalEventName", &HuntAnimal::killedAnimalEventName)
        .Field("isBaby", &HuntAnimal::isBaby)
        .Field("produceAfterKill", &HuntAnimal::produceAfterKill)
        .Required()
        .Field("produceWhenHarvestingRottenAnimal", &HuntAnimal::produceWhenHarvestingRottenAnimal)
        .Required()
        .Field("willingnessToAttackHuman", &HuntAnimal::willingnessToAttackHuman)
        .Field("woundEventName", &HuntAnimal::woundEventName)
        .Field("animalPictureGO", &HuntAnimal::animalPictureGO)
        .Field("callClip", &HuntAnimal::callClip)
        .Field("condition", &HuntAnimal::condition)
        .Field("motive", &HuntAnimal::motive)
        .Field("distanceToPlayer", &HuntAnimal::distanceToPlayer)
        .Field("isMoving", &HuntAnimal::isMoving)
        .Method("GenerateBehavior", &HuntAnimal::GenerateBehavior)
        .Method("IncreaseRemainingBy", &HuntAnimal::IncreaseRemainingBy)
        .Method("ReduceTracks", &HuntAnimal::ReduceTracks)
        .Raises("HarvestedAnimal")
        .RaisesNamedBy("foundTracksEventName", Engine::RaiseMode::ListenerOptional,
                       "broadcastTrackingEvent");
}

void HuntAnimal::Awake() {
    animalsRemaining = GetComponent<MultipleRemaining>();
    trackAnimal = GetComponent<TrackAnimal>();
    if (!animalsRemaining) {
        LogMissing("the counter of animals present");
    }
    // Only logged: the methods that use trackAnimal test it for null, so an animal without one
    // simply shows no track.
    if (!trackAnimal) {
        Logger().Error("track animal cannot be null: " + Name(), &Object());
    }
    // -1 is what these figures hold until one is set for the kind; the warning leaves it in place.
    if (animalSizeClass == -1) {
        Logger().Warning(Name() + " / sizeclass should not be -1", &Object());
    }
    if (animalAttackDamage == -1) {
        Logger().Warning(Name() + " / animalAttackDamage should not be -1", &Object());
    }
}

MultipleRemaining* HuntAnimal::Remaining() const {
    // Populating may add tracks before this object has first been active.
    return animalsRemaining ? animalsRemaining : GetComponent<MultipleRemaining>();
}

void HuntAnimal::GenerateBehavior() {
    // Every draw is made whatever the kind, so that one hunt draws as many numbers as another.
    const int drawnAge = Rng().Range(AGE_YOUNG, AGE_OLD + 1);
    age = isBaby ? AGE_BABY : drawnAge;
    motive = Rng().Range(MOTIVE_AFRAID_WANTS_TO_ESCAPE, MOTIVE_WANTS_TO_MATE + 1);
    condition = CONDITION_HEALTHY;
    // One animal in four gets a draw over the five conditions, -3 to 1, and that can come out
    // healthy again. This makes 75 + 5 = 80 in 100 healthy and 5 in 100 for each of the other
    // four.
    if (Rng().Range(0, 100) < 25) {
        condition = Rng().Range(CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING, CONDITION_HEALTHY + 1);
    }
    // Death overrides the motive drawn above and stops movement; a crippled or dying animal still
    // counts as moving.
    const bool dead = condition == CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING ||
                      condition == CONDITION_DIED_TODAY;
    if (dead) {
        motive = MOTIVE_REST_IN_PEACE;
    }
    isMoving = !dead;
    distanceToPlayer = Rng().Range(DISTANCE_CLOSE, DISTANCE_FAR_AWAY + 1);
}

void HuntAnimal::ReduceDistanceToPlayer() {
    const std::string before = GetDistanceToPlayer();
    const int was = distanceToPlayer;
    // Close is the floor: 2 becomes 1, 1 becomes 0, and 0 stays.
    if (distanceToPlayer > DISTANCE_CLOSE) {
        --distanceToPlayer;
    }
    Logger().Info("reducing distance... was: " + before + "and number:" + std::to_string(was) +
                      "...is now: " + GetDistanceToPlayer() +
                      "and number:" + std::to_string(distanceToPlayer),
                  &Object());
}

// False until Awake has set trackAnimal; unlike the counter, it is not looked up on demand.
bool HuntAnimal::LeavesTrack() const {
    return trackAnimal && trackAnimal->GetHasTrack();
}

// Only a healthy animal attacks. Willingness is a percentage: 30 wins on draws 0 to 29, and the
// default of -1 never wins. A healthy animal is rolled for again on each call, so keep the answer
// if it is needed twice.
bool HuntAnimal::WillAttackHuman() {
    if (!IsHealthy()) {
        return false;
    }
    return Rng().Range(0, 100) < willingnessToAttackHuman;
}

bool HuntAnimal::GetHasBloodTrace() {
    if (IsFarAway()) {
        return false;
    }
    // Draws 81 to 99 hide the trace, so 19 in 100 bleeding animals seem to leave none. The draw
    // comes before the look at the condition and is spent on a healthy animal too.
    if (Rng().Range(0, 100) > 80) {
        return false;
    }
    return condition == CONDITION_CRIPPLED_MOVEMENT || condition == CONDITION_ALMOST_DEAD ||
           condition == CONDITION_DIED_TODAY;
}

// Condition is not touched here; PlayerAttackProducesFatalWound is what marks the animal dead.
// Both lookups are checked before anything is given, so a kill that throws here has handed out
// nothing.
void HuntAnimal::Kill() {
    if (!produceAfterKill) {
        throw Engine::Error(Name() + " has nothing to produce after a kill");
    }
    auto* carcass = produceAfterKill->GetComponent<CanBeDisassembled>();
    if (!carcass) {
        throw Engine::Error(Name() + ": the carcass " + produceAfterKill->Name() +
                            " cannot be taken apart");
    }
    Logger().Info("producing after kill...: " + produceAfterKill->Name(), &Object());
    carcass->Disassemble();
}

MultipleRemaining* HuntAnimal::GetHarvestProduct() const {
    return IsRotten() ? produceWhenHarvestingRottenAnimal : produceAfterKill;
}

void HuntAnimal::Harvest() {
    MultipleRemaining* product = GetHarvestProduct();
    // Checked before the event, so HarvestedAnimal is not raised for a harvest that has nothing to
    // give.
    if (!product) {
        throw Engine::Error(Name() + " has nothing to give when harvested");
    }
    Bus().Raise("HarvestedAnimal");
    product->IncreaseRemainingCountBy(1);
}

std::string HuntAnimal::GetAnimalName() const {
    const MultipleRemaining* counter = Remaining();
    return UpperCase(counter ? counter->GetItemName() : Object().Name());
}

std::string HuntAnimal::GetAgeString() const {
    switch (age) {
        case AGE_YOUNG:
            return "年轻";
        case AGE_ADULT:
            return "成年";
        case AGE_OLD:
            return "年老";
        default:
            return "";
    }
}

std::string HuntAnimal::GetDistanceToPlayer() const {
    switch (distanceToPlayer) {
        case DISTANCE_CLOSE:
            return "靠近我. ";
        case DISTANCE_THROWING_DISTANCE:
            return "20-30英尺远. ";
        case DISTANCE_FAR_AWAY:
            return "相当遥远. ";
        // Reached with the initial -1, before GenerateBehavior has drawn a distance.
        default:
            Logger().Error("distance to player is not valid:" + std::to_string(distanceToPlayer),
                           &Object());
            return "";
    }
}

std::string HuntAnimal::GetMotiveString() const {
    if (motive == MOTIVE_AFRAID_WANTS_TO_ESCAPE) {
        return "它高昂着头 ";
    }
    if (motive == MOTIVE_AFRAID_PARALYZED) {
        return "看起来很害怕. ";
    }
    // Hostile, mating and dead animals land here too, so the text gives no hint of those motives.
    return " ";
}

std::string HuntAnimal::GetConditionString() const {
    const bool close = distanceToPlayer == DISTANCE_CLOSE;
    switch (condition) {
        case CONDITION_HEALTHY:
            return "看起来 " + TextHighlighter::GetHighlighted("健康") + ". ";
        case CONDITION_CRIPPLED_MOVEMENT:
            return "这个人受伤了。它的运动受阻. ";
        case CONDITION_ALMOST_DEAD:
            // From further off a dying animal and one that died today read almost alike; only
            // close up does the text tell them apart.
            return close ? ".. 它的呼吸很浅。快死了. " : "它只是躺在那里，一动不动. ";
        case CONDITION_DIED_TODAY:
            return close ? "它没有呼吸。它死了. " : "它躺在那里，一动不动. ";
        case CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING:
            if (close) {
                return "哦，伙计... " + TextHighlighter::GetHighlighted("气味很难闻") +
                       ". 这个已经死了一段时间了。有蛆在吃它... ";
            }
            // The smell gives it away at throwing distance; from far away it reads like a fresh
            // carcass.
            return distanceToPlayer == DISTANCE_THROWING_DISTANCE ? "味道很难闻. "
                                                                  : "它躺在那里，一动不动. ";
        default:
            return "";
    }
}

std::string HuntAnimal::GetBloodTraceString() const {
    return "... 和 一个 " + TextHighlighter::GetHighlighted("血迹") + ". ";
}

std::string HuntAnimal::GetAnimalTraceText() const {
    if (condition == CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING) {
        // The smell carries to distances 0 and 1, not to 2. The blood phrase below depends neither
        // on distance nor on the random draw in GetHasBloodTrace.
        return distanceToPlayer < DISTANCE_FAR_AWAY ? "那难闻的气味是什么." : "";
    }
    if (condition == CONDITION_DIED_TODAY || condition == CONDITION_ALMOST_DEAD ||
        condition == CONDITION_CRIPPLED_MOVEMENT) {
        return "一滩 " + TextHighlighter::GetHighlighted("血液") + " 地面上的痕迹";
    }
    return "";
}

std::string HuntAnimal::GetAnimalEscapesText() const {
    return GetAnimalName() + " 消失";
}

void HuntAnimal::UpdateTrack() {
    // Without a track the image is left as it is; HideTrack is the call that takes it away.
    if (trackAnimal && trackAnimal->GetHasTrack()) {
        trackAnimal->ShowAnimalTrackImage();
    }
}

void HuntAnimal::HideTrack() {
    if (trackAnimal) {
        trackAnimal->HideAnimalTrackImage();
    }
}

void HuntAnimal::ShowPicture(bool shown) {
    if (animalPictureGO) {
        animalPictureGO->SetActive(shown);
    }
}

void HuntAnimal::IncreaseRemainingBy(int amount) {
    // Going through Remaining lets this work before Awake has run; with no counter it does
    // nothing.
    if (MultipleRemaining* counter = Remaining()) {
        counter->IncreaseRemainingCountBy(amount);
    }
}

void HuntAnimal::ReduceTracks() {
    if (MultipleRemaining* counter = Remaining()) {
        counter->ReduceRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
