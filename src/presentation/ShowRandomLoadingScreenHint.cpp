/*
 * Picks one hint at random on waking and writes it to a text, once per Awake.
 */
#include "presentation/ShowRandomLoadingScreenHint.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ShowRandomLoadingScreenHint::Reflect(Engine::TypeInfo<ShowRandomLoadingScreenHint>& type) {
    type.Field("hints", &ShowRandomLoadingScreenHint::hints)
        .Field("loadingScreenHint", &ShowRandomLoadingScreenHint::loadingScreenHint)
        .Required();
}

void ShowRandomLoadingScreenHint::Awake() {
    // With no hints there is nothing to index, so the gap is logged and the text stays as it was.
    if (hints.empty()) {
        LogMissing("hints");
        return;
    }
    loadingScreenHint->SetText(hints[Rng().Range(0, static_cast<int>(hints.size()))]);
}

}  // namespace TarnwickGame
