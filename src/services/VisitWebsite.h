#pragma once
// The buttons that open the game's web site and its beta information page in the browser; the
// addresses are settings of the content.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class VisitWebsite : public Engine::Component {
public:
    std::string homePageUrl;
    std::string betaInfoUrl;

    static void Reflect(Engine::TypeInfo<VisitWebsite>& type);

    void VisitHomePage() { OpenWebAddress(*this, homePageUrl); }
    void VisiBetaInfoWWW() { OpenWebAddress(*this, betaInfoUrl); }

    // Opens a web address in the browser; anything else is refused with an error naming the
    // object: a setting must not start a program or open a file of the machine.
    static void OpenWebAddress(const Engine::Component& from, const std::string& url);
};

}  // namespace TarnwickGame
