/*
 * Copies the filled slots into a second vector on Awake or on the first request for the list,
 * whichever comes first. Lookup by name scans the original array instead and so works before the
 * list exists.
 */
#include "core/SaveDataArray.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void SaveDataArray::Reflect(Engine::TypeInfo<SaveDataArray>& type) {
    type.Field("saveDataArray", &SaveDataArray::saveDataArray);
}

void SaveDataArray::BuildList() {
    if (built) {
        return;
    }
    // A flag marks the work as done, since an empty list may also be a finished one.
    built = true;
    multipleRemainingList.clear();
    for (MultipleRemaining* counter : saveDataArray) {
        if (counter) {
            multipleRemainingList.push_back(counter);
        }
    }
}

const std::vector<MultipleRemaining*>& SaveDataArray::GetMultipleRemainingList() {
    // A saved set on an object that was never active is still asked for its list.
    BuildList();
    return multipleRemainingList;
}

MultipleRemaining* SaveDataArray::FindByName(std::string_view objectName) const {
    for (MultipleRemaining* counter : saveDataArray) {
        if (counter && counter->Name() == objectName) {
            return counter;
        }
    }
    return nullptr;
}

}  // namespace TarnwickGame
