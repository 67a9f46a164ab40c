#pragma once
// The build action until a rain catcher stands, the collect action once one does, following the
// rain catcher's counter.
#include "core/CounterWatch.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowActionIfHasBuiltRaincatcher : public CounterDisplay {
public:
    MultipleRemaining* raincatcher = nullptr;
    Engine::SceneObject* buildRaincatcherGO = nullptr;
    Engine::SceneObject* collectRainwaterGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowActionIfHasBuiltRaincatcher>& type);

private:
    MultipleRemaining* ShownCounter() const override { return raincatcher; }
    void Show() override;
};

}  // namespace TarnwickGame
