/*
 * Looks up the label's whole text once, at Awake: "scavenge" becomes "Scavenge", and text without
 * an entry stays as it is.
 */
#include "presentation/TranslateText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void TranslateText::Awake() {
    table = {{"scavenge", "Scavenge"}};
    auto* label = RequireComponent<Engine::Text>("a Text label");
    if (!label) {
        return;
    }
    auto found = table.find(label->GetText());
    if (found != table.end()) {
        label->SetText(found->second);
    }
}

}  // namespace TarnwickGame
