#pragma once
// An on/off switch. A click flips isOn; every change calls the bound methods (a method taking a
// bool gets the new state unless the binding gives its own argument) and the added handlers.
// The checkmark image is shown while it is on.
#include <functional>
#include <vector>

#include "engine/Binding.h"
#include "engine/ui/CallList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle : public Selectable {
public:
    bool isOn = false;
    std::vector<Binding> onValueChanged;
    Image* graphic = nullptr;  // the checkmark

    static void Reflect(TypeInfo<Toggle>& type);

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    bool IsOn() const { return isOn; }

    int AddValueChangedHandler(std::function<void(bool)> handler) {
        return handlers_.Add(std::move(handler));
    }
    void RemoveValueChangedHandler(int id) { handlers_.Remove(id); }

    void OnPointerClick() override;

protected:
    void Update() override;

private:
    void ShowGraphic();

    CallList<bool> handlers_;
};

}  // namespace Engine
