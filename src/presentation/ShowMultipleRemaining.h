#pragma once
// A counter written into the label on this scene object: a prefix, the count and a postfix (its
// singular form for one), or a stand-in text for none; optionally in a warning colour while low.
#include <climits>
#include <string>

#include "core/CounterWatch.h"
#include "engine/Assets.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowMultipleRemaining : public CounterDisplay {
public:
    MultipleRemaining* remaining = nullptr;
    std::string prefixText;
    std::string postfixText;
    std::string postfixTextSingular;
    bool showTextWhenZero = false;
    std::string textToShowWhenZero = "-";
    bool changeColorWhenLowerThan = false;
    int useLowValueWhenLowerThan = 0;
    Engine::Color defaultColor{0.1f, 0.1f, 0.1f, 1};
    Engine::Color lowValueColor{0.8f, 0.2f, 0.15f, 1};

    static void Reflect(Engine::TypeInfo<ShowMultipleRemaining>& type);

    // The label's text for a count.
    std::string TextFor(int count) const;

protected:
    void Awake() override;

private:
    MultipleRemaining* ShownCounter() const override { return remaining; }
    void Show() override;

    Engine::Text* label = nullptr;
    int shownCount = INT_MIN;
};

}  // namespace TarnwickGame
