/*
 * Wipes the stored preferences when they were last reset before a required version, then stores
 * the current version as the mark that stops a second wipe.
 */
#include "gamestate/Version.h"

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace TarnwickGame {

void Version::Reflect(Engine::TypeInfo<Version>& type) {
    type.Field("hasresetedscoreinversion", &Version::hasresetedscoreinversion);
    type.Method("DeleteOldRecords", &Version::DeleteOldRecords);
}

std::string Version::GetVersionText() const {
    return versiontext + " " + std::to_string(version);
}

void Version::DeleteOldRecords() {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    if (!prefs) {
        Logger().Error("version cannot reach the stored preferences", &Object());
        return;
    }
    // Without the key the field keeps its own value, and that is what is compared.
    if (prefs->HasKey(PREFS_RESETED_SCORES_IN_VERSION)) {
        hasresetedscoreinversion = prefs->GetInt(PREFS_RESETED_SCORES_IN_VERSION);
    }
    if (hasresetedscoreinversion < mustresetscoreinversion) {
        if (prefs->IsEmpty()) {
            // A fresh data folder holds nothing of an older version: there is nothing to wipe.
            prefs->SetInt(PREFS_RESETED_SCORES_IN_VERSION, version);
            hasresetedscoreinversion = version;
            return;
        }
        Logger().Warning("stored preferences are from version " +
                             std::to_string(hasresetedscoreinversion) + ", deleting them all",
                         &Object());
        // The mark must be written after DeleteAll, which would remove it too. With a stored 3, a
        // required 5 and a current 7, the wipe runs, 7 is stored, and the next call does nothing
        // because 7 is not below 5.
        prefs->DeleteAll();
        prefs->SetInt(PREFS_RESETED_SCORES_IN_VERSION, version);
        hasresetedscoreinversion = version;
    }
}

}  // namespace TarnwickGame
