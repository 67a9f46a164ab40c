#pragma once
// Answers whether the survivor has a cutting tool. Every survivor carries a simple knife, so the
// plain questions are always yes; the quality knife and the axe are counters.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class KnifeHandler : public Engine::Component {
public:
    MultipleRemaining* axe = nullptr;
    MultipleRemaining* outdoorKnife = nullptr;

    static void Reflect(Engine::TypeInfo<KnifeHandler>& type);

    bool HasKnife() const { return true; }
    bool HasKnifeOrAxe() const { return true; }
    bool HasQualityKnife() const;
    bool HasAxe() const;
};

}  // namespace TarnwickGame
