#pragma once
// A marker the scenes still carry on their path objects; it has no behaviour of its own.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class NextLocation : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<NextLocation>&) {}
};

}  // namespace TarnwickGame
