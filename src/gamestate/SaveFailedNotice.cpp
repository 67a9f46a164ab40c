#include "gamestate/SaveFailedNotice.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void SaveFailedNotice::Reflect(Engine::TypeInfo<SaveFailedNotice>& type) {
    type.Field("container", &SaveFailedNotice::container).Required();
    type.Field("text", &SaveFailedNotice::text).Required();
    type.Listens("GameSaveFailed", &SaveFailedNotice::OnGameSaveFailed);
    type.Method("Hide", &SaveFailedNotice::Hide);
}

// The files are named within the data folder: the log keeps the whole path, the player needs
// only which file and why.
void SaveFailedNotice::OnGameSaveFailed(const std::string& reason) {
    std::string shown = reason;
    if (const auto* folder = Ctx().Service<Engine::DataFolder>()) {
        const std::string root = (folder->Root() / "").string();
        for (std::size_t at = shown.find(root); at != std::string::npos; at = shown.find(root)) {
            shown.erase(at, root.size());
        }
    }
    text->SetText("游戏未能保存：" + shown + "\n离开这个画面时会再保存一次。");
    container->SetActive(true);
}

void SaveFailedNotice::Hide() {
    if (container) {
        container->SetActive(false);
    }
}

}  // namespace TarnwickGame
