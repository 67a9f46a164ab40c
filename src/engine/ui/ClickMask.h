#pragma once
// A full-screen catch of every click while it is active: what lies under it (earlier in the
// tree) cannot be pressed. Overlays put one behind their own buttons. A click on the mask
// itself calls its bound methods (a tap beside a box that closes it).
#include <vector>

#include "engine/Binding.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "engine/ui/CallList.h"

namespace Engine {

class ClickMask : public Component {
public:
    std::vector<Binding> onClick;

    static void Reflect(TypeInfo<ClickMask>& type);

    void OnPointerClick();

private:
    CallList<> handlers_;
};

}  // namespace Engine
