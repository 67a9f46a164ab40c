#pragma once
// A label with plus and minus controls that picks how many hours to spend, kept within its limits.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class HoursToSpend : public Engine::Component {
public:
    int hoursToSpend = 1;
    int hoursMin = 1;
    int hoursMax = 12;

    static void Reflect(Engine::TypeInfo<HoursToSpend>& type);

    void increaseHoursToSpend(int value);
    void decreaseHoursToSpend(int value);
    int GetHoursToSpend() const { return hoursToSpend; }

    static std::string LabelFor(int hours);

protected:
    void Awake() override;

private:
    void ShowHours();

    Engine::Text* label = nullptr;
};

}  // namespace TarnwickGame
