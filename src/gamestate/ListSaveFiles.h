#pragma once
// A developer's view of the data folder: every file in it, one full path a line.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ListSaveFiles : public Engine::Component {
public:
    Engine::Text* info = nullptr;

    static void Reflect(Engine::TypeInfo<ListSaveFiles>& type);

protected:
    void OnEnable() override;
};

}  // namespace TarnwickGame
