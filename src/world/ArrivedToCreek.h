#pragma once
// Adds to its counter when the survivor reaches a creek (a location's arrival event).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class ArrivedToCreek : public Engine::Component {
public:
    int increaseRemainingBy = 1;
    int increaseRemainingByMax = 1;

    static void Reflect(Engine::TypeInfo<ArrivedToCreek>& type);

protected:
    void Awake() override;

private:
    void OnArrivedToCreek();

    MultipleRemaining* remaining = nullptr;
};

}  // namespace TarnwickGame
