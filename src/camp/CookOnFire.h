#pragma once
// Cooking over the burning campfire: the first raw food held of the list becomes its cooked
// counterpart, and the cooking screen takes its quarter of an hour. Cooked food carries no
// parasites, which is the point of the wait.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;

class CookOnFire : public Engine::Component {
public:
    GenericActionHandler* genericActionHandler = nullptr;
    MultipleRemaining* campfire = nullptr;
    // Pairs by position: raw[i] cooks into cooked[i]; the first one held is cooked.
    std::vector<MultipleRemaining*> raw;
    std::vector<MultipleRemaining*> cooked;

    static void Reflect(Engine::TypeInfo<CookOnFire>& type);

    void Cook();
    bool HasSomethingToCook() const;
};

}  // namespace TarnwickGame
