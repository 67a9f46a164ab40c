#pragma once
// The panel an encounter or a mishap is told on. The handlers show it; its button closes it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class EncounterScreen : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<EncounterScreen>& type) {
        type.Method("Close", &EncounterScreen::Close);
    }

    void Close();
};

}  // namespace TarnwickGame
