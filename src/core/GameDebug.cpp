/*
 * Keeps one text label per context in a slot that Awake fills, OnDestroy clears and the static Log
 * writes through. While the slot is empty, Log drops its message.
 */
#include "core/GameDebug.h"

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

namespace {
// Returned by reference, so that callers can assign the slot as well as read it.
Engine::Text*& SharedUi(Engine::Context& context) {
    return context.Instance<Engine::Text, GameDebug>();
}
}  // namespace

void GameDebug::Reflect(Engine::TypeInfo<GameDebug>& type) {
    type.Method("Log", static_cast<void (GameDebug::*)(const std::string&)>(&GameDebug::Log));
}

Engine::Text* GameDebug::Ui(Engine::Context& context) {
    return SharedUi(context);
}

void GameDebug::Log(Engine::Context& context, std::string_view msg) {
    if (Engine::Text* ui = SharedUi(context)) {
        ui->SetText(std::string(msg));
    }
}

void GameDebug::Awake() {
    Engine::SceneObject* tagged = Object().GetScene().FindWithTag("Debug");
    // The component's own scene goes first; the persistent scene is the fallback, unless it is the
    // one just searched.
    if (!tagged && &Object().GetScene() != &Ctx().PersistentScene()) {
        tagged = Ctx().PersistentScene().FindWithTag("Debug");
    }
    Engine::Text* label = tagged ? tagged->GetComponent<Engine::Text>() : nullptr;
    if (!label) {
        Logger().Error(tagged ? "the scene object tagged Debug has no text label"
                              : "no scene object is tagged Debug",
                       &Object());
        return;
    }
    SharedUi(Ctx()) = label;
    found = label;
}

void GameDebug::OnDestroy() {
    // The label goes with the scene; a later Log must not write into it.
    Engine::Text*& ui = SharedUi(Ctx());
    // Another instance may have shared a different label since, and that one must stay.
    if (ui == found) {
        ui = nullptr;
    }
}

}  // namespace TarnwickGame
