#pragma once
// Answers whether the survivor holds something that gives light (and something portable), and
// remembers the name of the last light source found for the texts that mention it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class LightsourceHandler : public Engine::Component {
public:
    std::vector<MultipleRemaining*> lightsources;
    std::vector<MultipleRemaining*> portablelightsources;

    static void Reflect(Engine::TypeInfo<LightsourceHandler>& type);

    bool HasLightsource() { return FindIn(lightsources); }
    bool HasPortableLightsource() { return FindIn(portablelightsources); }
    const std::string& GetLightsourceName() const { return lightsourcename; }

private:
    // The first counter in list order that holds anything; a miss keeps the old name.
    bool FindIn(const std::vector<MultipleRemaining*>& list);

    std::string lightsourcename;
};

}  // namespace TarnwickGame
