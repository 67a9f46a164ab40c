#pragma once
// The program's version number, which the game state record, the highscore entries and the
// analytics carry, and the one-time wipe of stored preferences left by versions older than the
// one that changed their meaning.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class Version : public Engine::Component {
public:
    static constexpr int VERSION = 319;
    static constexpr const char* VERSION_TEXT = "UPDATE";
    static constexpr int MUST_RESET_SCORE_IN_VERSION = 188;
    static constexpr const char* PREFS_RESETED_SCORES_IN_VERSION = "RESETED_SCORES_IN_VERSION";

    // Fixed in the program: scene files cannot change them.
    const int version = VERSION;
    const std::string versiontext = VERSION_TEXT;
    const int mustresetscoreinversion = MUST_RESET_SCORE_IN_VERSION;
    int hasresetedscoreinversion = 0;

    static void Reflect(Engine::TypeInfo<Version>& type);

    int GetVersion() const { return version; }
    int GetVersionNumber() const { return version; }
    // "UPDATE 319".
    std::string GetVersionText() const;
    int GetVersionWhereScoreMustBeReseted() const { return mustresetscoreinversion; }

    // Deletes every stored preference once, when the last wipe was made by a version older than
    // the one that must wipe.
    void DeleteOldRecords();

protected:
    void Awake() override { DeleteOldRecords(); }
};

}  // namespace TarnwickGame
