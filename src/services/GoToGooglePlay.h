#pragma once
// The button that opens the game's page in the store; the address is a setting of the content.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GoToGooglePlay : public Engine::Component {
public:
    std::string storePageUrl;

    static void Reflect(Engine::TypeInfo<GoToGooglePlay>& type);

    void OpenGooglePlayURL();
};

}  // namespace TarnwickGame
