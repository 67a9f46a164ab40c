/*
 * Tries a write into the data folder on Awake and shows a warning with the error's text if that
 * throws.
 */
#include "gamestate/DataFolderWritableNotice.h"

#include <string>

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DataFolderWritableNotice::Reflect(Engine::TypeInfo<DataFolderWritableNotice>& type) {
    type.Field("container", &DataFolderWritableNotice::container).Required();
    type.Field("text", &DataFolderWritableNotice::text).Required();
    type.Method("Hide", &DataFolderWritableNotice::Hide);
}

void DataFolderWritableNotice::Awake() {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    // With no data folder service nothing is tried and the panel keeps the state its scene gave
    // it.
    if (!folder) {
        return;
    }
    try {
        // A block's worth: a full disk still takes an empty file.
        folder->Probe(PROBE_NAME, std::string(4096, '\n'));
        // Reached only when the probe did not throw; a failure jumps to the handler, which sets
        // the text before showing the panel.
        container->SetActive(false);
    } catch (const std::exception& error) {
        Logger().Error(std::string("the data folder cannot be written: ") + error.what(),
                       &Object());
        text->SetText(std::string("数据文件夹无法写入，游戏进度、设置和最高分都不会被保存。\n") +
                      error.what());
        container->SetActive(true);
    }
}

void DataFolderWritableNotice::Hide() {
    container->SetActive(false);
}

}  // namespace TarnwickGame
