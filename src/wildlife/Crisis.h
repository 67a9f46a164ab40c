#pragma once
// A crisis as the designer writes it down: what the survivor must hold, what it costs and what
// it gives. Kept as data for the scenes; no rule of the game reads it yet.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class Crisis : public Engine::Component {
public:
    std::string crisisText = "Something bad happened...";
    MultipleRemaining* mustHaveA = nullptr;
    int atLeastA = 1;
    MultipleRemaining* mustHaveB = nullptr;
    int atLeastB = 1;
    MultipleRemaining* loseSomething = nullptr;
    int loseAmount = 0;
    MultipleRemaining* gainSomething = nullptr;
    int gainAmount = 0;

    static void Reflect(Engine::TypeInfo<Crisis>& type) {
        type.Field("crisisText", &Crisis::crisisText)
            .Field("mustHaveA", &Crisis::mustHaveA)
            .Field("atLeastA", &Crisis::atLeastA)
            .Field("mustHaveB", &Crisis::mustHaveB)
            .Field("atLeastB", &Crisis::atLeastB)
            .Field("loseSomething", &Crisis::loseSomething)
            .Field("loseAmount", &Crisis::loseAmount)
            .Field("gainSomething", &Crisis::gainSomething)
            .Field("gainAmount", &Crisis::gainAmount);
    }
};

}  // namespace TarnwickGame
