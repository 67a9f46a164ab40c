/*
 * Shows one short message at a time in a box and hides it after a delay. ShowWarning and Notify
 * tint the background and then share ShowMessage, which sets the text, opens the box and starts
 * the hide timer unless hidePending says one is running. Hide closes the box and clears that flag,
 * so the next message can start a timer again.
 */
#include "presentation/SmallNotificationHandler.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void SmallNotificationHandler::Reflect(Engine::TypeInfo<SmallNotificationHandler>& type) {
    using H = SmallNotificationHandler;
    type.Field("smallNotificationGO", &H::smallNotificationGO)
        .Required()
        .Field("messageText", &H::messageText)
        .Required()
        .Field("backgroundImage", &H::backgroundImage)
        .Field("hidePending", &H::hidePending)
        .Field("warningColor", &H::warningColor)
        .Field("defaultColor", &H::defaultColor)
        .Method("ShowWarning", &H::ShowWarning)
        .Method("Notify", &H::Notify)
        .Method("ShowMessage", &H::ShowMessage);
}

void SmallNotificationHandler::OnDisable() {
    // The pending hide is cancelled with this component; without this the box would stay up
    // and later messages would never hide again.
    if (hidePending) {
        Hide();
    }
}

std::string SmallNotificationHandler::ToUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

void SmallNotificationHandler::ShowWarning(const std::string& message) {
    Tint(warningColor);
    ShowMessage(message);
}

void SmallNotificationHandler::Notify(const std::string& message) {
    Tint(defaultColor);
    ShowMessage(message);
}

// Called directly, it leaves the background in the colour it last had.
void SmallNotificationHandler::ShowMessage(const std::string& message) {
    if (messageText) {
        messageText->SetText(ToUpper(message));
    }
    if (smallNotificationGO) {
        smallNotificationGO->SetActive(true);
    }
    // With a message at 0 s and another at 3 s, both go at 4.5 s, so the second is up for 1.5 s.
    if (!hidePending) {
        hidePending = true;
        After(SHOW_SECONDS, [this] { Hide(); });
    }
}

void SmallNotificationHandler::Tint(const Engine::Color& color) {
    if (backgroundImage) {
        backgroundImage->color = color;
    }
}

void SmallNotificationHandler::Hide() {
    if (smallNotificationGO) {
        smallNotificationGO->SetActive(false);
    }
    // Cleared even without a box, as a flag left set would keep later messages from starting a
    // timer.
    hidePending = false;
}

}  // namespace TarnwickGame
