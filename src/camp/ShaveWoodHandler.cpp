/*
 * Converts one piece of wood into one unit of tinder. The knife does not change the amounts or the
 * event, only the ending: a quality knife gives a notification, anything else an action screen
 * with the shaving minutes.
 */
#include "camp/ShaveWoodHandler.h"

#include "camp/ActionScreenLookup.h"
#include "core/KnifeHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ShaveWoodHandler::Reflect(Engine::TypeInfo<ShaveWoodHandler>& type) {
    using H = ShaveWoodHandler;
    type.Field("knifeHandler", &H::knifeHandler)
        .Field("actionHandler", &H::actionHandler)
        .Field("wood", &H::wood)
        .Required()
        .Field("tinder", &H::tinder)
        .Required()
        .Method("ShaveWood", &H::ShaveWood)
        .Raises("ShavedWood");
}

void ShaveWoodHandler::Awake() {
    actionHandler = FindActionScreen(*this, actionHandler);
}

void ShaveWoodHandler::ShaveWood() {
    GenericActionHandler& screen = ActionScreen(*this, actionHandler);
    if (wood->HasNothingRemaining()) {
        screen.ShowFailScreen("我需要木头刮胡子.");
        return;
    }
    // Raised before the counters move, so a listener running during the raise still sees the old
    // wood and tinder counts.
    Bus().Raise("ShavedWood");
    wood->ReduceRemainingCountBy(1);
    tinder->IncreaseRemainingCountBy(1);
    // An unset knife handler is treated like a plain knife, so shaving still works.
    if (knifeHandler && knifeHandler->HasQualityKnife()) {
        screen.ShowNotification("这把户外刀很有用。我剃了一些木头，立刻得到了火药.");
    } else {
        screen.ShowActionUI("刨花木", "我剃了一些木头，弄到了火药.", SHAVING_MINUTES);
    }
}

}  // namespace TarnwickGame
