#pragma once
// The survival rating alone (the number of achievements earned, "?" for none), filled at first
// activation and when the slot changes.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ShowSurvivalRating : public Engine::Component {
public:
    Engine::Text* ratingText = nullptr;

    static void Reflect(Engine::TypeInfo<ShowSurvivalRating>& type);

    void ShowRating();

protected:
    void Awake() override { ShowRating(); }

private:
    void OnEarned(const std::string&) { ShowRating(); }
};

}  // namespace TarnwickGame
