#include "gamestate/SaveFailedNotice.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void SaveFailedNotice::Reflect(Engine::TypeInfo<SaveFailedNotice>& type) {
    type.Field("container", &SaveFailedNotice::container).Required();
    type.Field("text", &SaveFailedNotice::text).Required();
    type.Listens("GameSaveFailed", &SaveFailedNotice::OnGameSaveFailed);
    type.Method("Hide", &SaveFailedNotice::Hide);
}

void SaveFailedNotice::OnGameSaveFailed(const std::string& reason) {
    text->SetText("游戏未能保存：" + reason + "\n离开这个画面时会再保存一次。");
    container->SetActive(true);
}

void SaveFailedNotice::Hide() {
    if (container) {
        container->SetActive(false);
    }
}

}  // namespace TarnwickGame
