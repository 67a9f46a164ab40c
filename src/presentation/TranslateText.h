#pragma once
// Replaces a label's text by its entry in a small table, for the few words that content files
// spell as keys.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class TranslateText : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<TranslateText>& type) { (void)type; }

protected:
    void Awake() override;

private:
    std::map<std::string, std::string> table;
};

}  // namespace TarnwickGame
