#pragma once
// The connection's state in words ("ONLINE STATUS: connected OK"), while the slot uses the
// online service; otherwise the label keeps its last text.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class GooglePlayHandler;

class ShowGooglePlayStatus : public Engine::Component {
public:
    GooglePlayHandler* googleplay = nullptr;  // unset: the run's
    Engine::Text* googleplayStatus = nullptr;
    std::string prefix = "ONLINE STATUS: ";

    static void Reflect(Engine::TypeInfo<ShowGooglePlayStatus>& type);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace TarnwickGame
