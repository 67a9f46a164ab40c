// The user interface component types that scene files may name.
#include "app/RegisterGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterUi(TypeRegistry& registry) {
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Text>("Text");
    registry.Register<Image>("Image");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
}

}  // namespace Engine
