/*
 * Turns one foraging action into items, a result text and an hour on the action screen. Forage
 * checks the uses left at this place, FindSomething asks NumberOfFinds how many items to give and
 * FindItem which ones, and the item counters are raised before the text is shown. The use is taken
 * off and the event raised only afterwards, so listeners see the final counts.
 */
#include "world/ScavengeHandler.h"

#include "actions/GenericActionHandler.h"
#include "camp/ActionScreenLookup.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "survival/InclusiveDraw.h"
#include "world/UpperCase.h"

namespace TarnwickGame {

void ScavengeHandler::Reflect(Engine::TypeInfo<ScavengeHandler>& type) {
    using H = ScavengeHandler;
    type.Field("scavengeAudioClip", &H::scavengeAudioClip)
        .Field("foragingAvailableInThisLocation", &H::foragingAvailableInThisLocation)
        .Required()
        .Field("foragingGetsYouItem", &H::foragingGetsYouItem)
        .Required()
        .Field("wood", &H::wood)
        .Required()
        .Field("energy", &H::energy)
        .Field("stamina", &H::stamina)
        .Field("lightsourcesFlashLight", &H::lightsourcesFlashLight)
        .Field("lightsourcesTorch", &H::lightsourcesTorch)
        .Field("gametime", &H::gametime)
        .Required()
        .Field("findsNothingAtNightText", &H::findsNothingAtNightText)
        .Field("actionTitleText", &H::actionTitleText)
        .Field("textWhenCannotScavengeAnyMore", &H::textWhenCannotScavengeAnyMore)
        .Field("itemThatGivesScavengingBonus", &H::itemThatGivesScavengingBonus)
        .Field("bonusItemText", &H::bonusItemText)
        .Field("eventToBroadCastWhenDoingThis", &H::eventToBroadCastWhenDoingThis)
        .Method("Forage", &H::Forage)
        .RaisesNamedBy("eventToBroadCastWhenDoingThis");
}

void ScavengeHandler::Awake() {
    genericActionHandler = FindActionScreen(*this, nullptr);
}

// Either light is enough, and both pointers may be unset.
bool ScavengeHandler::HasLightSource() const {
    return (lightsourcesFlashLight && lightsourcesFlashLight->GetRemainingCount() != 0) ||
           (lightsourcesTorch && lightsourcesTorch->GetRemainingCount() != 0);
}

bool ScavengeHandler::HasBonusItem() const {
    return itemThatGivesScavengingBonus && itemThatGivesScavengingBonus->GetRemainingCount() != 0;
}

void ScavengeHandler::Forage() {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    if (foragingAvailableInThisLocation->GetRemainingCount() < 1) {
        screen.ShowNotification(textWhenCannotScavengeAnyMore);
        return;
    }
    // If this throws, for example on an empty item list, the use has not been spent.
    FindSomething();
    foragingAvailableInThisLocation->ReduceRemainingCountBy(1);
    Bus().Raise(eventToBroadCastWhenDoingThis);
}

int ScavengeHandler::NumberOfFinds() {
    const int bonus = HasBonusItem() ? 1 : 0;
    if (gametime->IsDay()) {
        return 1 + bonus;
    }
    // Drawn at night whether or not it decides anything, so the dice run alike with a light.
    const int b = Rng().Range(0, 100);
    if (HasLightSource()) {
        // With a light the night gives 1 or 2, so 2 or 3 with the bonus item.
        return InclusiveDraw(Rng(), 1, 2) + bonus;
    }
    // In the dark the bonus item adds nothing.
    return b < DARK_FIND_BELOW ? 1 : 0;
}

MultipleRemaining* ScavengeHandler::FindItem() {
    if (foragingGetsYouItem.empty()) {
        throw Engine::Error("nothing to forage: foragingGetsYouItem is empty");
    }
    MultipleRemaining* item =
        foragingGetsYouItem[Rng().Range(0, static_cast<int>(foragingGetsYouItem.size()))];
    // An unset entry also becomes wood. Wood's own maximum is not checked here.
    if (!item || item->ReachedMaxRemaining()) {
        item = wood;
    }
    item->IncreaseRemainingCountBy(1);
    return item;
}

// Joins the names with commas and puts the word for "and" before the last: three names give "A, B
// 和 C", two give "A 和 B". The same item found twice is listed twice. The caller passes at least
// one name.
std::string ScavengeHandler::ListOfFinds(const std::vector<std::string>& names) {
    std::string text = "我找到了 ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? " 和 " : ", ";
        }
        text += names[i];
    }
    return text + ". ";
}

void ScavengeHandler::FindSomething() {
    const int finds = NumberOfFinds();
    // Kept as the result when nothing is found, which can happen only at night without a light.
    std::string result = findsNothingAtNightText;
    if (finds > 0) {
        std::vector<std::string> names;
        for (int i = 0; i < finds; ++i) {
            names.push_back(UpperCase(FindItem()->GetItemName()));
        }
        result = ListOfFinds(names);
        // Checked after the items were added, so a light picked up just now leaves the hint out.
        if (finds == 1 && !gametime->IsDay() && !HasLightSource()) {
            result += " 我当然可以在晚上使用光源.";
        }
        // A single find never credits the bonus item, which covers finds in the dark, where it had
        // no part.
        if (finds > 1 && HasBonusItem()) {
            result = bonusItemText + result;
        }
    }
    ActionScreen(*this, genericActionHandler)
        .ShowActionUI(actionTitleText, result, FORAGING_MINUTES, scavengeAudioClip);
}

}  // namespace TarnwickGame
