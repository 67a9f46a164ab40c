#pragma once
// The hours of daylight or darkness left, read from the daylight counter on this scene object,
// with the night background shown by night. It follows the counter's changes.
#include <climits>
#include <string>

#include "core/CounterWatch.h"
#include "engine/Assets.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class DisplayDaylightRemainingHours : public CounterDisplay {
public:
    static constexpr int DAY_STARTS_AFTER = 720;

    Engine::Text* currentValueText = nullptr;
    Engine::SceneObject* nightBackgroundGO = nullptr;
    Engine::Color daycolor{0.1f, 0.1f, 0.1f, 1};
    Engine::Color nightcolor{0.95f, 0.95f, 0.95f, 1};

    static void Reflect(Engine::TypeInfo<DisplayDaylightRemainingHours>& type);

    static std::string TextFor(int daylight);

protected:
    void Awake() override;

private:
    MultipleRemaining* ShownCounter() const override { return remaining; }
    void Show() override;

    MultipleRemaining* remaining = nullptr;
    int shownCount = INT_MIN;
};

}  // namespace TarnwickGame
