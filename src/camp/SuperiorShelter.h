#pragma once
// A shelter that needs no building (a wreck to crawl into): while its counter holds one, it keeps
// the survivor's body heat rising every frame and the shelter's quality at a fixed value.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class SuperiorShelter : public Engine::Component {
public:
    bool increaseBodyHeat = true;
    MultipleRemaining* bodyheat = nullptr;
    int shelterQualityValue = 100;
    MultipleRemaining* shelterQuality = nullptr;

    static void Reflect(Engine::TypeInfo<SuperiorShelter>& type);

protected:
    void Update() override;

private:
    MultipleRemaining* own_ = nullptr;
};

}  // namespace TarnwickGame
