#pragma once
// The loading screen's tip: one of the design-time hints, chosen at random each time.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ShowRandomLoadingScreenHint : public Engine::Component {
public:
    std::vector<std::string> hints;
    Engine::Text* loadingScreenHint = nullptr;

    static void Reflect(Engine::TypeInfo<ShowRandomLoadingScreenHint>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
