/*
 * Turns a list of scene errors into one readable text and shows it on a panel until Hide is
 * called.
 */
#include "gamestate/ContentErrorScreen.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ContentErrorScreen::Reflect(Engine::TypeInfo<ContentErrorScreen>& type) {
    type.Field("container", &ContentErrorScreen::container).Required();
    type.Field("details", &ContentErrorScreen::details).Required();
    type.Method("Hide", &ContentErrorScreen::Hide);
}

std::string ContentErrorScreen::Describe(const std::vector<Engine::SceneError>& errors) {
    if (errors.empty()) {
        return "原因不明，详见日志。";
    }
    const Engine::SceneError& first = errors.front();
    std::string where = first.objectPath;
    // Path and key are joined with a colon and either may be empty: "Menu/Slots" and "onClick"
    // give "Menu/Slots: onClick", a key alone stands by itself, and with neither the message
    // directly follows the line break.
    if (!first.key.empty()) {
        where += (where.empty() ? "" : ": ") + first.key;
    }
    std::string out = fmt::format("{}:{}\n{}{}", first.file, first.line,
                                  where.empty() ? "" : where + ": ", first.message);
    // The first error is already shown, so three errors report two more.
    if (errors.size() > 1) {
        out += fmt::format("\n\n另有 {} 处错误，详见日志。", errors.size() - 1);
    }
    return out;
}

void ContentErrorScreen::Show(const std::vector<Engine::SceneError>& errors) {
    if (!container || !details) {
        return;  // its settings are required: the engine has said which is missing
    }
    details->SetText(Describe(errors));
    container->SetActive(true);
}

void ContentErrorScreen::Hide() {
    if (container) {
        container->SetActive(false);
    }
}

}  // namespace TarnwickGame
