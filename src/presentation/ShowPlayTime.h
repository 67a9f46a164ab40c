#pragma once
// The play time counted on this scene object (seconds), shown in whole minutes.
#include <climits>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowPlayTime : public Engine::Component {
public:
    Engine::Text* playtimeText = nullptr;
    std::string prefix = "PLAYTIME: ";

    static void Reflect(Engine::TypeInfo<ShowPlayTime>& type);

    std::string TextFor(int seconds) const;

protected:
    void Awake() override;
    void Update() override;

private:
    MultipleRemaining* remaining = nullptr;
    int shownSeconds = INT_MIN;
};

}  // namespace TarnwickGame
