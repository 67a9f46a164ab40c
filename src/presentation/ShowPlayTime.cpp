/*
 * Polls a counter of seconds found on waking and writes it to a text as minutes. The last seconds
 * value is kept to skip needless writes.
 */
#include "presentation/ShowPlayTime.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ShowPlayTime::Reflect(Engine::TypeInfo<ShowPlayTime>& type) {
    type.Field("playtimeText", &ShowPlayTime::playtimeText)
        .Required()
        .Field("prefix", &ShowPlayTime::prefix);
}

// Puts a space between prefix and number, so 120 seconds read as the prefix, then "2 min".
std::string ShowPlayTime::TextFor(int seconds) const {
    return prefix + " " + std::to_string(WidgetSupport::RoundHalfEvenDiv(seconds, 60)) + " min";
}

void ShowPlayTime::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void ShowPlayTime::Update() {
    if (!remaining || !playtimeText) {
        return;
    }
    const int seconds = remaining->GetRemainingCount();
    // Seconds are compared, not minutes, so a new second rewrites the text even within the same
    // minute.
    if (seconds != shownSeconds) {
        shownSeconds = seconds;
        playtimeText->SetText(TextFor(seconds));
    }
}

}  // namespace TarnwickGame
