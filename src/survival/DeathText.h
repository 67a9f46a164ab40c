#pragma once
// The closing sentence of a death screen: how many days the survivor lasted and how far they got,
// written into the text label on this object every frame while the screen shows. Each cause of
// death words it its own way.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;

class DeathText : public Engine::Component {
public:
    MultipleRemaining* daysSurvived = nullptr;
    MultipleRemaining* milesTraveled = nullptr;

    static void Reflect(Engine::TypeInfo<DeathText>& type);

    // "days" above one, "day" for one and for none.
    static const char* DaysWord(int days) { return days > 1 ? "days" : "day"; }

    // The sentence for these figures.
    virtual std::string Compose(int days, int miles) const = 0;

protected:
    void Awake() override;
    void Update() override;
    // How a missing distance is reported; the three causes that name the day in the singular
    // have always said it their own way.
    virtual void ReportMissingMiles() { LogMissing("milesTraveled"); }

private:
    Engine::Text* text = nullptr;
    // The figures of the sentence last written, so a frame without change builds nothing.
    int shownDays = 0;
    int shownMiles = 0;
    std::string shown;
};

}  // namespace TarnwickGame
