#pragma once
// The display text of an item: its description and the sound played when the player selects it in
// the inventory. Sits on the same scene object as the item's counter.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class NameAndInformation : public Engine::Component {
public:
    std::string description;
    Engine::SoundRef selectClip;
    bool canBeThrownAway = true;

    static void Reflect(Engine::TypeInfo<NameAndInformation>& type);

    const std::string& GetDescription() const { return description; }
    const Engine::SoundRef& GetSelectedAudioClip() const { return selectClip; }
};

}  // namespace TarnwickGame
