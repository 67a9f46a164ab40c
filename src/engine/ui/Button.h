#pragma once
// A button: one click calls every bound method once, in order, then the handlers added by code.
// Each click it takes is told on the bus as "ButtonPressed" (the press sound listens to it).
#include <functional>
#include <vector>

#include "engine/Binding.h"
#include "engine/ui/CallList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    static constexpr const char* PRESSED_EVENT = "ButtonPressed";

    std::vector<Binding> onClick;

    static void Reflect(TypeInfo<Button>& type);

    // Returns an id for RemoveClickHandler.
    int AddClickHandler(std::function<void()> handler) { return handlers_.Add(std::move(handler)); }
    void RemoveClickHandler(int id) { handlers_.Remove(id); }

    // A click by the player (or a test): ignored while the button does not take clicks.
    void OnPointerClick() override;
    // Calls the bound methods whatever the button's state (for code that presses it on purpose).
    void Invoke();

private:
    CallList<> handlers_;
};

}  // namespace Engine
