/*
 * Shows the fixed fishing hint as a notification when Fish is called; no item or counter is
 * touched here.
 */
#include "wildlife/FishingHandler.h"

#include "actions/GenericActionHandler.h"

namespace TarnwickGame {

void FishingHandler::Reflect(Engine::TypeInfo<FishingHandler>& type) {
    type.Field("genericActionHandler", &FishingHandler::genericActionHandler)
        .Required()
        .Method("Fish", &FishingHandler::Fish);
}

void FishingHandler::Fish() {
    genericActionHandler->ShowNotification(FISHING_HINT);
}

}  // namespace TarnwickGame
