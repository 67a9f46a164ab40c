#pragma once
// A count on this scene object written as a percentage of its maximum (or as the count with a
// postfix), gliding toward the count in steps of a hundred, ten and one.
#include <climits>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;

class DisplayMultipleRemainingPercentage : public Engine::Component {
public:
    Engine::Text* display = nullptr;
    bool showAsPercent = true;
    std::string postText;

    static void Reflect(Engine::TypeInfo<DisplayMultipleRemainingPercentage>& type);

    int DisplayValue() const { return displayValue; }
    static int StepToward(int v, int c);

protected:
    void Awake() override;
    void Update() override;

private:
    MultipleRemaining* remaining = nullptr;
    int displayValue = 0;
    int shownValue = INT_MIN;
    int shownMax = INT_MIN;
};

}  // namespace TarnwickGame
