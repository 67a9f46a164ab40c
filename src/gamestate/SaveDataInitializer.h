#pragma once
// A development aid that fills the saved set from the counters under one container, depth first,
// and reports counters whose names clash (they would overwrite each other's saved counts). It
// also holds the packet names of the save files and the test that a name is one of them.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class SaveDataArray;

class SaveDataInitializer : public Engine::Component {
public:
    static constexpr const char* FILENAME_GAME_STATE = "_gamestate";
    static constexpr const char* FILENAME_GAME_MULTIPLEREMAINING = "_multipleremaining";
    static constexpr const char* FILENAME_GAME_NEXTLOCATION = "_nextlocation";
    static constexpr const char* FILENAME_PLAYERPROFILE = "_profile";
    static constexpr const char* FILENAME_SCORE = "_score";
    static constexpr const char* FILENAME_ACHIEVEMENTS = "_achievements";
    static constexpr const char* FILE_EXTENSION = ".dat";

    Engine::SceneObject* saveGear = nullptr;
    bool runtimeInitSaveData = false;
    int maxSaveDataArraySize = 300;
    SaveDataArray* saveDataHandler = nullptr;
    int index = 0;

    static void Reflect(Engine::TypeInfo<SaveDataInitializer>& type);

    // The packet names a save path may be built from; the achievements file has its own path.
    static bool IsValidPacketName(std::string_view packet);

    void InitSaveData();
    void ResetSaveData();
    void LoopChildren(Engine::SceneObject* container);
    void CheckUniqueIds();

protected:
    void Awake() override;

private:
    void FillAndCheck();
};

}  // namespace TarnwickGame
