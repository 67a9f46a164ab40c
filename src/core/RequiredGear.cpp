/*
 * Answers questions about one requirement by reading its counter at the moment of the call, so no
 * count is cached here. The queries in this part reach the counter through Gear(), which turns a
 * missing one into an error.
 */
#include "core/RequiredGear.h"

#include "engine/Error.h"

namespace TarnwickGame {

void RequiredGear::Reflect(Engine::TypeInfo<RequiredGear>& type) {
    type.Field("gear", &RequiredGear::gear);
    type.Field("amount", &RequiredGear::amount);
}

const MultipleRemaining& RequiredGear::Gear() const {
    if (!gear) {
        throw Engine::Error("a gear requirement has no gear counter");
    }
    return *gear;
}

Engine::SceneObject* RequiredGear::GetRequiredGear() const {
    return &Gear().Object();
}

bool RequiredGear::GetCanBeCrafted() const {
    return Gear().GetRemainingCount() >= amount;
}

std::string RequiredGear::GetConsumesText() const {
    return std::to_string(amount) + " " + Gear().GetItemName();
}

std::string RequiredGear::GetYouHaveText() const {
    const int count = Gear().GetRemainingCount();
    // A count of 10 still reads "10 Stick"; 11 is the first to read "10+ Stick".
    return (count > 10 ? std::string("10+") : std::to_string(count)) + " " + Gear().GetItemName();
}

}  // namespace TarnwickGame
