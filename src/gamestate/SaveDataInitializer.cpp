/*
 * Collects the counters below saveGear into the saveDataArray of saveDataHandler and then checks
 * their names. With runtimeInitSaveData set, Awake puts this off by a frame, and FillAndCheck runs
 * reset, fill and check in that order. The steps share index, the next free slot: ResetSaveData
 * sets it to 0 and LoopChildren moves it on with each counter found. The three steps are also
 * exposed as methods of their own, so a caller must keep the same order.
 */
#include "gamestate/SaveDataInitializer.h"

#include <algorithm>
#include <map>

#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void SaveDataInitializer::Reflect(Engine::TypeInfo<SaveDataInitializer>& type) {
    type.Field("saveGear", &SaveDataInitializer::saveGear).Required();
    type.Field("runtimeInitSaveData", &SaveDataInitializer::runtimeInitSaveData);
    type.Field("maxSaveDataArraySize", &SaveDataInitializer::maxSaveDataArraySize);
    type.Field("saveDataHandler", &SaveDataInitializer::saveDataHandler).Required();
    type.Field("index", &SaveDataInitializer::index);
    type.Method("InitSaveData", &SaveDataInitializer::InitSaveData);
    type.Method("ResetSaveData", &SaveDataInitializer::ResetSaveData);
    type.Method("CheckUniqueIds", &SaveDataInitializer::CheckUniqueIds);
}

// The match is exact, underscore included: "_score" passes, while "score" and "_achievements" do
// not.
bool SaveDataInitializer::IsValidPacketName(std::string_view packet) {
    return packet == FILENAME_SCORE || packet == FILENAME_PLAYERPROFILE ||
           packet == FILENAME_GAME_STATE || packet == FILENAME_GAME_MULTIPLEREMAINING ||
           packet == FILENAME_GAME_NEXTLOCATION;
}

void SaveDataInitializer::Awake() {
    if (runtimeInitSaveData) {
        // The whole scene exists by the next frame, also the counters made by later objects.
        NextFrame([this] { FillAndCheck(); });
    }
}

void SaveDataInitializer::FillAndCheck() {
    // Cleared before the work, so it stays cleared even if one of the steps throws.
    runtimeInitSaveData = false;
    ResetSaveData();
    InitSaveData();
    CheckUniqueIds();
}

void SaveDataInitializer::ResetSaveData() {
    if (!saveDataHandler) {
        throw Engine::Error(Name() + " has no saveDataHandler to reset");
    }
    // Makes every slot null, 300 of them by default; a negative size counts as 0. Filling needs
    // these slots, since LoopChildren never grows the array.
    saveDataHandler->saveDataArray.assign(
        static_cast<std::size_t>(std::max(0, maxSaveDataArraySize)), nullptr);
    index = 0;
}

// Does not reset first: a second call without ResetSaveData goes on from index and adds the same
// counters again.
void SaveDataInitializer::InitSaveData() {
    if (!saveGear) {
        throw Engine::Error(Name() + " has no saveGear to walk");
    }
    LoopChildren(saveGear);
}

void SaveDataInitializer::LoopChildren(Engine::SceneObject* container) {
    if (!container || !saveDataHandler) {
        return;
    }
    // An object's own counter takes its slot before those of its children, so moving objects in
    // the tree changes the saved-set order.
    if (auto* counter = container->GetComponent<MultipleRemaining>()) {
        auto& slots = saveDataHandler->saveDataArray;
        if (index >= static_cast<int>(slots.size())) {
            // Writing past the end would lose counters silently: the scene must be fixed.
            throw Engine::Error("saved set is full (" + std::to_string(slots.size()) +
                                " slots), cannot add " + container->Path());
        }
        slots[static_cast<std::size_t>(index)] = counter;
        ++index;
    }
    for (const auto& child : container->Children()) {
        LoopChildren(child.get());
    }
}

void SaveDataInitializer::CheckUniqueIds() {
    if (!saveDataHandler) {
        throw Engine::Error(Name() + " has no saveDataHandler to check");
    }
    // Counts by object name, not path, so equal names under different parents clash too. Reporting
    // waits for a second pass, when the counts are complete: two counters named alike give two
    // errors, one for each object.
    std::map<std::string, int> seen;
    int nullcounter = 0;
    for (MultipleRemaining* counter : saveDataHandler->saveDataArray) {
        if (!counter) {
            ++nullcounter;
            continue;
        }
        ++seen[counter->Object().Name()];
    }
    for (MultipleRemaining* counter : saveDataHandler->saveDataArray) {
        if (counter && seen[counter->Object().Name()] > 1) {
            Logger().Error("duplicate saved counter name: " + counter->Object().Name(),
                           &counter->Object());
        }
    }
    // Slots left over after filling count as null too: 120 counters in 300 slots give 180.
    if (nullcounter > 0) {
        Logger().Warning("nullcounter is '" + std::to_string(nullcounter) +
                             "', that might not be good. Is there null item in savedataarray?",
                         &Object());
    }
    // Logged whatever was found, so it marks the end of the check and not a good result.
    Logger().Warning("--- completed checking unique ids ---", &Object());
}

}  // namespace TarnwickGame
