/*
 * Turns the error event into a visible message: the container is switched on, then the text is
 * written, and either step is left out when its reference is not set.
 */
#include "core/ErrorHandler.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ErrorHandler::Reflect(Engine::TypeInfo<ErrorHandler>& type) {
    type.Field("errorcontainer", &ErrorHandler::errorcontainer);
    type.Field("errortext", &ErrorHandler::errortext);
    type.Listens("errorOccurred", &ErrorHandler::OnErrorOccurred);
}

// Missing references are logged here because the event handler passes over them silently.
void ErrorHandler::Awake() {
    if (!errorcontainer) {
        LogMissing("errorcontainer");
    }
    if (!errortext) {
        LogMissing("errortext");
    }
}

void ErrorHandler::OnErrorOccurred(const std::string& message) {
    if (errorcontainer) {
        errorcontainer->SetActive(true);
    }
    if (errortext) {
        errortext->SetText("Error :/ --- " + message);
    }
}

}  // namespace TarnwickGame
