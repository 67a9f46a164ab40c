#pragma once
// Says on the main menu, from the start, that the data folder cannot be written (read-only, full,
// gone): otherwise the player would play on and find nothing kept. The folder is tried with a
// small file, written and removed as a save would be (without waiting for the disk: the file is
// not kept, and the wait was on the way to the menu's first frame).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class DataFolderWritableNotice : public Engine::Component {
public:
    static constexpr const char* PROBE_NAME = "tarnwick-write-check";

    Engine::SceneObject* container = nullptr;
    Engine::Text* text = nullptr;

    static void Reflect(Engine::TypeInfo<DataFolderWritableNotice>& type);

    void Hide();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
