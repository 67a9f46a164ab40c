/*
 * Winds a shown value toward a counter in fixed steps of real time, so its speed doesn't depend on
 * the frame rate. Update makes up the steps due since steppedTick, asks for another frame while
 * the value is still off, and lets Show draw the result.
 */
#include "presentation/UpdateDial.h"

#include <cmath>
#include <string>

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void UpdateDial::Reflect(Engine::TypeInfo<UpdateDial>& type) {
    type.Field("remaining", &UpdateDial::remaining)
        .Required()
        .Field("statName", &UpdateDial::statName)
        .Field("statValue", &UpdateDial::statValue)
        .Field("statImage", &UpdateDial::statImage)
        .Field("defaultColor", &UpdateDial::defaultColor)
        .Field("lowValueColor", &UpdateDial::lowValueColor)
        .Field("showAsPercent", &UpdateDial::showAsPercent);
}

// Far off, the moves add up: from 0 toward 2000 a step is 1 + 100 + 10 = 111, toward 500 it is 11,
// toward 50 it is 1. Each larger move needs more distance left than it covers, so the value can't
// pass c.
int UpdateDial::StepToward(int v, int c) {
    if (v < c) {
        v += 1;
        if (v < c - 1000) {
            v += 100;
        }
        if (v < c - 100) {
            v += 10;
        }
    } else if (v > c) {
        v -= 1;
        if (v > c + 100) {
            v -= 10;
        }
        if (v > c + 1000) {
            v -= 100;
        }
    }
    return v;
}

static std::int64_t TickAt(double realSeconds) {
    return static_cast<std::int64_t>(std::floor(realSeconds / UpdateDial::SECONDS_PER_STEP));
}

void UpdateDial::OnEnable() {
    // Starts from the present tick, so time spent disabled isn't made up as a burst of steps.
    steppedTick = TickAt(Clock().realtimeSinceStartup);
}

void UpdateDial::Update() {
    if (!remaining) {
        return;
    }
    const std::int64_t tick = TickAt(Clock().realtimeSinceStartup);
    // A long frame makes up its steps, but a dial already on the count has nothing to catch up.
    for (; steppedTick < tick; ++steppedTick) {
        // Jumping to the present tick drops the idle time; otherwise a later change of the counter
        // would be wound through at once.
        if (value == remaining->GetRemainingCount()) {
            steppedTick = tick;
            break;
        }
        value = StepToward(value, remaining->GetRemainingCount());
    }
    // Asks for the moment the next step falls due; a dial on the count asks for no frame.
    if (value != remaining->GetRemainingCount()) {
        WantFrameAt(static_cast<double>(steppedTick + 1) * SECONDS_PER_STEP);
    }
    Show();
}

void UpdateDial::Show() {
    const int max = remaining->GetRemainingMax();
    // Without a positive maximum the dial is empty and takes the low colour.
    const float x = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
    // The fifth of the maximum is compared in whole numbers: 5 x value < max.
    const bool low = max > 0 ? 5LL * value < max : true;
    const Engine::Color& colour = low ? lowValueColor : defaultColor;
    if (statImage) {
        statImage->color = colour;
    }
    if (statName) {
        statName->color = colour;
    }
    if (statValue) {
        statValue->color = colour;
    }
    // Colours are set on each call, but fill and text only when the value or maximum has moved.
    if (value == shownValue && max == shownMax) {
        return;
    }
    shownValue = value;
    shownMax = max;
    if (statImage) {
        statImage->SetFillAmount(x);
    }
    if (statValue) {
        // The product is taken in 64 bits, since 100 times a large count could overflow an int.
        const int shown =
            !showAsPercent ? value : (max > 0 ? WidgetSupport::CeilDiv(100LL * value, max) : 0);
        statValue->SetText(std::to_string(shown));
    }
}

}  // namespace TarnwickGame
