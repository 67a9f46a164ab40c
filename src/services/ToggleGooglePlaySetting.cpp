/*
 * Opens the leaderboards setting's storage key and three board names to scene files, alongside
 * what its base reflects.
 */
#include "services/ToggleGooglePlaySetting.h"

namespace TarnwickGame {

void ToggleGooglePlaySetting::Reflect(Engine::TypeInfo<ToggleGooglePlaySetting>& type) {
    using T = ToggleGooglePlaySetting;
    // Lets a scene replace the key given in the constructor.
    type.Field("settingName", &T::key_);
    ReflectLevels(type, TOGGLED_EVENT);
    type.Field("leaderBoardWinNormal", &T::leaderBoardWinNormal)
        .Field("leaderBoardWinTough", &T::leaderBoardWinTough)
        .Field("leaderBoardExtreme", &T::leaderBoardExtreme);
}

}  // namespace TarnwickGame
