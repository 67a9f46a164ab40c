#pragma once
// The water screen: the selected water source with its title, description, time and what it
// needs, and the fill button while the source can be used (a note of what is missing otherwise).
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class CollectWater;
class GenericActionHandler;
class MultipleRemaining;

class WaterHandler : public Engine::Component {
public:
    CollectWater* selectedWaterSource = nullptr;
    MultipleRemaining* emptyBottle = nullptr;
    Engine::Text* recipeTitle = nullptr;
    Engine::Text* recipeDescription = nullptr;
    Engine::Text* timeNeeded = nullptr;
    Engine::Text* requiresOrConsumes = nullptr;
    Engine::SceneObject* fillEmptyBottlesButton = nullptr;
    Engine::SceneObject* missingIngredients = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;

    static void Reflect(Engine::TypeInfo<WaterHandler>& type);

    void SelectWaterSource(CollectWater* source);
    void FillEmptyBottles();

protected:
    void Awake() override;
    void Update() override;

private:
    // The screen is redrawn from the source every frame, but its texts are built only when the
    // source or its time changes: what a source needs is fixed when it is made.
    const CollectWater* textsOf_ = nullptr;
    int timeShown_ = 0;
    std::string timeText_;
    std::string needsText_;
    // The title, description, time and needs labels' revisions as this screen last wrote them.
    struct Label {
        Engine::Text* text;
        const std::string* says;
    };
    std::uint64_t written_[4] = {};
};

}  // namespace TarnwickGame
