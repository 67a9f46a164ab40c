/*
 * Reads three counters each frame and shows at most one of three objects, by fixed priority.
 * Update turns the counts into three flags and applies all of them, so the object shown before is
 * hidden when the choice changes.
 */
#include "presentation/ShowHanddrillHotCoalsOrKnife.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowHanddrillHotCoalsOrKnife::Reflect(Engine::TypeInfo<ShowHanddrillHotCoalsOrKnife>& type) {
    using W = ShowHanddrillHotCoalsOrKnife;
    type.Field("hotcoalsRemaining", &W::hotcoalsRemaining)
        .Required()
        .Field("outdoorknifeRemaining", &W::outdoorknifeRemaining)
        .Required()
        .Field("handdrillRemaining", &W::handdrillRemaining)
        .Required()
        .Field("hotcoalsGo", &W::hotcoalsGo)
        .Field("outdoorknifeGo", &W::outdoorknifeGo)
        .Field("handdrillGo", &W::handdrillGo);
}

void ShowHanddrillHotCoalsOrKnife::Update() {
    if (!hotcoalsRemaining || !outdoorknifeRemaining || !handdrillRemaining) {
        return;
    }
    const bool coals = hotcoalsRemaining->GetRemainingCount() > 0;
    // Each flag rules out the later ones: coals, knife and drill counts of 0, 1 and 4 show only
    // the knife, while 2, 1 and 4 show only the coals.
    const bool knife = !coals && outdoorknifeRemaining->GetRemainingCount() > 0;
    const bool drill = !coals && !knife && handdrillRemaining->GetRemainingCount() > 0;
    SetShown(hotcoalsGo, coals);
    SetShown(outdoorknifeGo, knife);
    SetShown(handdrillGo, drill);
}

}  // namespace TarnwickGame
