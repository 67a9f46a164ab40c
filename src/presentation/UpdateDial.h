#pragma once
// A dial that winds toward a counter in steps of real time (a hundred a second), faster the
// further it is off, and shows the share of the maximum as a fill and a number.
#include <climits>
#include <cstdint>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class UpdateDial : public Engine::Component {
public:
    static constexpr double SECONDS_PER_STEP = 0.01;

    MultipleRemaining* remaining = nullptr;
    Engine::Text* statName = nullptr;
    Engine::Text* statValue = nullptr;
    Engine::Image* statImage = nullptr;
    Engine::Color defaultColor{0.95f, 0.95f, 0.95f, 1};
    Engine::Color lowValueColor{0.8f, 0.25f, 0.2f, 1};
    bool showAsPercent = true;

    static void Reflect(Engine::TypeInfo<UpdateDial>& type);

    int Value() const { return value; }
    static int StepToward(int v, int c);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    int value = 0;
    std::int64_t steppedTick = 0;  // real time in steps when last stepped
    int shownValue = INT_MIN;
    int shownMax = INT_MIN;
};

}  // namespace TarnwickGame
