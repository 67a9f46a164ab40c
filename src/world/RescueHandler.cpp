/*
 * Decides at each midday event whether a helicopter comes and whether it finds the survivor, then
 * plays the matching scene. CheckForRescue runs the conditions from cheap counters to dice and
 * ends in one of three outcomes, which share BeginFlight for the opening and, when the survivor is
 * missed, EndWithLine for the closing. The attempts counter links the two halves: it limits the
 * checks and also picks the closing sentence.
 */
#include "world/RescueHandler.h"

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "presentation/CutSceneHandler.h"
#include "survival/InclusiveDraw.h"
#include "world/MoveToLocationHandler.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

namespace {

const char* const CALLING_OUT = "嘿，那是一架直升机！嘿！！我在这里！！！";
// The survivor's first shout when the helicopter turns toward them ends on a plain "!".
const char* const CALLING_OUT_FOUND = "嘿，那是一架直升机！嘿！！我在这里！！!";
const char* const SEEN = "嘿！他们发现了我！！";
const char* const NOT_SEEN_WITH_FIRE = "他们没有看到我。。。即使火在燃烧。。。他们没有看到我。 ";
const char* const NOT_SEEN_NO_SIGNAL = "他们没有看到我。。。适当的救援信号将是重要的。";
const char* const NOT_COMING_BACK = "I DON'T THINK THEY ARE COMING BACK TO THIS AREA. ";
const char* const MAYBE_BACK = "MAYBE THEY COME BACK. ";
const char* const WRONG_PLACE =
    "他们没有看到我。。。这个地区不是个好地方。我需要搬到另一个地方救援。";
const char* const CONTINUE = "继续";

// Delays in seconds handed to the cut-scene handler. The continue button comes half a second after
// the last line, 8.5 against 8, so the line is up before the scene can be closed.
constexpr float FIRST_LINE = 1;
constexpr float PAUSE = 5;
constexpr float LAST_LINE = 8;
constexpr float FOUND_SILENCE = 12;
constexpr float FOUND_CLOSES = 13;
constexpr float BUTTON = 8.5f;

}  // namespace

void RescueHandler::Reflect(Engine::TypeInfo<RescueHandler>& type) {
    using H = RescueHandler;
    type.Field("locationHandler", &H::locationHandler)
        .Required()
        .Field("scenarioHandler", &H::scenarioHandler)
        .Required()
        .Field("helicopterRescueAttemptsDoneInThisLocation",
               &H::helicopterRescueAttemptsDoneInThisLocation)
        .Required()
        .Field("helicopterFliesByClip", &H::helicopterFliesByClip)
        .Field("helicopterArrivesClip", &H::helicopterArrivesClip)
        .Field("cutsceneHandler", &H::cutsceneHandler)
        .Required()
        .Field("difficulty", &H::difficulty)
        .Required()
        .Field("daysSurvived", &H::daysSurvived)
        .Required()
        .Field("milesWalked", &H::milesWalked)
        .Required()
        .Field("fire", &H::fire)
        .Required()
        .Field("maxRescueAttemptsPerLocation", &H::maxRescueAttemptsPerLocation)
        .Field("playerGotNotifiedAboutBadArea", &H::playerGotNotifiedAboutBadArea)
        .Method("CheckForRescue", &H::CheckForRescue)
        .Listens("AboutMidDayBegins", &H::CheckForRescue)
        .Raises("EventSurvivedGameByHelicopterRescue", Engine::RaiseMode::ListenerOptional);
}

// The source is optional; without one the scenes play silently.
void RescueHandler::Awake() {
    source = GetComponent<Engine::AudioSource>();
}

// With no current scenario the minimum is 0 and only the drawn days count. Because the extra days
// are drawn anew, the threshold moves between checks: with a minimum of 5 at survivor level, one
// check may ask for 5 days and the next for 10.
int RescueHandler::GetDaysMustPassBeforeRescueArrives() {
    const Scenario* scenario = scenarioHandler->GetCurrentScenario();
    int days = scenario ? scenario->rescueMinimumDays : 0;
    switch (difficulty->GetCurrentDifficulty()) {
        case GameDifficulty::DIFFICULTY_LEVEL_CAMPER:
            days += InclusiveDraw(Rng(), 0, 1);
            break;
        case GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR:
            days += InclusiveDraw(Rng(), 0, 5);
            break;
        case GameDifficulty::DIFFICULTY_LEVEL_EXTREME:
            days += InclusiveDraw(Rng(), 0, 10);
            break;
        // Any other level adds no days and draws nothing.
        default:
            break;
    }
    return days;
}

// Walking exactly the limit is still close enough. With no scenario the limit is 0, so a single
// mile rules a rescue out.
bool RescueHandler::GetHasWalkedTooFar() const {
    const Scenario* scenario = scenarioHandler->GetCurrentScenario();
    const int limit = scenario ? scenario->rescueCanArriveIfMilesWalkedLowerThan : 0;
    return milesWalked->GetRemainingCount() > limit;
}

bool RescueHandler::FireIsBurning() const {
    return fire->GetRemainingCount() > fire->lowValue;
}

// With the default maximum of 2, counts 0 and 1 leave an attempt and 2 ends them.
bool RescueHandler::FlightsUsedUp() const {
    return helicopterRescueAttemptsDoneInThisLocation->GetRemainingCount() >=
           maxRescueAttemptsPerLocation;
}

int RescueHandler::FoundBelow() const {
    switch (difficulty->GetCurrentDifficulty()) {
        case GameDifficulty::DIFFICULTY_LEVEL_CAMPER:
            // A limit of 100 lies above every possible draw, so at this level a flight over a
            // burning fire at a fit place always succeeds.
            return FOUND_BELOW_PREPARED;
        case GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR:
            return FOUND_BELOW_SURVIVOR;
        default:
            return FOUND_BELOW_OTHERWISE;
    }
}

void RescueHandler::CheckForRescue() {
    Logger().Info("checking for rescue!", &Object());
    // The days are drawn first and at every check, so the dice run the same whatever else holds.
    if (daysSurvived->GetRemainingCount() < GetDaysMustPassBeforeRescueArrives() ||
        GetHasWalkedTooFar() || !locationHandler->HasCurrentLocation() || FlightsUsedUp()) {
        return;
    }
    // Counted before the dice, so a midday when no helicopter comes uses up an attempt as well. It
    // also means RescueFails sees the current attempt as already spent.
    helicopterRescueAttemptsDoneInThisLocation->IncreaseRemainingCountBy(1);
    // Half the draws end here. At survivor level that leaves about 50% times 33%, or 16.5%, for
    // one attempt made with a fire at a fit place.
    if (Rng().Range(0, 100) >= HELICOPTER_COMES_BELOW) {
        return;
    }
    // The place is judged before the fire, so at a bad place the survivor hears about the place
    // even when no fire burns.
    if (!locationHandler->GetCurrentLocation()->GetIsPossibleRescueLocation()) {
        // Told once per loading of the game; later flights over a bad place pass unseen.
        if (!playerGotNotifiedAboutBadArea) {
            playerGotNotifiedAboutBadArea = true;
            RescueFailsNotGoodRescueLocation();
        }
        return;
    }
    if (!FireIsBurning()) {
        RescueFails();
        return;
    }
    // Drawn only once place and fire both hold.
    if (Rng().Range(0, 100) < FoundBelow()) {
        RescueSucceeds();
    } else {
        RescueFails();
    }
}

// Shared opening of every scene. BeginCutscene goes first so the lines are queued on a scene that
// has begun, and the empty line at 5 seconds clears the shout before the closing line.
void RescueHandler::BeginFlight(const Engine::SoundRef& clip, bool loop,
                                const std::string& firstLine) {
    cutsceneHandler->BeginCutscene();
    if (source) {
        source->clip = clip;
        source->loop = loop;
        source->Play();
    }
    cutsceneHandler->AddDialogueAfterSeconds(firstLine, FIRST_LINE);
    cutsceneHandler->AddDialogueAfterSeconds("", PAUSE);
}

void RescueHandler::EndWithLine(const std::string& line) {
    cutsceneHandler->AddDialogueAfterSeconds(line, LAST_LINE);
    cutsceneHandler->EndCutsceneAfterDelay(CONTINUE, BUTTON);
}

// Ends without a button, so the player cannot dismiss the scene; the victory event is scheduled
// through the cut-scene handler rather than raised here.
void RescueHandler::RescueSucceeds() {
    BeginFlight(helicopterArrivesClip, true, CALLING_OUT_FOUND);
    cutsceneHandler->AddDialogueAfterSeconds(SEEN, LAST_LINE);
    cutsceneHandler->AddDialogueAfterSeconds("", FOUND_SILENCE);
    cutsceneHandler->EndCutsceneWithoutShowingButtonAfterDelay(FOUND_CLOSES);
    cutsceneHandler->SendEventAfterSeconds("EventSurvivedGameByHelicopterRescue",
                                           VICTORY_AFTER_SECONDS);
    Logger().Info("victory!", &Object());
}

void RescueHandler::RescueFails() {
    BeginFlight(helicopterFliesByClip, false, CALLING_OUT);
    // The fire is read again to tell the two reasons for failing apart: no signal at all, or a
    // signal that went unseen.
    const std::string fireSentence = FireIsBurning() ? NOT_SEEN_WITH_FIRE : NOT_SEEN_NO_SIGNAL;
    // On the second of two attempts the counter already stands at 2, so the text says they will
    // not return; on the first it leaves hope.
    EndWithLine(fireSentence + (FlightsUsedUp() ? NOT_COMING_BACK : MAYBE_BACK));
}

// Says nothing about further flights, since only moving elsewhere helps.
void RescueHandler::RescueFailsNotGoodRescueLocation() {
    BeginFlight(helicopterFliesByClip, false, CALLING_OUT);
    EndWithLine(WRONG_PLACE);
}

}  // namespace TarnwickGame
