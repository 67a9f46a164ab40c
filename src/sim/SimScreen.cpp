#include "sim/SimScreen.h"

#include <cstdlib>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TarnwickSim {

using Engine::Button;
using Engine::Context;
using Engine::Image;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Text;
using Engine::UiInput;

SceneObject* SimScreen::Find(std::string_view path) const {
    if (Scene* active = context_.ActiveScene()) {
        if (SceneObject* found = active->Find(path)) {
            return found;
        }
    }
    return context_.PersistentScene().Find(path);
}

std::string SimScreen::SceneName() const {
    return context_.ActiveScene() ? context_.ActiveScene()->Name() : std::string();
}

bool SimScreen::IsShown(std::string_view path) const {
    const SceneObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

std::string SimScreen::Label(std::string_view path) const {
    const SceneObject* object = Find(path);
    if (!object || !object->ActiveInHierarchy()) {
        return {};
    }
    const auto* text = object->GetComponent<Text>();
    return text ? text->GetText() : std::string();
}

int SimScreen::Number(std::string_view path, int fallback) const {
    const std::string text = Label(path);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        const bool sign =
            text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (digit || sign) {
            return static_cast<int>(std::strtol(text.c_str() + i, nullptr, 10));
        }
    }
    return fallback;
}

float SimScreen::Fill(std::string_view path, float fallback) const {
    const SceneObject* object = Find(path);
    const auto* image =
        object && object->ActiveInHierarchy() ? object->GetComponent<Image>() : nullptr;
    return image ? image->fillAmount : fallback;
}

int SimScreen::Across(std::string_view path) {
    const SceneObject* object = Find(path);
    input_.LayOut();
    const auto* rect = object && object->ActiveInHierarchy() ? RectTransform::Of(object) : nullptr;
    if (!rect) {
        return -2;
    }
    const Rect r = rect->WorldRect();
    if (r.Right() <= 0) {
        return -1;
    }
    if (r.x >= RectTransform::REFERENCE_WIDTH) {
        return 1;
    }
    return r.x >= 0 && r.Right() <= RectTransform::REFERENCE_WIDTH ? 0 : 2;
}

std::vector<std::string> SimScreen::ClickableButtons() {
    std::vector<std::string> found;
    Scene* active = context_.ActiveScene();
    if (!active) {
        return found;
    }
    // One layout for the whole look, then each button's centre hit-tested as a click would be.
    input_.LayOut();
    for (Button* button : active->FindAll<Button>(false)) {
        auto* rect = button->Object().GetComponent<RectTransform>();
        if (!rect || !button->IsInteractable()) {
            continue;
        }
        const Rect r = rect->WorldRect();
        const UiInput::Hit hit = input_.HitAt(r.x + r.width / 2, r.y + r.height / 2);
        if (hit.selectable == button) {
            found.push_back(button->Object().Path());
        }
    }
    return found;
}

}  // namespace TarnwickSim
