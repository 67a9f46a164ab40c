#pragma once
// The debug screen's line about the machine: processors and memory in megabytes.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ShowGenericInformation : public Engine::Component {
public:
    Engine::Text* info = nullptr;

    static void Reflect(Engine::TypeInfo<ShowGenericInformation>& type);

    static std::string TextFor(int processors, long long graphicsMegabytes,
                               long long systemMegabytes);

protected:
    void OnEnable() override;
};

}  // namespace TarnwickGame
