#pragma once
// Marks an item as something that can be taken apart: what it gives (a counter listed twice gives
// two), the text that lists it, and the item the selected-item screen shows once the last one is
// gone. Hunting calls Disassemble too, to cut up an animal.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class CanBeDisassembled : public Engine::Component {
public:
    std::string disassembleVerb = "DISASSEMBLE";
    bool canFailToDisassemble = false;
    Engine::SoundRef disassembleClip;
    std::string producesText;
    std::vector<MultipleRemaining*> produces;
    MultipleRemaining* showItemAfterDisassemble = nullptr;

    static void Reflect(Engine::TypeInfo<CanBeDisassembled>& type);

    // Gives every product one more.
    void Disassemble();
    // The products, named once each where the same one follows itself; built on first need
    // when the scene gave no text, then kept.
    const std::string& GetProducesText();

protected:
    void Awake() override;
    void Start() override;

private:
    const std::string& ItemName() const;
};

}  // namespace TarnwickGame
