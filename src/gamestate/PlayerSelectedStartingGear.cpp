/*
 * Keeps an index into the children of a scene object and the name of the chosen child in step
 * while the arrows are used. Only the name goes to and from the stored preferences; the index is
 * found again by comparing names. Loading or drawing random gear changes the name alone, so from
 * then on the index may point at another child.
 */
#include "gamestate/PlayerSelectedStartingGear.h"

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void PlayerSelectedStartingGear::Reflect(Engine::TypeInfo<PlayerSelectedStartingGear>& type) {
    type.Field("startingGearTransform", &PlayerSelectedStartingGear::startingGearTransform)
        .Required();
    type.Field("startingGearName", &PlayerSelectedStartingGear::startingGearName);
    type.Field("currentlySelectedStartingGearIndex",
               &PlayerSelectedStartingGear::currentlySelectedStartingGearIndex);
    type.Field("startingGearPrefsKey", &PlayerSelectedStartingGear::startingGearPrefsKey);

    type.Method("NextStartingGear", &PlayerSelectedStartingGear::NextStartingGear);
    type.Method("PreviousStartingGear", &PlayerSelectedStartingGear::PreviousStartingGear);
    type.Method("UpdateStartingGearName", &PlayerSelectedStartingGear::UpdateStartingGearName);
    type.Method("SelectStoredStartingGear", &PlayerSelectedStartingGear::SelectStoredStartingGear);
    type.Method("StoreStartingGear", &PlayerSelectedStartingGear::StoreStartingGear);
    type.Method("LoadStartingGear", &PlayerSelectedStartingGear::LoadStartingGear);
    type.Method("CheckIfUsingRandomGear", &PlayerSelectedStartingGear::CheckIfUsingRandomGear);
}

void PlayerSelectedStartingGear::Awake() {
    // An empty key is only logged; the selection below still runs, so the index and the name are
    // set up regardless.
    if (startingGearPrefsKey.empty()) {
        LogMissing("startingGearPrefsKey");
    }
    SelectStoredStartingGear();
}

void PlayerSelectedStartingGear::SelectStoredStartingGear() {
    const int count = ChoiceCount();
    // With nothing offered, the index and the name keep their values.
    if (count == 0) {
        return;
    }
    Engine::Prefs* prefs = StoredPreferences();
    const std::string stored = prefs && prefs->HasKey(startingGearPrefsKey)
                                   ? prefs->GetString(startingGearPrefsKey)
                                   : std::string();
    // The first child with the stored name wins if names repeat. With no stored text or no match,
    // the index stays as it was.
    for (int i = 0; i < count; ++i) {
        if (!stored.empty() &&
            startingGearTransform->Child(static_cast<std::size_t>(i))->Name() == stored) {
            currentlySelectedStartingGearIndex = i;
            break;
        }
    }
    // The index is a reflected field and may not fit the list: 7 with four children becomes 0.
    if (currentlySelectedStartingGearIndex < 0 || currentlySelectedStartingGearIndex >= count) {
        currentlySelectedStartingGearIndex = 0;
    }
    UpdateStartingGearName();
}

// Goes by the index, not the name, so after a random draw this still returns the child the arrows
// point at.
Engine::SceneObject* PlayerSelectedStartingGear::GetSelectedChoice() const {
    const int count = ChoiceCount();
    if (currentlySelectedStartingGearIndex < 0 || currentlySelectedStartingGearIndex >= count) {
        return nullptr;
    }
    return startingGearTransform->Child(
        static_cast<std::size_t>(currentlySelectedStartingGearIndex));
}

int PlayerSelectedStartingGear::ChoiceCount() const {
    // A null transform counts as no choices, which lets the callers' range checks also protect the
    // pointer.
    return startingGearTransform ? static_cast<int>(startingGearTransform->ChildCount()) : 0;
}

Engine::Prefs* PlayerSelectedStartingGear::StoredPreferences() const {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    if (!prefs) {
        Logger().Error(Name() + " cannot reach the stored preferences", &Object());
    }
    return prefs;
}

void PlayerSelectedStartingGear::NextStartingGear() {
    const int count = ChoiceCount();
    if (count == 0) {
        LogMissing("starting gear choices");
        return;
    }
    currentlySelectedStartingGearIndex = currentlySelectedStartingGearIndex + 1;
    // Wraps past the end: with four choices, index 3 becomes 4 and then 0. The negative test
    // catches an index that started below -1.
    if (currentlySelectedStartingGearIndex >= count || currentlySelectedStartingGearIndex < 0) {
        currentlySelectedStartingGearIndex = 0;
    }
    UpdateStartingGearName();
}

void PlayerSelectedStartingGear::PreviousStartingGear() {
    const int count = ChoiceCount();
    if (count == 0) {
        LogMissing("starting gear choices");
        return;
    }
    currentlySelectedStartingGearIndex = currentlySelectedStartingGearIndex - 1;
    // Wraps the other way: with four choices, index 0 becomes -1 and then 3. An index still too
    // large after the step also lands on the last choice.
    if (currentlySelectedStartingGearIndex < 0 || currentlySelectedStartingGearIndex >= count) {
        currentlySelectedStartingGearIndex = count - 1;
    }
    UpdateStartingGearName();
}

void PlayerSelectedStartingGear::UpdateStartingGearName() {
    const int count = ChoiceCount();
    // Also covers an empty list, since no index is below a count of 0; the old name is then kept.
    if (currentlySelectedStartingGearIndex < 0 || currentlySelectedStartingGearIndex >= count) {
        Logger().Error(Name() + " has no starting gear choice at index " +
                           std::to_string(currentlySelectedStartingGearIndex),
                       &Object());
        return;
    }
    startingGearName =
        startingGearTransform->Child(static_cast<std::size_t>(currentlySelectedStartingGearIndex))
            ->Name();
}

void PlayerSelectedStartingGear::StoreStartingGear() {
    // Writes the name as it stands, not the child at the index. Without preferences nothing is
    // stored, and the helper has already logged the error.
    if (Engine::Prefs* prefs = StoredPreferences()) {
        prefs->SetString(startingGearPrefsKey, startingGearName);
    }
}

void PlayerSelectedStartingGear::LoadStartingGear() {
    Engine::Prefs* prefs = StoredPreferences();
    // A missing key or missing preferences clears the name. Empty text matches neither the random
    // nor the none entry, so callers see it as neither.
    startingGearName = prefs && prefs->HasKey(startingGearPrefsKey)
                           ? prefs->GetString(startingGearPrefsKey)
                           : std::string();
}

void PlayerSelectedStartingGear::CheckIfUsingRandomGear() {
    if (!IsRandomGear()) {
        return;
    }
    // The first and the last offered child are the "none" and "random" entries of the list, so a
    // random pick only ever lands between them.
    const int count = ChoiceCount();
    // Two entries are taken by "none" and "random", so a draw needs at least one more child;
    // otherwise the name stays "random".
    if (count < 3) {
        Logger().Error(Name() + " offers no item to draw a random starting gear from", &Object());
        return;
    }
    // The upper bound is left out of the draw: five children give Range(1, 4), so index 1, 2 or 3.
    const int index = Rng().Range(1, count - 1);
    // Replaces only the name in memory. The stored preference still says "random", so loading it
    // again allows a fresh draw.
    startingGearName = startingGearTransform->Child(static_cast<std::size_t>(index))->Name();
    Logger().Info("selecting random gear:" + startingGearName, &Object());
}

}  // namespace TarnwickGame
