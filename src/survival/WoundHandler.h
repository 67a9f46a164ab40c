#pragma once
// What the survivor's injuries come from: a snake bite (venom), a mauling by a predator or a bear,
// the bruises of a bad hunt. Each changes the stats and tells the player on the message panel.
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

class WoundHandler : public Engine::Component {
public:
    static constexpr int SNAKE_BITE_LOSS_MIN = 25;
    static constexpr int SNAKE_BITE_LOSS_END = 75;  // excluded
    static constexpr int MAULED_LOSS_MIN = 80;
    static constexpr int MAULED_LOSS_END = 100;  // excluded
    static constexpr int BRUISED_LOSS = 1;

    static constexpr const char* SNAKE_BITE_MESSAGE =
        "That snake bit me! That hurt... I don't know if it was poisonous. I'm not feeling so good";
    static constexpr const char* MAULED_MESSAGE =
        "I got seriously INJURED... I'm not sure if I'm going to make it.";
    static constexpr const char* BRUISED_MESSAGE =
        "Hunting didn't go so well... I got some bruises.";

    Engine::Text* encounterText = nullptr;
    Engine::SceneObject* encounterGO = nullptr;
    MultipleRemaining* energy = nullptr;
    MultipleRemaining* legInjury = nullptr;
    MultipleRemaining* ribcageInjury = nullptr;
    MultipleRemaining* snakebiteWound = nullptr;
    MultipleRemaining* survivorCondition = nullptr;

    static void Reflect(Engine::TypeInfo<WoundHandler>& type);

    void ShowWoundMessage(const std::string& msg);

protected:
    void Awake() override;

private:
    void OnGotWoundedBySnake();
    void OnMauled();
    void OnGotHuntingWound();
    bool HasCounters() const {
        return energy && legInjury && ribcageInjury && snakebiteWound && survivorCondition;
    }

    Engine::EventId unlockSnakeBiteId;
};

}  // namespace TarnwickGame
