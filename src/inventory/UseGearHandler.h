#pragma once
// What using an item does. Each usable item raises its own use event; this answers them: bandages
// and dry moss restore condition, a heat pack warms the survivor up at once, duct tape mends a
// torn trash bag or a cracked bottle, a piece of wood is shaved into tinder, tablets make a
// bottle of unsafe water safe. A use that cannot work says why on the notification box and
// changes nothing.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;
class ShaveWoodHandler;

class UseGearHandler : public Engine::Component {
public:
    static constexpr int PURIFYING_MINUTES = 30;

    GenericActionHandler* genericActionHandler = nullptr;
    MultipleRemaining* survivorCondition = nullptr;
    MultipleRemaining* bandages = nullptr;
    MultipleRemaining* drymoss = nullptr;
    MultipleRemaining* ducttape = nullptr;
    MultipleRemaining* brokenTrashBag = nullptr;
    MultipleRemaining* trashBag = nullptr;
    MultipleRemaining* emptyBottle = nullptr;
    MultipleRemaining* brokenBottle = nullptr;
    MultipleRemaining* safeWaterBottle = nullptr;
    MultipleRemaining* unsafeWaterBottle = nullptr;
    MultipleRemaining* waterPurificationTablets = nullptr;
    MultipleRemaining* heatpack = nullptr;
    MultipleRemaining* bodyheat = nullptr;
    Engine::SoundRef applyBandagesClip;
    ShaveWoodHandler* shaveWoodHandler = nullptr;

    static void Reflect(Engine::TypeInfo<UseGearHandler>& type);

protected:
    void Awake() override;

private:
    void OnUseBandages();
    void OnUseDrymoss();
    void OnUseHeatPack();
    void OnUseShaveWood();
    void OnUseDuctTapeToFixBrokenTrashBag();
    void OnUseDuctTapeToFixBrokenBottle();
    void OnUseWaterPurificationTablets();

    GenericActionHandler& Screen() const;
    MultipleRemaining& Counter(MultipleRemaining* counter, const char* setting) const;
    void ShowDone(const char* title, const char* result, int minutes);
};

}  // namespace TarnwickGame
