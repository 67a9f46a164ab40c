#pragma once
// A starting gear choice's name as the player reads it (its StartingGearShownName, else the choice
// itself), kept in step as the player flips through the offers.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class PlayerSelectedStartingGear;

class ShowStartingGear : public Engine::Component {
public:
    PlayerSelectedStartingGear* gear = nullptr;
    Engine::Text* gearname = nullptr;

    static void Reflect(Engine::TypeInfo<ShowStartingGear>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    std::string ShownNameOf(const std::string& name) const;

    std::string shownName;  // the name last written, compared each frame without copying
    bool shown = false;
};

}  // namespace TarnwickGame
