#pragma once
// Answers the announcement that the next scene is loading, which is raised as one that must be
// heard; the loading screen itself needs nothing more from it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ShowOnLoading : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<ShowOnLoading>& type) {
        type.Listens("LoadingNextScene", &ShowOnLoading::OnLoadingNextScene);
    }

private:
    void OnLoadingNextScene() {}
};

}  // namespace TarnwickGame
