#pragma once
// What buttons and toggles share: whether they take clicks, the image that shows their state, and
// the colours of that image when normal, pressed and disabled. The look is applied when one of
// these changes, not polled each frame: a button has no frame step.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {

class Image;

class Selectable : public Component {
public:
    Image* targetGraphic = nullptr;  // none: the Image on the same object, if any
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void Reflect(TypeInfo<Selectable>& type);

    void SetInteractable(bool value);
    bool Interactable() const { return interactable_; }
    // Takes clicks: interactable and active in the scene.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The pointer went down on it (true) or was released or left (false).
    void SetPressed(bool pressed);
    // A whole click: pointer down and up on it. Does nothing when it does not take clicks.
    virtual void OnPointerClick() = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyLook();

private:
    // Written only through SetInteractable, so that the look follows at once.
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
