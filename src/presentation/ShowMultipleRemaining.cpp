/*
 * Turns a counter's value into label text and, if asked, a label colour. Awake finds the label
 * that Show writes to, and Show remembers the last count written so that the text is rebuilt only
 * on a change.
 */
#include "presentation/ShowMultipleRemaining.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ShowMultipleRemaining::Reflect(Engine::TypeInfo<ShowMultipleRemaining>& type) {
    using W = ShowMultipleRemaining;
    type.Field("remaining", &W::remaining)
        .Required()
        .Field("prefixText", &W::prefixText)
        .Field("postfixText", &W::postfixText)
        .Field("postfixTextSingular", &W::postfixTextSingular)
        .Field("showTextWhenZero", &W::showTextWhenZero)
        .Field("textToShowWhenZero", &W::textToShowWhenZero)
        .Field("changeColorWhenLowerThan", &W::changeColorWhenLowerThan)
        .Field("useLowValueWhenLowerThan", &W::useLowValueWhenLowerThan)
        .Field("defaultColor", &W::defaultColor)
        .Field("lowValueColor", &W::lowValueColor);
}

std::string ShowMultipleRemaining::TextFor(int count) const {
    if (showTextWhenZero && count <= 0) {
        return prefixText + textToShowWhenZero;
    }
    return prefixText + std::to_string(count) + (count == 1 ? postfixTextSingular : postfixText);
}

void ShowMultipleRemaining::Awake() {
    label = RequireComponent<Engine::Text>("a Text label");
}

void ShowMultipleRemaining::Show() {
    if (!label || !remaining) {
        return;
    }
    const int count = remaining->GetRemainingCount();
    // The starting INT_MIN differs from ordinary counts, so the first call writes the text.
    if (count != shownCount) {
        shownCount = count;
        label->SetText(TextFor(count));
    }
    // Strictly lower: with a limit of 3, a count of 2 is coloured low and 3 gets the default.
    if (changeColorWhenLowerThan) {
        label->color = count < useLowValueWhenLowerThan ? lowValueColor : defaultColor;
    }
}

}  // namespace TarnwickGame
