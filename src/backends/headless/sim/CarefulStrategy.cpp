#include "backends/headless/sim/CarefulStrategy.h"

#include "backends/headless/sim/SimScreen.h"

namespace Engine {

namespace {

const char* const TRAVEL = "Screens/Location/Actions/Travel";
const char* const PATHS[] = {"Screens/Travel/PathA", "Screens/Travel/PathB"};
const char* const STAY = "Screens/Travel/Back";
const char* const CLOSE_INVENTORY = "Screens/Inventory/Back";
const char* const STORY_CONTINUE = "Overlays/CutScene/Panel/Continue";
const char* const RESULT_CLOSE = "Overlays/ActionScreen/Action/Panel/Result/Close";
const char* const HOUR = "Screens/Hud/Time";
// The hour line says "... 剩余日照小时数" by day and "... 剩余小时黑暗" by night.
const char* const DARK = "黑暗";

float Stat(SimScreen& screen, const char* name) {
    return screen.Fill(std::string("Screens/Location/Stats/") + name + "/Track/Bar");
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

SimMove CarefulStrategy::NextMove(SimScreen& screen, Random& random) {
    // The screens it knows are asked about one by one (each look is a hit test of the whole
    // interface); the full list of buttons only when none of them has been offered for a while.
    if (screen.IsClickable(TRAVEL)) {
        idleLooks_ = 0;
        return OnLocation(screen);
    }
    const std::array<bool, 2> open{screen.IsClickable(PATHS[0]), screen.IsClickable(PATHS[1])};
    if (open[0] || open[1]) {
        idleLooks_ = 0;
        return OnTravel(screen, random, open);
    }
    for (const char* known : {STORY_CONTINUE, RESULT_CLOSE, CLOSE_INVENTORY}) {
        if (screen.IsClickable(known)) {
            idleLooks_ = 0;
            return SimMove::Click(known);
        }
    }
    // Any other panel that only asks to be read and closed.
    if (++idleLooks_ >= LOOKS_BEFORE_SEARCHING) {
        for (const std::string& button : screen.ClickableButtons()) {
            if (EndsWith(button, "/Continue") || EndsWith(button, "/Close")) {
                idleLooks_ = 0;
                return SimMove::Click(button);
            }
        }
    }
    return SimMove::Wait(1);
}

SimMove CarefulStrategy::OnLocation(SimScreen& screen) {
    const std::string hour = screen.Label(HOUR);
    const bool dark = hour.find(DARK) != std::string::npos;
    const bool worn =
        Stat(screen, "Energy") < LOW_ENERGY || Stat(screen, "Condition") < LOW_CONDITION;
    if ((dark || worn) && restedSeconds_ < LONGEST_REST_SECONDS) {
        if (hour != restingAtHour_) {
            restingAtHour_ = hour;
            restedSeconds_ = 0;
        }
        restedSeconds_ += REST_STEP_SECONDS;
        // With no body heat left the cold takes its toll every frame, so that time passes in
        // frames of the usual length.
        return Stat(screen, "Body Heat") > NEAR_FROZEN ? SimMove::Rest(REST_STEP_SECONDS)
                                                       : SimMove::Wait(REST_STEP_SECONDS);
    }
    restingAtHour_.clear();
    restedSeconds_ = 0;
    return SimMove::Click(TRAVEL);
}

SimMove CarefulStrategy::OnTravel(SimScreen& screen, Random& random, std::array<bool, 2> open) {
    const bool thirsty = Stat(screen, "Hydration") < LOW_HYDRATION;
    const bool chilled = Stat(screen, "Body Heat") < LOW_BODY_HEAT;
    int score[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        if (!open[static_cast<std::size_t>(i)]) {
            score[i] = -100;
            continue;
        }
        const std::string warning = screen.Label(std::string(PATHS[i]) + "/Bonuses");
        if (thirsty && warning.find("没有水") != std::string::npos) {
            score[i] -= 2;
        }
        if (chilled && (warning.find("冷") != std::string::npos ||
                        warning.find("涉水") != std::string::npos)) {
            score[i] -= 2;
        }
    }
    if (score[0] < -50 && score[1] < -50) {
        return SimMove::Click(STAY);
    }
    const int pick = score[0] == score[1] ? random.Range(0, 2) : (score[0] > score[1] ? 0 : 1);
    return SimMove::Click(PATHS[pick]);
}

}  // namespace Engine
