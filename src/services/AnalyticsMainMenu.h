#pragma once
// The main menu's analytics: the developer's notice opened.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AnalyticsMainMenu : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<AnalyticsMainMenu>& type) {
        type.Method("ClickedDevNotice", &AnalyticsMainMenu::ClickedDevNotice);
    }

    void ClickedDevNotice();
};

}  // namespace TarnwickGame
