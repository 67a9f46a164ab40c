#pragma once
// Body heat, minute by minute. Rain and cold each take their toll per minute, by shelter, poncho,
// campfire and daylight; only when neither takes anything does the survivor warm up, quickly by a
// campfire and slowly without one.
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"
#include "survival/ClothingHandler.h"

namespace TarnwickGame {

class BodyHeatModifier : public Engine::Component {
public:
    // A fire count above this is a burning campfire.
    static constexpr int CAMPFIRE_BURNS_ABOVE = 20;

    // Rain damage per minute, by shelter, then what poncho and campfire take off it.
    static constexpr int RAIN_DAMAGE_GREAT_SHELTER = 0;
    static constexpr int RAIN_DAMAGE_PROPER_SHELTER = 4;
    static constexpr int RAIN_DAMAGE_NO_SHELTER = 8;
    static constexpr int RAIN_DAMAGE_PONCHO_SAVES = 1;
    static constexpr int RAIN_DAMAGE_CAMPFIRE_SAVES = 4;

    // Temperature damage per minute, by shelter and daylight, then what a campfire takes off it.
    static constexpr int COLD_GREAT_SHELTER_DAY = -6;
    static constexpr int COLD_GREAT_SHELTER_NIGHT = 2;
    static constexpr int COLD_PROPER_SHELTER_DAY = -3;
    static constexpr int COLD_PROPER_SHELTER_NIGHT = 5;
    static constexpr int COLD_NO_SHELTER_DAY = 0;
    static constexpr int COLD_NO_SHELTER_NIGHT = 8;
    static constexpr int COLD_CAMPFIRE_SAVES = 8;

    // Warmth gained per minute when neither rain nor cold takes any.
    static constexpr int WARMTH_CAMPFIRE_DAY = 100;
    static constexpr int WARMTH_CAMPFIRE_NIGHT = 50;
    static constexpr int WARMTH_WITHOUT_CAMPFIRE = 1;

    bool gameover = false;
    GameTimeTicks* gametime = nullptr;
    MultipleRemaining* rain = nullptr;
    MultipleRemaining* fire = nullptr;
    ClothingHandler* clothingHandler = nullptr;
    MultipleRemaining* shelterLevel = nullptr;
    // The figures of the last step, for inspection only.
    int debugRainDamage = -1;
    int debugTemperatureDamage = -1;
    MultipleRemaining* energy = nullptr;

    static void Reflect(Engine::TypeInfo<BodyHeatModifier>& type);

    bool IsRaining() const { return rain && rain->GetRemainingCount() != 0; }
    bool HasCampfire() const { return fire && fire->GetRemainingCount() > CAMPFIRE_BURNS_ABOVE; }
    bool HasGreatShelter() const { return shelterLevel && shelterLevel->IsHigh(); }
    bool HasProperShelter() const { return shelterLevel && shelterLevel->IsBiggerThanLow(); }
    bool HasPoncho() const { return clothingHandler && clothingHandler->HasPoncho(); }
    int GetRainDamage() const;
    int GetTemperatureDamage() const;

protected:
    void Awake() override;

private:
    void OnMinutesPassed(int minutes);
    void OnGameOver() { gameover = true; }
    bool IsDay() const { return gametime && gametime->IsDay(); }

    MultipleRemaining* bodyheat = nullptr;
};

}  // namespace TarnwickGame
