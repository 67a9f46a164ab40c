#pragma once
// Marks a label that should draw attention when its figure reaches zero; it only carries the
// label's normal colour and has no behaviour of its own.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AlertWhenZero : public Engine::Component {
public:
    Engine::Color defaultTextColor;

    static void Reflect(Engine::TypeInfo<AlertWhenZero>& type) {
        type.Field("defaultTextColor", &AlertWhenZero::defaultTextColor);
    }
};

}  // namespace TarnwickGame
