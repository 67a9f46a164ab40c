#pragma once
// The night rest bar: grows across four seconds while the night is slept away, then tells the day
// and night screens that the survivor is up again.
#include "actions/GrowingProgressbar.h"
#include "engine/EventBus.h"

namespace TarnwickGame {

class NightRestingProgressbar : public GrowingProgressbar {
public:
    NightRestingProgressbar() : GrowingProgressbar(Completion::AtEnd) {}

    static void Reflect(Engine::TypeInfo<NightRestingProgressbar>& type);

protected:
    void Awake() override;
    void Completed() override;

private:
    Engine::EventId completedId;
};

}  // namespace TarnwickGame
