/*
 * Resolves one attempt at lighting the campfire. StartFireUsingTool checks for tinder, spends what
 * the attempt costs, and only then rolls against the odds from OddsWithoutTinder plus the tinder
 * ball's bonus. Failure can cost the tool as well; success schedules the first fuel and the tool's
 * own event. The director hears of either outcome, through IncreaseSHTF or ResetSHTF.
 */
#include "camp/CampfireStarterHandler.h"

#include "services/AnalyticsHandler.h"

#include "camp/ActionScreenLookup.h"
#include "camp/CampfireStartFireTool.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "survival/InclusiveDraw.h"
#include "wildlife/AIDirector.h"

namespace TarnwickGame {

namespace {

bool HasSome(const MultipleRemaining* counter) {
    return counter && counter->GetRemainingCount() > 0;
}

// Tool names are shown inside a sentence; only ASCII letters change, Chinese has no case.
std::string LowerCase(std::string text) {
    // In UTF-8 each byte of a Chinese character is 0x80 or above, so going byte by byte cannot
    // damage one.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

void CampfireStarterHandler::Reflect(Engine::TypeInfo<CampfireStarterHandler>& type) {
    using H = CampfireStarterHandler;
    type.Field("energy", &H::energy)
        .Required()
        .Field("breakRequiredGearAudio", &H::breakRequiredGearAudio)
        .Field("genericActionHandler", &H::genericActionHandler)
        .Field("campfire", &H::campfire)
        .Required()
        .Field("survivorCondition", &H::survivorCondition)
        .Required()
        .Field("rain", &H::rain)
        .Required()
        .Field("tinder", &H::tinder)
        .Required()
        .Field("tinderball", &H::tinderball)
        .Required()
        .Field("aiDirector", &H::aiDirector)
        .Required()
        .Field("analytics", &H::analytics)
        .Method("StartFireUsingTool", &H::StartFireUsingTool);
}

void CampfireStarterHandler::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

// The order of the steps matters: rain is taken off before the halving and the rested bonus is
// added after it. A tool with odds of 50, in rain and with low energy, gets (50 - 20) / 2 = 15;
// halving first would give 5. The result is not clamped and may fall below zero.
int CampfireStarterHandler::OddsWithoutTinder(const CampfireStartFireTool& tool) const {
    int odds = tool.oddsOfSuccess;
    if (rain->HasOneOrMoreRemaining()) {
        odds -= RAIN_COSTS_ODDS;
    }
    if (tool.canFailIfNoEnergy && energy->IsLow()) {
        odds /= 2;  // toward zero: -15 becomes -7
    }
    if (energy->IsHigh()) {
        odds += RESTED_GIVES_ODDS;
    }
    return odds;
}

void CampfireStarterHandler::StartFireUsingTool(CampfireStartFireTool* tool) {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    if (!tool || !tool->firestartingtool) {
        throw Engine::Error(Object().Path() + ": lighting the fire needs a tool with its item");
    }
    // Either kind of tinder will do. Leaving here costs nothing, as no counter has been touched
    // yet.
    if (!HasSome(tinder) && !HasSome(tinderball)) {
        screen.ShowFailScreen("我需要火种来点火");
        return;
    }
    if (analytics) {
        try {
            analytics->StartFireUsingTool(tool->firestartingtool->GetItemName());
        } catch (const std::exception& error) {
            // A report that cannot be named leaves the fire to be lit all the same.
            Logger().Error(error.what(), &Object());
        }
    }
    const int minutes = tool->fireStartTakesMinutes;
    // From here on the costs are paid before the dice are rolled, so a failed attempt costs as
    // much as a successful one.
    if (tool->causesInjuries) {
        survivorCondition->ReduceRemainingCountBy(InclusiveDraw(Rng(), 1, 2));
    }
    int odds = OddsWithoutTinder(*tool);
    std::string title = tool->beginActionText;
    // A ball is used up before plain tinder whenever one is held. The check above guarantees that
    // the other branch has tinder to take.
    if (HasSome(tinderball)) {
        tinderball->ReduceRemainingCountBy(1);
        odds += TINDER_BALL_GIVES_ODDS;
        title += " 我用火球.";
    } else {
        tinder->ReduceRemainingCountBy(1);
    }
    if (tool->producesSomething) {
        tool->producesSomething->IncreaseRemainingCountBy(1);
    }
    if (tool->consumesTool) {
        tool->firestartingtool->ReduceRemainingCountBy(1);
    }
    // A roll equal to the odds still succeeds: with odds of 35, 35 lights the fire and 36 fails.
    if (aiDirector->RollD100SmallIsGood() > odds) {
        aiDirector->IncreaseSHTF();
        // Here a high roll spares the tool: with oddsOfBreakingTool at 10, 11 keeps it and 10
        // ruins it.
        if (aiDirector->RollD100ForBreakingItemSmallBad() > tool->oddsOfBreakingTool) {
            screen.ShowActionUI(title, "失败... ", minutes, tool->startfireClip);
            return;
        }
        // A ruined tool is noticed at once: no time goes by.
        screen.ShowActionUI(title,
                            "失败... " + LowerCase(tool->firestartingtool->GetItemName()) + " " +
                                tool->requiredGearBreaksText,
                            0, breakRequiredGearAudio);
        tool->firestartingtool->ReduceRemainingCountBy(1);
        return;
    }
    screen.ShowActionUI(title, tool->gotFireGoingText, minutes, tool->startfireClip);
    // The callback holds the bare tool pointer, so the tool must still exist 1.5 seconds later.
    // Fuel goes in before the event, so its listeners find the fire burning.
    After(FLAME_TAKES_SECONDS, [this, tool] {
        campfire->IncreaseRemainingCountBy(FIRST_FLAME_MINUTES);
        tool->NotifyEventAfterSuccess();
    });
    aiDirector->ResetSHTF();
}

}  // namespace TarnwickGame
