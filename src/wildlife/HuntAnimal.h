#pragma once
// One kind of animal (a deer, a wild piglet): the figures of the kind (odds to hit, size, what a
// kill gives) and the state of the one animal of this kind met now (age, condition, motive,
// distance), drawn anew for every encounter. Builds the phrases that describe it. The counter on
// the same object is how many of the kind left tracks around the current location.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;
class TrackAnimal;

class HuntAnimal : public Engine::Component {
public:
    static constexpr int AGE_BABY = 1;
    static constexpr int AGE_YOUNG = 2;
    static constexpr int AGE_ADULT = 3;
    static constexpr int AGE_OLD = 4;

    static constexpr int CONDITION_HEALTHY = 1;
    static constexpr int CONDITION_CRIPPLED_MOVEMENT = 0;
    static constexpr int CONDITION_ALMOST_DEAD = -1;
    static constexpr int CONDITION_DIED_TODAY = -2;
    static constexpr int CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING = -3;

    static constexpr int MOTIVE_AFRAID_WANTS_TO_ESCAPE = 1;
    static constexpr int MOTIVE_AFRAID_PARALYZED = 2;
    static constexpr int MOTIVE_HOSTILE_WANTS_TO_ATTACK = 3;
    static constexpr int MOTIVE_WANTS_TO_MATE = 11;
    static constexpr int MOTIVE_REST_IN_PEACE = 999;

    static constexpr int DISTANCE_CLOSE = 0;
    static constexpr int DISTANCE_THROWING_DISTANCE = 1;
    static constexpr int DISTANCE_FAR_AWAY = 2;

    // A wounded or dead animal cannot dodge.
    static constexpr int ALWAYS_HIT = 9999999;

    int animalAttackDamage = -1;
    int oddsToHitAtCloseDistance = 10;
    int oddsToHitAtRangedDistance = 20;
    int animalSizeClass = -1;
    bool broadcastTrackingEvent = false;
    bool broadcastKillEvent = false;
    std::string foundTracksEventName = "foundTracksOf";
    std::string killedAnimalEventName = "killedAnimal";
    bool isBaby = false;
    MultipleRemaining* produceAfterKill = nullptr;
    MultipleRemaining* produceWhenHarvestingRottenAnimal = nullptr;
    int willingnessToAttackHuman = -1;
    // What an attack of this kind does to the survivor: one of the wound events the survivor's
    // wound handler answers (a bear mauls, a piglet only bruises).
    std::string woundEventName = "GotHuntingWound";
    // The picture of the animal on the hunt screen's close page.
    Engine::SceneObject* animalPictureGO = nullptr;
    // Its call, heard as the survivor comes up on it; none leaves the hunt's own movement sound.
    Engine::SoundRef callClip;

    // The animal met now; not saved, drawn again by every hunt.
    int age = AGE_YOUNG;
    int condition = CONDITION_CRIPPLED_MOVEMENT;
    int motive = -1;
    int distanceToPlayer = -1;
    bool isMoving = true;

    static void Reflect(Engine::TypeInfo<HuntAnimal>& type);

    void GenerateBehavior();
    void ReduceDistanceToPlayer();
    void PlayerAttackProducesFatalWound() { condition = CONDITION_DIED_TODAY; }
    void PlayerAttackProducesMajorWound() { condition = CONDITION_ALMOST_DEAD; }

    bool IsHealthy() const { return condition == CONDITION_HEALTHY; }
    bool IsRotten() const { return condition == CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING; }
    bool CanBeHarvested() const { return condition < CONDITION_ALMOST_DEAD; }
    bool CanBeStrikeAttacked() const {
        return condition > CONDITION_DIED_TODAY && distanceToPlayer == DISTANCE_CLOSE;
    }
    bool CanBeRangedAttacked() const {
        return condition > CONDITION_DIED_TODAY && distanceToPlayer <= DISTANCE_THROWING_DISTANCE &&
               distanceToPlayer >= DISTANCE_CLOSE;
    }
    bool CanBeGetCloser() const { return distanceToPlayer != DISTANCE_CLOSE; }
    bool IsAtCloseDistance() const { return distanceToPlayer == DISTANCE_CLOSE; }
    bool IsAtThrowingDistance() const { return distanceToPlayer == DISTANCE_THROWING_DISTANCE; }
    bool IsFarAway() const { return distanceToPlayer == DISTANCE_FAR_AWAY; }
    bool LeavesTrack() const;
    bool HasTrack() const { return LeavesTrack(); }
    bool WillAttackHuman();
    bool GetHasBloodTrace();
    int GetOddsToHitAtCloseDistance() const {
        return IsHealthy() ? oddsToHitAtCloseDistance : ALWAYS_HIT;
    }
    int GetOddsToHitAtRangedDistance() const {
        return IsHealthy() ? oddsToHitAtRangedDistance : ALWAYS_HIT;
    }
    bool IsBaby() const { return isBaby; }
    const std::string& GetWoundEventName() const { return woundEventName; }

    // The carcass's take-apart products, one more each.
    void Kill();
    // Raises "HarvestedAnimal", then one carcass (or the rotten product) more.
    void Harvest();
    // The item that harvesting this animal gives now.
    MultipleRemaining* GetHarvestProduct() const;

    std::string GetAnimalName() const;
    std::string GetAgeString() const;
    std::string GetConditionString() const;
    std::string GetDistanceToPlayer() const;
    std::string GetMotiveString() const;
    std::string GetBloodTraceString() const;
    std::string GetAnimalTraceText() const;
    std::string GetAnimalEscapesText() const;

    void UpdateTrack();
    void HideTrack();
    void ShowPicture(bool shown);

    MultipleRemaining* GetAnimalsRemaining() const { return Remaining(); }
    void IncreaseRemainingBy(int amount);
    void ReduceTracks();

protected:
    void Awake() override;

private:
    MultipleRemaining* Remaining() const;

    TrackAnimal* trackAnimal = nullptr;
    MultipleRemaining* animalsRemaining = nullptr;
};

}  // namespace TarnwickGame
