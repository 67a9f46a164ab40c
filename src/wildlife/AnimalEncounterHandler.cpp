/*
 * Runs a hunting encounter from the search for tracks to its end, around the one animal held in
 * animalWhoLeftTracks. LookForTracks picks that animal and rolls; success opens the tracks page,
 * from which FollowTracks leads to the close page, or opens the close page directly for a kind
 * that leaves no tracks. There the player closes in, attacks, harvests or leaves, each of which
 * raises ReactedOnTime. If the reaction time runs out instead, the animal attacks, escapes or is
 * left behind. Closing in, attacking and harvesting need an animal already picked by
 * LookForTracks.
 */
#include "wildlife/AnimalEncounterHandler.h"

#include "actions/GenericActionHandler.h"
#include "core/GameTimeTicks.h"
#include "core/LightsourceHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "inventory/CanBeDisassembled.h"
#include "presentation/CutSceneHandler.h"
#include "presentation/TextHighlighter.h"
#include "wildlife/AIDirector.h"
#include "wildlife/HuntAnimal.h"
#include "wildlife/HuntingHandler.h"
#include "wildlife/ScentMaskHandler.h"
#include "wildlife/Weapon.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

namespace {

const char* const LOOKING_TITLE = "正在查找轨迹";
const char* const MISSED = "不，我错过了！动物离开了。";

// Lets the callers switch screens and buttons without a null check of their own.
void Show(Engine::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void AnimalEncounterHandler::Reflect(Engine::TypeInfo<AnimalEncounterHandler>& type) {
    using Self = AnimalEncounterHandler;
    // The cheering list, the movement clip and the odds of fresh tracks are the fields not marked
    // as required. EncounteredAnimal and NeedsToReact are declared here although they are sent by
    // name through cutsceneHandler, not through the bus directly.
    type.Field("locationHandler", &Self::locationHandler)
        .Required()
        .Field("cutsceneHandler", &Self::cutsceneHandler)
        .Required()
        .Field("gametime", &Self::gametime)
        .Required()
        .Field("genericActionHandler", &Self::genericActionHandler)
        .Required()
        .Field("aiDirector", &Self::aiDirector)
        .Required()
        .Field("trackingAttemptsRemaining", &Self::trackingAttemptsRemaining)
        .Required()
        .Field("animalsNearTheCampsiteContainer", &Self::animalsNearTheCampsiteContainer)
        .Required()
        .Field("rain", &Self::rain)
        .Required()
        .Field("scentMaskHandler", &Self::scentMaskHandler)
        .Required()
        .Field("lightSourceHandler", &Self::lightSourceHandler)
        .Required()
        .Field("huntingHandler", &Self::huntingHandler)
        .Required()
        .Field("GetCloserGO", &Self::GetCloserGO)
        .Required()
        .Field("HarvestGO", &Self::HarvestGO)
        .Required()
        .Field("StrikeAttackGO", &Self::StrikeAttackGO)
        .Required()
        .Field("RangedAttackGO", &Self::RangedAttackGO)
        .Required()
        .Field("mainContainerGO", &Self::mainContainerGO)
        .Required()
        .Field("tracksOnGroundScreenGO", &Self::tracksOnGroundScreenGO)
        .Required()
        .Field("animalCloseScreenGO", &Self::animalCloseScreenGO)
        .Required()
        .Field("cheering", &Self::cheering)
        .Field("tracksInformation", &Self::tracksInformation)
        .Required()
        .Field("combatScreenText", &Self::combatScreenText)
        .Required()
        .Field("movementClip", &Self::movementClip)
        .Field("oddsOfFindingFreshTracks", &Self::oddsOfFindingFreshTracks)
        .Method("LookForTracks", &Self::LookForTracks)
        .Method("FollowTracks", &Self::FollowTracks)
        .Method("LeaveAreaWithoutTracking", &Self::LeaveAreaWithoutTracking)
        .Method("GetCloserToAnimal", &Self::GetCloserToAnimal)
        .Method("StrikeCloseAnimal", &Self::StrikeCloseAnimal)
        .Method("RangedAttackOnCloseAnimal", &Self::RangedAttackOnCloseAnimal)
        .Method("Harvest", &Self::Harvest)
        .Method("WaitCloseToAnimal", &Self::WaitCloseToAnimal)
        .Method("LeaveAreaWhenCloseToAnimal", &Self::LeaveAreaWhenCloseToAnimal)
        .Method("EndEncounter", &Self::EndEncounter)
        .Listens("AnimalEncounterReactionTimeOver", &Self::OnAnimalEncounterReactionTimeOver)
        .Raises("ReactedOnTime")
        .Raises("EncounteredAnimal", Engine::RaiseMode::ListenerOptional)
        .Raises("NeedsToReact", Engine::RaiseMode::ListenerOptional);
}

void AnimalEncounterHandler::Awake() {
    reactedOnTimeId = Bus().Intern("ReactedOnTime");
    // Reads the container once; HideAnimalTracks later works from the list built here, so an
    // animal added to the container afterwards is not in it until this runs again.
    InitAnimalTracksOfAllAnimals();
}

void AnimalEncounterHandler::InitAnimalTracksOfAllAnimals() {
    // Cleared first so that a second run does not list an animal twice.
    huntAnimals.clear();
    for (const auto& child : animalsNearTheCampsiteContainer->Children()) {
        auto* animal = child->GetComponent<HuntAnimal>();
        if (!animal) {
            Logger().Error(
                "for some reason child does not contain huntAnimal component but it should, "
                "child name: " +
                    child->Name(),
                &Object());
            continue;
        }
        // Kinds that leave no tracks stay off the list but can still be met through the location's
        // own animals.
        if (animal->LeavesTrack()) {
            huntAnimals.push_back(animal);
        }
    }
}

void AnimalEncounterHandler::HideAnimalTracks() {
    for (HuntAnimal* animal : huntAnimals) {
        animal->HideTrack();
        animal->ShowPicture(false);
    }
}

// Common path for timed screens with a result text. Harvest calls the handler itself because it
// passes true as the last argument.
void AnimalEncounterHandler::ShowScreen(const std::string& title, const std::string& result,
                                        int minutes) {
    genericActionHandler->showProgressBarContainer(title, result, minutes, {}, false);
}

// The container is switched on in any case. LookForTracks passes false twice to open it with both
// pages hidden until the outcome is known.
void AnimalEncounterHandler::ShowHuntScreen(bool tracksPage, bool closePage) {
    Show(mainContainerGO, true);
    Show(tracksOnGroundScreenGO, tracksPage);
    Show(animalCloseScreenGO, closePage);
}

// Hides the screens only. animalWhoLeftTracks keeps its value until the next search picks another
// animal.
void AnimalEncounterHandler::EndEncounter() {
    Show(tracksOnGroundScreenGO, false);
    Show(animalCloseScreenGO, false);
    Show(mainContainerGO, false);
}

// The checks run in a fixed order and the first that fails supplies the message: no animals here,
// then darkness, then no attempts left. At night with no attempts left, the player is told about
// the darkness.
std::string AnimalEncounterHandler::Refusal() const {
    ScenarioLocation* location = locationHandler->GetCurrentLocation();
    if (!location || !location->HasAnimalsToHunt()) {
        return "这个地区没有动物可以猎杀。";
    }
    if (!gametime->IsDay()) {
        return "无法在完全黑暗中追踪动物。我可以早上再查。";
    }
    if (trackingAttemptsRemaining->GetRemainingCount() <= 0) {
        return "这里没有动物足迹。也许我明天可以再查一下.";
    }
    return "";
}

void AnimalEncounterHandler::LookForTracks() {
    const std::string refusal = Refusal();
    // A refused search stops before an animal is picked, so it costs no attempt.
    if (!refusal.empty()) {
        genericActionHandler->ShowFailScreen(refusal);
        return;
    }
    // Must come first, since everything below reads the animal chosen here. It throws when the
    // location yields none.
    GenerateHuntingAnimal();
    ShowHuntScreen(false, false);
    // Paid before the roll, so a search that finds nothing costs an attempt too.
    trackingAttemptsRemaining->ReduceRemainingCountByOne();
    // Tracks count as fresh while the animal's own counter holds at least one. An animal without a
    // counter gets the ordinary odds.
    const bool fresh = animalWhoLeftTracks->GetAnimalsRemaining() &&
                       animalWhoLeftTracks->GetAnimalsRemaining()->HasOneOrMoreRemaining();
    const int odds = fresh ? oddsOfFindingFreshTracks : ODDS_OF_FINDING_TRACKS;
    // The draw is 0 to 99 and a value equal to the odds already fails: odds of 30 would succeed on
    // 0 to 29.
    if (Rng().Range(0, 100) >= odds) {
        NoTracksFound();
        return;
    }
    if (animalWhoLeftTracks->LeavesTrack()) {
        FoundTracks();
    } else {
        EncounteredAnimalWithoutTracks();
    }
}

void AnimalEncounterHandler::GenerateHuntingAnimal() {
    ScenarioLocation* location = locationHandler->GetCurrentLocation();
    if (!location) {
        throw Engine::Error(
            "animal that should leave tracks is null. let's see what current location is: "
            "嗯... 没有当前位置");
    }
    // The kinds that left tracks here on arrival are the ones met; a place without fresh tracks
    // still has its animals, met by chance.
    std::vector<HuntAnimal*> present;
    for (HuntAnimal* animal : location->animalsToTrackOrHunt) {
        if (animal && animal->GetAnimalsRemaining() &&
            animal->GetAnimalsRemaining()->HasOneOrMoreRemaining()) {
            present.push_back(animal);
        }
    }
    // With three kinds present the draw is 0, 1 or 2, each a valid index. The empty list is
    // handled separately because it has no valid index to draw.
    animalWhoLeftTracks = present.empty()
                              ? location->GetRandomAnimalToHunt()
                              : present[Rng().Range(0, static_cast<int>(present.size()))];
    if (!animalWhoLeftTracks) {
        throw Engine::Error(
            "animal that should leave tracks is null. let's see what current location is: "
            "当前位置为： " +
            location->Object().Name());
    }
    Logger().Info("animal in the area: " + animalWhoLeftTracks->GetAnimalName(), &Object());
    GenerateAnimalBehavior();
    // Hiding comes before UpdateTrack, so tracks left showing by an earlier search are gone and
    // the chosen animal's track is brought up to date last.
    HideAnimalTracks();
    animalWhoLeftTracks->UpdateTrack();
}

void AnimalEncounterHandler::GenerateAnimalBehavior() {
    animalWhoLeftTracks->GenerateBehavior();
}

// The closing call is needed because LookForTracks has already opened the hunt container.
void AnimalEncounterHandler::NoTracksFound() {
    ShowScreen(LOOKING_TITLE, "失败。。。我找不到任何动物的足迹", LOOKING_MINUTES);
    EndEncounter();
}

void AnimalEncounterHandler::ShowTracksInformationText() {
    std::string text = "地上有动物的足迹。 ";
    if (animalWhoLeftTracks->GetHasBloodTrace()) {
        text += animalWhoLeftTracks->GetBloodTraceString();
    }
    tracksInformation->SetText(text);
}

void AnimalEncounterHandler::FoundTracks() {
    ShowTracksInformationText();
    ShowHuntScreen(true, false);
    genericActionHandler->ShowActionUIandAutoClose(LOOKING_TITLE, LOOKING_MINUTES);
    // The event name belongs to the animal, so each kind can announce its tracks differently or,
    // with the flag off, not at all.
    if (animalWhoLeftTracks->broadcastTrackingEvent) {
        cutsceneHandler->SendEventAfterSeconds(animalWhoLeftTracks->foundTracksEventName,
                                               TRACKING_EVENT_AFTER_SECONDS);
    }
}

// Skips the tracks page and FollowTracks, so this path costs only the one attempt taken by
// LookForTracks.
void AnimalEncounterHandler::EncounteredAnimalWithoutTracks() {
    ShowHuntScreen(false, true);
    genericActionHandler->ShowActionUIandAutoClose(LOOKING_TITLE, LOOKING_MINUTES);
    ShowAnimalCloseInformationText();
    cutsceneHandler->SendEventAfterSeconds("EncounteredAnimal", REACT_AFTER_SECONDS);
}

void AnimalEncounterHandler::FollowTracks() {
    // Without a chosen animal there is nothing to follow, and the screens are simply closed.
    if (!animalWhoLeftTracks) {
        EndEncounter();
        return;
    }
    if (animalWhoLeftTracks->isMoving) {
        cutsceneHandler->PlayPrimaryClipAfterSeconds(movementClip, 0.5f);
    }
    // The animal's own call, where it has one, in place of the second movement sound.
    const Engine::SoundRef& heard =
        animalWhoLeftTracks->callClip.IsSet() ? animalWhoLeftTracks->callClip : movementClip;
    // Starts half a second after the movement clip and on the secondary channel. An animal that is
    // not moving makes only this sound.
    cutsceneHandler->PlaySecondaryClipAfterSeconds(heard, 1.0f);
    genericActionHandler->ShowActionUIandAutoClose("跟踪跟踪", FOLLOWING_MINUTES);
    ShowAnimalCloseInformationText();
    ShowHuntScreen(false, true);
    cutsceneHandler->SendEventAfterSeconds("EncounteredAnimal", REACT_AFTER_SECONDS);
    // Following takes a second attempt on top of the one spent on the search.
    trackingAttemptsRemaining->ReduceRemainingCountByOne();
}

void AnimalEncounterHandler::LeaveAreaWithoutTracking() {
    EndEncounter();
}

// Decides which actions the close page offers. The attacks need both a suitable weapon and an
// animal that can be attacked that way, so this has to run again whenever the distance changes.
void AnimalEncounterHandler::UpdateAvailableHuntingOptions() {
    HuntAnimal& animal = *animalWhoLeftTracks;
    Show(GetCloserGO, !animal.IsAtCloseDistance());
    Show(HarvestGO, animal.CanBeHarvested());
    Show(StrikeAttackGO, huntingHandler->HasMeleeWeapon() && animal.CanBeStrikeAttacked());
    Show(RangedAttackGO, huntingHandler->HasRangedWeapon() && animal.CanBeRangedAttacked());
}

std::string AnimalEncounterHandler::AgeAndName() const {
    return animalWhoLeftTracks->GetAgeString() + " " + animalWhoLeftTracks->GetAnimalName();
}

std::string AnimalEncounterHandler::GetAnimalDescriptionWhenEncountering() const {
    HuntAnimal& animal = *animalWhoLeftTracks;
    // Joins the highlighted age and name, distance, condition, motive and best weapons into one
    // text. It reads the animal's current state, so the text is only right until that state
    // changes.
    return "那儿有 " +
           TextHighlighter::GetHighlighted(UpperCase(animal.GetAgeString()) + " " +
                                           animal.GetAnimalName()) +
           " " + animal.GetDistanceToPlayer() + animal.GetConditionString() +
           animal.GetMotiveString() + huntingHandler->GetBestMeleeAndRangedWeaponsText();
}

std::string AnimalEncounterHandler::GetAnimalDescriptionWhenFollowingTracks() const {
    return TextHighlighter::GetHighlighted(animalWhoLeftTracks->GetAgeString() + " " +
                                           animalWhoLeftTracks->GetAnimalName());
}

// Brings buttons, picture and text up to date together. It runs when the close page opens and
// again after each successful step closer.
void AnimalEncounterHandler::ShowAnimalCloseInformationText() {
    UpdateAvailableHuntingOptions();
    animalWhoLeftTracks->ShowPicture(true);
    combatScreenText->SetText(GetAnimalDescriptionWhenEncountering());
}

std::string AnimalEncounterHandler::GetRandomCheeringText() {
    // An empty list has no index to draw, so it gives an empty text.
    if (cheering.empty()) {
        return "";
    }
    return cheering[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(cheering.size())))];
}

void AnimalEncounterHandler::GetCloserToAnimal() {
    Bus().Raise(reactedOnTimeId);
    HuntAnimal& animal = *animalWhoLeftTracks;
    // Taken before the distance is reduced, so the time matches the stretch about to be covered.
    const int minutes = animal.IsFarAway() ? CLOSING_IN_FROM_AFAR_MINUTES : CLOSING_IN_MINUTES;
    // An animal that is not healthy never notices the approach, and no draw is made for it. The
    // scent mask lowers the threshold: odds of 50 with a modifier of 20 would leave only the draws
    // 0 to 29 as noticed.
    if (animal.IsHealthy() &&
        Rng().Range(0, 100) < ODDS_OF_BEING_NOTICED - scentMaskHandler->GetScentMaskModifier()) {
        std::string result = "失败... " + animal.GetAnimalName() + " 注意到我就走了. ";
        if (scentMaskHandler->GetHasScentMask()) {
            result += TextHighlighter::GetHighlighted("气味面膜") + " 没有用. ";
        }
        ShowScreen("离动物越来越近", result, minutes);
        // Being noticed gives one attempt back before the encounter ends.
        trackingAttemptsRemaining->IncreaseRemainingCountBy(1);
        EndEncounter();
        return;
    }
    genericActionHandler->ShowActionUIandAutoClose("离动物越来越近", minutes);
    // The distance has to change before the refresh below, or the buttons and the text would still
    // describe the old one.
    animal.ReduceDistanceToPlayer();
    ShowAnimalCloseInformationText();
    // Asks for a new reaction after the delay, as the animal is still there and now closer.
    cutsceneHandler->SendEventAfterSeconds("NeedsToReact", REACT_AFTER_SECONDS);
}

// Used by both attacks once a hit is strong enough. The animal's tracks are reduced here as they
// are after a harvest.
void AnimalEncounterHandler::KillAnimal() {
    animalWhoLeftTracks->PlayerAttackProducesFatalWound();
    animalWhoLeftTracks->Kill();
    animalWhoLeftTracks->ReduceTracks();
}

// Rolls for wear, breaks the weapon if the roll says so and returns the sentence to append. Since
// it changes the weapon, it should run once per attack. Without a weapon it makes no roll, which
// the ranged miss relies on.
std::string AnimalEncounterHandler::MaybeBreak(Weapon* weapon) {
    if (!weapon || !weapon->BreaksWithRoll(aiDirector->RollD100ForBreakingItemSmallBad())) {
        return "";
    }
    weapon->Break();
    return " 我的 " + TextHighlighter::GetHighlighted(UpperCase(weapon->GetWeaponName())) +
           " 断了。";
}

// Does more than build text: when the animal attacks, its wound event is raised here, and the
// returned sentence tells the caller that it happened. An animal with no event name never attacks.
std::string AnimalEncounterHandler::MaybeAttack() {
    HuntAnimal& animal = *animalWhoLeftTracks;
    if (animal.GetWoundEventName().empty() || !animal.WillAttackHuman()) {
        return "";
    }
    Bus().Raise(animal.GetWoundEventName(), Engine::RaiseMode::ListenerOptional);
    return " " + animal.GetAnimalName() + " 向我扑了过来！";
}

// Adds nothing when the animal has no produce object or that object cannot be disassembled.
static std::string ProductsText(HuntAnimal& animal) {
    auto* carcass = animal.produceAfterKill
                        ? animal.produceAfterKill->GetComponent<CanBeDisassembled>()
                        : nullptr;
    return carcass ? " 得到了 " + carcass->GetProducesText() : "";
}

void AnimalEncounterHandler::StrikeCloseAnimal() {
    Bus().Raise(reactedOnTimeId);
    Weapon* weapon = huntingHandler->GetBestMeleeWeapon();
    // Without a melee weapon the strike counts as a miss, with no roll and no counterattack.
    if (!weapon) {
        genericActionHandler->ShowFailScreen(MISSED);
        EndEncounter();
        return;
    }
    HuntAnimal& animal = *animalWhoLeftTracks;
    // The animal's odds and the weapon's accuracy are added: 40 and 15 make 55, which
    // RollHuntingDice meets on rolls of 0 to 54.
    const int odds = animal.GetOddsToHitAtCloseDistance() + weapon->GetAccuracy();
    std::string result;
    if (aiDirector->RollHuntingDice(odds)) {
        // A hit kills only if the damage class reaches the size class: 2 against 2 kills, while 2
        // against 3 lets the animal escape and perhaps attack.
        if (weapon->GetDamageClass() >= animal.animalSizeClass) {
            KillAnimal();
            result = GetRandomCheeringText() + " 我抓住了 " + UpperCase(animal.GetAgeString()) +
                     " " + animal.GetAnimalName() + ". 它现在死了." + ProductsText(animal);
        } else {
            result = "我想我成功了，但是 " + AgeAndName() + " 逃脱。我想我没法理解 " +
                     UpperCase(weapon->GetWeaponName()) + MaybeAttack();
        }
    } else {
        result = "失败... " + AgeAndName() + " 逃脱." + MaybeAttack();
    }
    // Rolled after hits and misses alike, and only once the weapon's name has been used in the
    // text.
    result += MaybeBreak(weapon);
    ShowScreen("准备罢工", result, STRIKE_MINUTES);
    EndEncounter();
}

// Differs from the strike in that the animal never attacks back here, whatever the outcome.
void AnimalEncounterHandler::RangedAttackOnCloseAnimal() {
    Bus().Raise(reactedOnTimeId);
    Weapon* weapon = huntingHandler->GetBestRangedWeapon();
    HuntAnimal& animal = *animalWhoLeftTracks;
    if (weapon) {
        const int odds = animal.GetOddsToHitAtRangedDistance() + weapon->GetAccuracy();
        if (aiDirector->RollHuntingDice(odds)) {
            // The damage class comes from huntingHandler, while accuracy and wear come from the
            // weapon itself.
            if (huntingHandler->GetRangedWeaponDamageClass() >= animal.animalSizeClass) {
                KillAnimal();
                genericActionHandler->ShowNotification(GetRandomCheeringText() + " " +
                                                       AgeAndName() + " 已经死了." +
                                                       ProductsText(animal) + MaybeBreak(weapon));
            } else {
                genericActionHandler->ShowFailScreen("尝试失败。。。我想我找不到 " + AgeAndName() +
                                                     " 与 " + UpperCase(weapon->GetWeaponName()) +
                                                     MaybeBreak(weapon));
            }
            EndEncounter();
            return;
        }
    }
    // Reached by a missed shot and also when there is no ranged weapon, in which case MaybeBreak
    // adds nothing.
    genericActionHandler->ShowFailScreen(MISSED + MaybeBreak(weapon));
    EndEncounter();
}

void AnimalEncounterHandler::Harvest() {
    Bus().Raise(reactedOnTimeId);
    Logger().Info("trying to harvest...", &Object());
    HuntAnimal& animal = *animalWhoLeftTracks;
    MultipleRemaining* product = animal.GetHarvestProduct();
    const std::string productName = product ? product->GetItemName() : "";
    // The title, product name and minutes are all read before animal.Harvest() is called, so the
    // screen describes the animal as it was found.
    const std::string title =
        animal.IsRotten() ? std::string("收割腐烂的动物") : "收割 " + animal.GetAnimalName();
    const int minutes = animal.IsBaby() ? HARVEST_BABY_MINUTES : HARVEST_MINUTES;
    genericActionHandler->showProgressBarContainer(title, "得到了 " + productName, minutes, {},
                                                   true);
    animal.Harvest();
    animal.ReduceTracks();
    EndEncounter();
}

// Waiting does not raise ReactedOnTime, so it does not count as a reaction.
void AnimalEncounterHandler::WaitCloseToAnimal() {
    Logger().Info("wait...", &Object());
}

// Leaving counts as a reaction and never leads to an attack, unlike letting the time run out.
void AnimalEncounterHandler::LeaveAreaWhenCloseToAnimal() {
    Logger().Info("trying to leave the area...", &Object());
    Bus().Raise(reactedOnTimeId);
    genericActionHandler->ShowActionUIandAutoClose("离开该区域", LEAVING_MINUTES);
    EndEncounter();
}

void AnimalEncounterHandler::OnAnimalEncounterReactionTimeOver() {
    if (!animalWhoLeftTracks) {
        EndEncounter();
        return;
    }
    HuntAnimal& animal = *animalWhoLeftTracks;
    // A healthy animal left waiting either slips away or, if it is the kind, comes for the
    // survivor.
    const std::string attack = MaybeAttack();
    // Any text means that the wound event has already been raised, so this branch only reports the
    // attack. It is tested before health, so an attack takes precedence over an escape.
    if (!attack.empty()) {
        ShowScreen(animal.GetAnimalName() + " 攻击了我", attack, TIME_OVER_MINUTES);
    } else if (animal.IsHealthy()) {
        ShowScreen(animal.GetAnimalEscapesText(), "它消失了。我要回营地了", TIME_OVER_MINUTES);
    } else {
        // The animal neither attacked nor is healthy enough to slip away, so it is the survivor
        // who leaves.
        genericActionHandler->ShowActionUIandAutoClose("我就离开这个地区", TIME_OVER_MINUTES);
    }
    EndEncounter();
}

}  // namespace TarnwickGame
