#pragma once
// Setting one more trap of a kind here, bound to the traps screen's set button: it uses up the
// trap's materials (bait among them where the trap wants some), adds to the placed-trap counter
// and takes its time. A trap of this kind made beforehand and carried in the pack goes first: it
// needs no materials and is set quicker, and the kind counts it so that taking the traps down
// gives it back as it came. A new trap makes the animals wary again, so the director starts a new
// pause.
#include <string>
#include <vector>

#include "core/RequiredGear.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;
class MultipleRemaining;

class PlaceTrap : public Engine::Component {
public:
    GenericActionHandler* genericActionHandler = nullptr;
    MultipleRemaining* placedTraps = nullptr;
    std::vector<RequiredGear> ConsumesGear;
    int placingTime = 30;
    std::string placeActionTitle = "设陷阱...";
    std::string placedText = "陷阱设好了。";
    Engine::SoundRef placingClip;
    // A ready-made trap of this kind held in the pack, what it still takes when set (a bait), and
    // how many of those stand here now.
    MultipleRemaining* carriedTrap = nullptr;
    std::vector<RequiredGear> ConsumesWithCarried;
    MultipleRemaining* setFromCarried = nullptr;
    int carriedPlacingTime = 10;
    std::string placedCarriedText = "我把带来的陷阱设好了。";

    static void Reflect(Engine::TypeInfo<PlaceTrap>& type);

    void SetTrap();
    bool CanBePlaced() const;
    // A carried trap is held, and what it takes when set.
    bool CanSetCarriedTrap() const;
    // "1 绳子, 1 鱼饵": what one trap takes, by the items' shown names.
    std::string NeedsText() const;
    std::string HasText() const;
};

}  // namespace TarnwickGame
