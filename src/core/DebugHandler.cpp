/*
 * Messages arrive by direct call or from the engine's log, get a frame time and perhaps a colour,
 * and meet in Show, which puts them on top of the label's text. The label itself is the only store
 * of lines. OnEnable registers the debug key and log callbacks and OnDisable takes them back, so
 * the two must stay paired.
 */
#include "core/DebugHandler.h"

#include <fmt/format.h>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Platform.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DebugHandler::Reflect(Engine::TypeInfo<DebugHandler>& type) {
    type.Field("textUI", &DebugHandler::textUI).Required();
    type.Field("container", &DebugHandler::container).Required();
    type.Field("showEngineLog", &DebugHandler::showEngineLog);
    type.Field("showOnMessage", &DebugHandler::showOnMessage);
    type.Method("ShowMessage", &DebugHandler::ShowMessage);
    type.Method("ShowWarning", &DebugHandler::ShowWarning);
    type.Method("ShowError", &DebugHandler::ShowError);
    type.Method("Log", &DebugHandler::Log);
    type.Method("Clear", &DebugHandler::Clear);
    type.Method("ToggleConsole", &DebugHandler::ToggleConsole);
}

void DebugHandler::ToggleConsole() {
    if (container) {
        container->SetActive(!container->ActiveSelf());
    }
}

void DebugHandler::OnEnable() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        debugKeyHandler = platform->AddDebugKeyHandler([this] { ToggleConsole(); });
    }
    // Read only on enabling, so changing the setting later has no effect until the console is
    // enabled again.
    if (!showEngineLog) {
        return;
    }
    // The callback holds this component's pointer, which is why OnDisable has to remove it.
    logListener = Logger().AddListener([this](const Engine::LogLine& line) {
        const std::string msg = line.context.empty()
                                    ? line.message
                                    : fmt::format("[{}] {}", line.context, line.message);
        switch (line.level) {
            case Engine::LogLevel::Info:
                ShowMessage(msg);
                break;
            case Engine::LogLevel::Warning:
                ShowWarning(msg);
                break;
            case Engine::LogLevel::Error:
                ShowError(msg);
                break;
        }
    });
}

void DebugHandler::OnDisable() {
    // An id of 0 means nothing is registered; resetting it keeps a second disable from removing
    // the same handler twice.
    if (debugKeyHandler != 0) {
        if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
            platform->RemoveDebugKeyHandler(debugKeyHandler);
        }
        debugKeyHandler = 0;
    }
    if (logListener != 0) {
        Logger().RemoveListener(logListener);
        logListener = 0;
    }
}

std::string DebugHandler::Timed(const std::string& msg) const {
    // Seconds to milliseconds, so a frame of 0.25 s is shown as 250. The unscaled time is used so
    // that slowing or pausing game time does not distort it.
    const float milliseconds = static_cast<float>(Clock().unscaledDeltaTime * 1000.0);
    return fmt::format("{}: {}", milliseconds, msg);
}

void DebugHandler::ShowMessage(const std::string& msg) {
    Show(Timed(msg) + " \n");
}

void DebugHandler::ShowWarning(const std::string& msg) {
    Show("<color=yellow>" + Timed(msg) + "</color> \n");
}

void DebugHandler::ShowError(const std::string& msg) {
    Show("<color=red>" + Timed(msg) + "</color> \n");
}

void DebugHandler::Clear() {
    if (textUI) {
        // Ends in " \n" like any other line, so Show can count it when it trims.
        textUI->SetText("------ cleared debug ------ \n");
    }
}

void DebugHandler::Show(const std::string& line) {
    // Done before the label is checked, so the console opens even when there is no label to write
    // to.
    if (container && showOnMessage) {
        container->SetActive(true);
    }
    if (!textUI) {
        return;
    }
    // Newest first, so cutting the tail drops the oldest lines.
    std::string text = line + textUI->GetText();
    // Lines end in " \n"; keep the newest MAX_LINES of them.
    std::size_t end = 0;
    // Each pass moves end just beyond one more line ending. With 201 lines it stops at the start
    // of the oldest; with fewer than 200 the search runs out and end becomes npos, which means
    // keep everything. A message with " \n" inside counts as several lines.
    for (int kept = 0; kept < MAX_LINES && end != std::string::npos; ++kept) {
        end = text.find(" \n", end);
        if (end != std::string::npos) {
            end += 2;
        }
    }
    // With exactly 200 lines end equals the size and there is nothing to cut.
    if (end != std::string::npos && end < text.size()) {
        text.resize(end);
    }
    textUI->SetText(std::move(text));
}

}  // namespace TarnwickGame
