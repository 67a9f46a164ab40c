#pragma once
// The chance that a food or drink item carries parasites. Note the comparison: a draw of 0 to 99
// at most the odds, so the default 70 is 71 chances in 100.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class Parasites : public Engine::Component {
public:
    int oddsOfContainingParasites = 70;

    static void Reflect(Engine::TypeInfo<Parasites>& type);

    bool RollContainsParasites();
};

}  // namespace TarnwickGame
