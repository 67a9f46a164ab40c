/*
 * Runs one search of the current location and hands the result text, a sound and the time spent to
 * the action handler's progress display. Explore checks in turn for used-up attempts, failure in
 * the dark and a place with nothing to find; the first that applies ends the call. Otherwise it
 * takes one attempt and draws the finds.
 */
#include "world/ExploreHandler.h"

#include "actions/GenericActionHandler.h"
#include "core/GameTimeTicks.h"
#include "core/LightsourceHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "presentation/TextHighlighter.h"
#include "survival/InclusiveDraw.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

namespace {

const char* const TITLE = "探索该地区";
const char* const EXPLORED_COMPLETELY = "我已经完全探索了这个地区。 ";

std::string Named(const MultipleRemaining& item) {
    return TextHighlighter::GetHighlighted(UpperCase(item.GetItemName()));
}

}  // namespace

void ExploreHandler::Reflect(Engine::TypeInfo<ExploreHandler>& type) {
    using H = ExploreHandler;
    type.Field("moveToLocationHandler", &H::moveToLocationHandler)
        .Required()
        .Field("exploreAttemptsRemaining", &H::exploreAttemptsRemaining)
        .Required()
        .Field("genericActionHandler", &H::genericActionHandler)
        .Required()
        .Field("exploreAudioClip", &H::exploreAudioClip)
        .Required()
        .Field("animalsToFish", &H::animalsToFish)
        .Field("animalsToHunt", &H::animalsToHunt)
        .Field("lightsources", &H::lightsources)
        .Required()
        .Field("gametime", &H::gametime)
        .Required()
        .Field("energy", &H::energy)
        .Required()
        .Method("Explore", &H::Explore)
        .Raises("StartedExploringTheArea");
}

std::string ExploreHandler::GetExploredCompletely() const {
    return exploreAttemptsRemaining->GetRemainingCount() <= 0 ? EXPLORED_COMPLETELY : "";
}

const Engine::SoundRef& ExploreHandler::PickClip() {
    // The upper bound is left out of the draw, so the size itself is the right limit; the list
    // must hold at least one clip.
    return exploreAudioClip[Rng().Range(0, static_cast<int>(exploreAudioClip.size()))];
}

void ExploreHandler::Show(const std::string& result, const Engine::SoundRef& clip) {
    genericActionHandler->showProgressBarContainer(TITLE + GetExhausted(), result,
                                                   EXPLORING_MINUTES, clip, true);
}

void ExploreHandler::Explore() {
    if (exploreAttemptsRemaining->GetRemainingCount() <= 0) {
        genericActionHandler->ShowFailScreen(EXPLORED_COMPLETELY);
        return;
    }
    // Raised before the outcome is known, so a search that fails in the dark announces itself too,
    // while one refused for lack of attempts does not.
    Bus().Raise("StartedExploringTheArea");
    const Engine::SoundRef& clip = PickClip();
    // The draw is made only in total darkness without a light; 75 of its 99 values fail, about 76
    // in 100.
    if (gametime->IsTotalDarkness() && !lightsources->HasLightsource() &&
        InclusiveDraw(Rng(), 1, 99) <= DARKNESS_FAILS_UP_TO) {
        // The hour is spent but the attempt is kept: nothing of the place was seen.
        Show("在这样的黑暗中，我找不到任何有用的东西。", clip);
        return;
    }
    ScenarioLocation* location = moveToLocationHandler->GetCurrentLocation();
    if (!location || !location->CanFindResourcesWhenForaging()) {
        Show(GetExploredCompletely() + " 我找不到任何有用的东西。", clip);
        // One search of a place without finds uses up all its attempts, so the next call stops at
        // the first check.
        exploreAttemptsRemaining->SetRemainingCountTo(0);
        return;
    }
    // Taken before the result text is built, so that the last attempt, going from 1 to 0, already
    // shows the explored-completely notice.
    exploreAttemptsRemaining->ReduceRemainingCountBy(1);
    MultipleRemaining* first = location->FindResourcesWhenForaging();
    std::string extra;
    if (energy->IsNotLow() && gametime->IsDay() &&
        InclusiveDraw(Rng(), 1, 99) <= SECOND_FIND_UP_TO) {
        // A second find costs no further attempt, and a null result simply leaves the text without
        // it.
        if (MultipleRemaining* second = location->FindResourcesWhenForaging()) {
            extra = " 和 " + Named(*second);
        }
    }
    const std::string found = first ? Named(*first) : std::string();
    Show(GetExploredCompletely() + "我找到了 " + found + extra + ".", clip);
}

}  // namespace TarnwickGame
