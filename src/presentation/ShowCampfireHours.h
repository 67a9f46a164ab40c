#pragma once
// The campfire's burning time left, in minutes up to an hour and in hours and minutes above.
#include <climits>
#include <string>

#include "core/CounterWatch.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowCampfireHours : public CounterDisplay {
public:
    MultipleRemaining* value = nullptr;  // the counter on this scene object when unset
    Engine::Text* currentValueText = nullptr;

    static void Reflect(Engine::TypeInfo<ShowCampfireHours>& type);

    static std::string TextFor(int minutes);

protected:
    void Awake() override;

private:
    MultipleRemaining* ShownCounter() const override { return value; }
    void Show() override;

    int shownMinutes = INT_MIN;
};

}  // namespace TarnwickGame
