#pragma once
// The fishing screen's word of advice: which way of fishing wants what.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;

class FishingHandler : public Engine::Component {
public:
    static constexpr const char* FISHING_HINT =
        "钓鱼要有鱼竿和鱼饵，白天黑夜都能钓；叉鱼只要一根木矛，但得趁天亮看得见鱼。";

    GenericActionHandler* genericActionHandler = nullptr;

    static void Reflect(Engine::TypeInfo<FishingHandler>& type);

    void Fish();
};

}  // namespace TarnwickGame
