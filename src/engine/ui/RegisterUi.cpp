// The user interface component types that scene files may name.
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBlur.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

// The strings are what scene files match, separate from the C++ names: renaming a class here
// leaves existing scenes loading, while changing its string breaks those that use it.
void RegisterUi(TypeRegistry& registry) {
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Text>("Text");
    registry.Register<Image>("Image");
    // Button and Toggle are registered but their shared base Selectable is not: its OnPointerClick
    // is pure virtual, so no instance could be made.
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<ClickMask>("ClickMask");
    registry.Register<ScreenBlur>("ScreenBlur");
    registry.Register<ParticleEffect>("ParticleEffect");
}

}  // namespace Engine
