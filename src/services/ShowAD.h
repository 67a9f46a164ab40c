#pragma once
// The ad button: asks the advertising bridge to show its ad, and relies on nothing it returns.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ShowAD : public Engine::Component {
public:
    static constexpr const char* AD_REQUEST = "ShowYS";

    static void Reflect(Engine::TypeInfo<ShowAD>& type);

    void ShowYS();
};

}  // namespace TarnwickGame
