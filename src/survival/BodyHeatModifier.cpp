/*
 * Each time game minutes pass, this works out a rain toll and a cold toll per minute and either
 * drains the body heat counter by them or warms it, never both in one step. GetRainDamage and
 * GetTemperatureDamage only read the linked counters; OnMinutesPassed calls both before it changes
 * anything.
 */
#include "survival/BodyHeatModifier.h"

namespace TarnwickGame {

void BodyHeatModifier::Reflect(Engine::TypeInfo<BodyHeatModifier>& type) {
    type.Field("gameover", &BodyHeatModifier::gameover);
    type.Field("gametime", &BodyHeatModifier::gametime).Required();
    type.Field("rain", &BodyHeatModifier::rain).Required();
    type.Field("fire", &BodyHeatModifier::fire).Required();
    type.Field("clothingHandler", &BodyHeatModifier::clothingHandler).Required();
    type.Field("bodyheat", &BodyHeatModifier::bodyheat);
    type.Field("shelterLevel", &BodyHeatModifier::shelterLevel).Required();
    type.Field("debugRainDamage", &BodyHeatModifier::debugRainDamage);
    type.Field("debugTemperatureDamage", &BodyHeatModifier::debugTemperatureDamage);
    type.Field("energy", &BodyHeatModifier::energy);
    type.Listens("GameTimeMinutesPassed", &BodyHeatModifier::OnMinutesPassed);
    type.Listens("GameOver", &BodyHeatModifier::OnGameOver);
}

void BodyHeatModifier::Awake() {
    bodyheat = RequireComponent<MultipleRemaining>("MultipleRemaining");
}

// The great shelter is tested first, so a level that passes both tests gets the better figure.
int BodyHeatModifier::GetRainDamage() const {
    if (!IsRaining()) {
        return 0;
    }
    int damage = HasGreatShelter()    ? RAIN_DAMAGE_GREAT_SHELTER
                 : HasProperShelter() ? RAIN_DAMAGE_PROPER_SHELTER
                                      : RAIN_DAMAGE_NO_SHELTER;
    // The savings add up and are not clamped at 0: a proper shelter with poncho and campfire gives
    // 4 - 1 - 4 = -1, which the caller takes as no loss.
    if (HasPoncho()) {
        damage -= RAIN_DAMAGE_PONCHO_SAVES;
    }
    if (HasCampfire()) {
        damage -= RAIN_DAMAGE_CAMPFIRE_SAVES;
    }
    return damage;
}

// A missing clock counts as night. A campfire just cancels the night cold without shelter, 8 - 8 =
// 0.
int BodyHeatModifier::GetTemperatureDamage() const {
    const bool day = IsDay();
    int damage = HasGreatShelter()    ? (day ? COLD_GREAT_SHELTER_DAY : COLD_GREAT_SHELTER_NIGHT)
                 : HasProperShelter() ? (day ? COLD_PROPER_SHELTER_DAY : COLD_PROPER_SHELTER_NIGHT)
                                      : (day ? COLD_NO_SHELTER_DAY : COLD_NO_SHELTER_NIGHT);
    if (HasCampfire()) {
        damage -= COLD_CAMPFIRE_SAVES;
    }
    return damage;
}

void BodyHeatModifier::OnMinutesPassed(int minutes) {
    // Without its own counter or the clock there is no sound figure to apply.
    if (!bodyheat || !gametime) {
        return;
    }
    const int rainDamage = GetRainDamage();
    const int temperatureDamage = GetTemperatureDamage();
    debugRainDamage = rainDamage;
    debugTemperatureDamage = temperatureDamage;
    // Each toll is applied on its own, so a negative one never offsets the other: rain 4 and cold
    // -3 drain 4 a minute, not 1.
    if (rainDamage > 0) {
        bodyheat->ReduceRemainingCountBy(minutes * rainDamage);
    }
    if (temperatureDamage > 0) {
        bodyheat->ReduceRemainingCountBy(minutes * temperatureDamage);
    }
    if (rainDamage <= 0 && temperatureDamage <= 0) {
        const int warmth = !HasCampfire() ? WARMTH_WITHOUT_CAMPFIRE
                           : IsDay()      ? WARMTH_CAMPFIRE_DAY
                                          : WARMTH_CAMPFIRE_NIGHT;
        bodyheat->IncreaseRemainingCountBy(minutes * warmth);
    }
}

}  // namespace TarnwickGame
