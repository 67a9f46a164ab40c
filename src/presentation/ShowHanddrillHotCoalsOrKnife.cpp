#include "presentation/ShowHanddrillHotCoalsOrKnife.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowHanddrillHotCoalsOrKnife::Reflect(Engine::TypeInfo<ShowHanddrillHotCoalsOrKnife>& type) {
    using W = ShowHanddrillHotCoalsOrKnife;
    type.Field("hotcoalsRemaining", &W::hotcoalsRemaining)
        .Field("outdoorknifeRemaining", &W::outdoorknifeRemaining)
        .Field("handdrillRemaining", &W::handdrillRemaining)
        .Field("hotcoalsGo", &W::hotcoalsGo)
        .Field("outdoorknifeGo", &W::outdoorknifeGo)
        .Field("handdrillGo", &W::handdrillGo);
}

void ShowHanddrillHotCoalsOrKnife::Awake() {
    if (!hotcoalsRemaining) {
        LogMissing("hotcoalsRemaining");
    }
    if (!outdoorknifeRemaining) {
        LogMissing("outdoorknifeRemaining");
    }
    if (!handdrillRemaining) {
        LogMissing("handdrillRemaining");
    }
}

void ShowHanddrillHotCoalsOrKnife::Update() {
    if (!hotcoalsRemaining || !outdoorknifeRemaining || !handdrillRemaining) {
        return;
    }
    const bool coals = hotcoalsRemaining->GetRemainingCount() > 0;
    const bool knife = !coals && outdoorknifeRemaining->GetRemainingCount() > 0;
    const bool drill = !coals && !knife && handdrillRemaining->GetRemainingCount() > 0;
    SetShown(hotcoalsGo, coals);
    SetShown(outdoorknifeGo, knife);
    SetShown(handdrillGo, drill);
}

}  // namespace TarnwickGame
