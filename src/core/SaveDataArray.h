#pragma once
// The saved set: every counter a saved game keeps, in the order they are saved, listed and
// searched. Slots of the array may be empty; the list holds the filled ones, built once.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class SaveDataArray : public Engine::Component {
public:
    std::vector<MultipleRemaining*> saveDataArray;

    static void Reflect(Engine::TypeInfo<SaveDataArray>& type);

    // Counters put into the array after the list was built are saved and searched, not listed.
    const std::vector<MultipleRemaining*>& GetMultipleRemainingList();
    // The first counter of the array whose scene object has this name, or null.
    MultipleRemaining* FindByName(std::string_view objectName) const;

protected:
    void Awake() override { BuildList(); }

private:
    void BuildList();

    std::vector<MultipleRemaining*> multipleRemainingList;
    bool built = false;
};

}  // namespace TarnwickGame
