#pragma once
// The online leaderboards setting's label, kept up to date every frame and after each toggle.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleGooglePlaySetting;

class ShowGooglePlaySetting : public Engine::Component {
public:
    Engine::Text* text = nullptr;

    static void Reflect(Engine::TypeInfo<ShowGooglePlaySetting>& type);

    void ShowSetting();

protected:
    void Awake() override;
    void Update() override { ShowSetting(); }

private:
    ToggleGooglePlaySetting* setting_ = nullptr;
};

}  // namespace TarnwickGame
