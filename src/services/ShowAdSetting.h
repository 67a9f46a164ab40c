#pragma once
// The ads setting's label: the setting's text at first activation and after each toggle.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleAdvertising;

class ShowAdSetting : public Engine::Component {
public:
    Engine::Text* text = nullptr;

    static void Reflect(Engine::TypeInfo<ShowAdSetting>& type);

    void ShowSetting();

protected:
    void Awake() override;

private:
    ToggleAdvertising* setting_ = nullptr;
};

}  // namespace TarnwickGame
