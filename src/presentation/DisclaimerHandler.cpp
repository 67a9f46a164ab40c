/*
 * Keeps the approval as a stored setting. The presence of the key is what counts, whatever its
 * value, and without stored preferences the answer is not approved.
 */
#include "presentation/DisclaimerHandler.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void DisclaimerHandler::Reflect(Engine::TypeInfo<DisclaimerHandler>& type) {
    type.Method("ApproveEULA", &DisclaimerHandler::ApproveEULA);
}

bool DisclaimerHandler::HasApprovedEULA() const {
    Engine::Prefs* prefs = SettingSwitch::Stored(*this);
    return prefs && prefs->HasKey(PREFS_APPROVED);
}

void DisclaimerHandler::ApproveEULA() {
    SettingSwitch::Write(*this, PREFS_APPROVED, 1);
}

}  // namespace TarnwickGame
