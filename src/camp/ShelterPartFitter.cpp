/*
 * Spends one ready-made part to raise the shelter level by a fixed amount, then shows the verdict
 * and raises the same building event as ShelterBuilder. Both refusals come before either counter
 * changes, so a failed attempt costs nothing. Light and energy play no role here.
 */
#include "camp/ShelterPartFitter.h"

#include "camp/ActionScreenLookup.h"
#include "camp/ShelterBuilder.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ShelterPartFitter::Reflect(Engine::TypeInfo<ShelterPartFitter>& type) {
    using F = ShelterPartFitter;
    type.Field("shelterPart", &F::shelterPart)
        .Required()
        .Field("shelterLevel", &F::shelterLevel)
        .Required()
        .Field("genericActionHandler", &F::genericActionHandler)
        .Field("addsToShelter", &F::addsToShelter)
        .Field("fittingTime", &F::fittingTime)
        .Field("fittingTitle", &F::fittingTitle)
        .Field("fittedText", &F::fittedText)
        .Method("Fit", &F::Fit)
        .Raises("StartedBuildingShelterComponent")
        .Raises("UnlockAchievementRaincover");
}

void ShelterPartFitter::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

void ShelterPartFitter::Fit() {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    // The message takes the item's name from the counter, so the same component can serve
    // different parts.
    if (shelterPart->GetRemainingCount() <= 0) {
        screen.ShowNotification("我没有" + shelterPart->GetItemName() + "。可以先在制作里做一个。");
        return;
    }
    // A finished shelter has no place for another part: the part stays in the pack.
    if (shelterLevel->ReachedMaxRemaining()) {
        // The verdict on the present level doubles as the reason for refusing.
        screen.ShowNotification(ShelterBuilder::Verdict(shelterLevel->GetRemainingCount()));
        return;
    }
    shelterPart->ReduceRemainingCountBy(1);
    shelterLevel->IncreaseRemainingCountBy(addsToShelter);
    // Taken after the increase: a level of 80 plus the default 30 gives 110, which raises the
    // achievement event and is shown as 109 %.
    const int level = shelterLevel->GetRemainingCount();
    if (level >= ShelterBuilder::KEEPS_RAIN_OUT && level < ShelterBuilder::CANNOT_BE_IMPROVED) {
        Bus().Raise("UnlockAchievementRaincover");
    }
    screen.ShowForageOrShelterBuildingUI(fittingTitle,
                                         fittedText + " " + ShelterBuilder::Verdict(level) +
                                             "(现在的庇护所质量 " + std::to_string(level - 1) +
                                             " %)",
                                         fittingTime);
    Bus().Raise("StartedBuildingShelterComponent");
}

}  // namespace TarnwickGame
