/*
 * Runs one attempt at gathering wood. CollectWood picks one of three searches by daylight and by
 * whether a light is held; each search rolls its dice, adds to the stock, shows its screen and
 * returns the number of pieces. That number then only chooses the closing sound. Worn gear can cut
 * the attempt short: a dying flashlight before the search, a breaking axe after it. The attempt
 * counters are read here but not advanced, so they have to be counted up elsewhere.
 */
#include "camp/CollectWoodHandler.h"

#include "camp/ActionScreenLookup.h"
#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "survival/InclusiveDraw.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

void CollectWoodHandler::Reflect(Engine::TypeInfo<CollectWoodHandler>& type) {
    using H = CollectWoodHandler;
    // The screen is not marked Required because Awake passes this field through FindActionScreen
    // and keeps what comes back.
    type.Field("genericActionHandler", &H::genericActionHandler)
        .Field("difficulty", &H::difficulty)
        .Field("wood", &H::wood)
        .Required()
        .Field("woodCollectingSpecialItem", &H::woodCollectingSpecialItem)
        .Field("lightsources", &H::lightsources)
        .Field("flashlight", &H::flashlight)
        .Field("foundHardWoodClip", &H::foundHardWoodClip)
        .Field("foundWoodClip", &H::foundWoodClip)
        .Field("lookingForWoodClip", &H::lookingForWoodClip)
        .Field("energy", &H::energy)
        .Required()
        .Field("woodCollectingAttempts", &H::woodCollectingAttempts)
        .Required()
        .Field("woodCollectingAttemptsInTheDarkness", &H::woodCollectingAttemptsInTheDarkness)
        .Required()
        .Field("oddsOfFindingHardwood", &H::oddsOfFindingHardwood)
        .Field("hardwood", &H::hardwood)
        .Required()
        .Field("hardWoodAvailableInThisLocation", &H::hardWoodAvailableInThisLocation)
        .Required()
        .Field("gametime", &H::gametime)
        .Required()
        .Field("audioFoundWoodGO", &H::audioFoundWoodGO)
        .Field("audioFoundNothingGO", &H::audioFoundNothingGO)
        .Method("CollectWood", &H::CollectWood)
        .Method("BlockedByBullMoose", &H::BlockedByBullMoose)
        .Raises("CollectWoodActionHappened")
        .Raises("CollectWoodActionInDarknessHappened")
        .Raises("CompletedHeavyWork")
        .Raises("FlashlightBatteriesDepleted")
        .Raises("BrokeAxe");
}

void CollectWoodHandler::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

GenericActionHandler& CollectWoodHandler::Screen() const {
    return ActionScreen(*this, genericActionHandler);
}

bool CollectWoodHandler::HasAxe() const {
    return woodCollectingSpecialItem && woodCollectingSpecialItem->HasOneOrMoreRemaining();
}

MultipleRemaining* CollectWoodHandler::HeldLightsource() const {
    for (MultipleRemaining* light : lightsources) {
        if (light && light->HasOneOrMoreRemaining()) {
            return light;
        }
    }
    return nullptr;
}

// Gear that is missing or has no attempt counter cannot give up. An axe at 19 attempts passes
// without a draw; from 20 on, a draw of 0 to 4 breaks it.
bool CollectWoodHandler::GearGivesUp(const MultipleRemaining* gear,
                                     const MultipleRemaining* attempts, int afterAttempts) {
    // The draw is made only once the gear has seen enough use, so a young tool costs no dice.
    return gear && gear->GetRemainingCount() > 0 && attempts &&
           attempts->GetRemainingCount() >= afterAttempts &&
           Rng().Range(0, 100) < ODDS_OF_GEAR_GIVING_UP;
}

// The delay of half a second to two seconds lets the find be heard after the searching clip, which
// the searches start at 0.
void CollectWoodHandler::ScheduleFoundClip(const Engine::SoundRef& clip) {
    Screen().PlayClipAfterSeconds(clip, Rng().Range(FOUND_CLIP_EARLIEST, FOUND_CLIP_LATEST));
}

void CollectWoodHandler::CollectWood() {
    // Asked for before any dice or counters, so that a lookup that throws leaves the attempt
    // without effect.
    Screen();
    int gathered = 0;
    if (gametime->IsDay()) {
        gathered = GatherByDay();
    } else if (HeldLightsource()) {
        // A dying flashlight ends the attempt: no wood, no axe check, and none of the events
        // further down.
        if (GearGivesUp(flashlight, woodCollectingAttemptsInTheDarkness,
                        FLASHLIGHT_DIES_AFTER_ATTEMPTS)) {
            Screen().ShowFailScreen("手电筒电池耗尽。现在没用了。");
            Bus().Raise("FlashlightBatteriesDepleted");
            return;
        }
        gathered = GatherByNightWithLight();
    } else {
        gathered = GatherInTheDark();
    }
    // Checked after every kind of search, even one that found nothing.
    if (GearGivesUp(woodCollectingSpecialItem, woodCollectingAttempts, AXE_BREAKS_AFTER_ATTEMPTS)) {
        // Shown over the result: the wood of this hour is kept, the axe is not.
        Screen().ShowFailScreen("... 这还不是全部。我的 " +
                                UpperCase(woodCollectingSpecialItem->GetItemName()) +
                                " 打破了现在没用了");
        Bus().Raise("BrokeAxe");
        // Returning here skips the found sound, CollectWoodActionHappened and CompletedHeavyWork,
        // so a listener that must know of this attempt needs BrokeAxe.
        return;
    }
    PlayFoundSound(gathered);
    Bus().Raise("CollectWoodActionHappened");
    // Energy is read after the event above, so whatever its listeners have spent by now counts.
    // With none left, no heavy work is reported.
    if (energy->HasOneOrMoreRemaining()) {
        Bus().Raise("CompletedHeavyWork");
    }
}

// Gives 2 or 3 pieces by hand and 3 to 5 with an axe. A base of 3 and an axe draw of 2 make 5, and
// the text is rewritten to show 5 instead of 3.
int CollectWoodHandler::GatherByDay() {
    const int base = InclusiveDraw(Rng(), 2, 3);
    int total = base;
    std::string text = "我收集木材 (" + std::to_string(base) + "). ";
    if (HasAxe()) {
        total = base + InclusiveDraw(Rng(), 1, 2);
        text = "用斧头收集木材 (" + std::to_string(total) + "). ";
    }
    wood->IncreaseRemainingCountBy(total);
    // Worked out afresh at each daytime search: 50 while this location has hardwood left, 10 once
    // it has none.
    oddsOfFindingHardwood = hardWoodAvailableInThisLocation->HasOneOrMoreRemaining()
                                ? HARDWOOD_ODDS_WHERE_LEFT
                                : HARDWOOD_ODDS_ELSEWHERE;
    if (Rng().Range(0, 100) < oddsOfFindingHardwood) {
        text += "我找到了一块硬木. ";
        // Hardwood has its own counter and is not part of the returned total. Taking one from the
        // location's supply is what brings the odds down once that supply runs out.
        hardwood->IncreaseRemainingCountBy(1);
        hardWoodAvailableInThisLocation->ReduceRemainingCountBy(1);
        ScheduleFoundClip(foundHardWoodClip);
    } else {
        ScheduleFoundClip(foundWoodClip);
    }
    Screen().PlayClipAfterSeconds(lookingForWoodClip, 0);
    Screen().ShowForageOrShelterBuildingUI("收集木材", text, GATHERING_MINUTES);
    return total;
}

// Needs a held light source, since the name is read through the pointer without a check;
// CollectWood makes sure of it just before.
int CollectWoodHandler::GatherByNightWithLight() {
    // High energy raises the best draw from 2 to 3 pieces.
    const int cap = energy->IsHigh() && !energy->IsLow() ? 3 : 2;
    const std::string name = UpperCase(HeldLightsource()->GetItemName());
    int amount = InclusiveDraw(Rng(), 0, cap);
    std::string text;
    if (amount > 0) {
        text = "在黑暗中寻找木材很难。幸好我有 " + name + ". " + "我收集木材 (" +
               std::to_string(amount) + "). ";
        // The axe only adds to a find. A draw of 2 is shown as 2 with (+1) after it, and 3 go into
        // stock; a draw of 0 stays 0.
        if (HasAxe()) {
            amount += 1;
            text += " 斧头帮助获得了更多的木材(+1). ";
        }
        wood->IncreaseRemainingCountBy(amount);
        ScheduleFoundClip(foundWoodClip);
    } else {
        text =
            "I have " + name + " 但是这里太暗了。除了一些腐烂的树枝什么也没找到，就把它们扔掉了.";
    }
    Screen().PlayClipAfterSeconds(lookingForWoodClip, 0);
    Screen().ShowForageOrShelterBuildingUI("在黑暗中收集木材", text, GATHERING_MINUTES);
    // Raised for each search with a light, whether or not wood was found, and before CollectWood
    // checks the axe.
    Bus().Raise("CollectWoodActionInDarknessHappened");
    return amount;
}

// Neither axe nor energy changes the odds here, and the yield is 0 or 1.
int CollectWoodHandler::GatherInTheDark() {
    // 50 chances in 99: the draw runs from 1 to 99.
    int amount = 0;
    // Starts as the text for finding nothing and is replaced only when the draw succeeds.
    std::string text = "这里一片漆黑。除了一些腐烂的树枝，什么也没找到，就把它们扔掉了。";
    if (InclusiveDraw(Rng(), 1, 99) <= 50) {
        amount = 1;
        wood->IncreaseRemainingCountBy(1);
        ScheduleFoundClip(foundWoodClip);
        text = "有木头。这里很黑";
    }
    Screen().PlayClipAfterSeconds(lookingForWoodClip, 0);
    Screen().ShowForageOrShelterBuildingUI("在黑暗中收集木材", text, GATHERING_MINUTES);
    return amount;
}

// The two objects stand for the two outcomes; where one is not set, that outcome stays silent.
void CollectWoodHandler::PlayFoundSound(int gathered) {
    Engine::SceneObject* shown = gathered > 0 ? audioFoundWoodGO : audioFoundNothingGO;
    if (shown) {
        // Hidden first, so that a sound shown by the last attempt starts again.
        shown->SetActive(false);
        shown->SetActive(true);
    }
}

// Only informs the player: no counter, dice or event is touched. CollectWood does not look for the
// moose, so the caller has to choose between the two methods.
void CollectWoodHandler::BlockedByBullMoose() {
    Screen().ShowNotification("附近站着一只巨大的公驼鹿。在那只野兽离开之前，我无法得到任何木材.");
}

}  // namespace TarnwickGame
