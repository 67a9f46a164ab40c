#pragma once
// A stable identity for a scene object that must be found again across runs (achievements name
// themselves by it). The id is a design-time setting.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class UniqueId : public Engine::Component {
public:
    std::string uniqueId;
    std::string generatedId;

    static void Reflect(Engine::TypeInfo<UniqueId>& type);

    bool IsEmpty() const { return uniqueId.empty(); }
    // Throws Engine::Error naming the scene object when the id was never set.
    const std::string& GetId() const;

protected:
    void Awake() override { generatedId = uniqueId; }
};

}  // namespace TarnwickGame
