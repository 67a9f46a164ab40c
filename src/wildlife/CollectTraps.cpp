/*
 * Answers the request to take down the traps in one of three ways: a fail screen when none are
 * placed, the TrapBreaks event and a fail screen when the director says dismantling fails, or the
 * CollectTrap event followed by an action of COLLECT_MINUTES.
 */
#include "wildlife/CollectTraps.h"

#include "actions/GenericActionHandler.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"
#include "wildlife/AIDirector.h"

namespace TarnwickGame {

void CollectTraps::Reflect(Engine::TypeInfo<CollectTraps>& type) {
    type.Field("genericActionHandler", &CollectTraps::genericActionHandler)
        .Required()
        .Field("collectTrapsAudio", &CollectTraps::collectTrapsAudio)
        .Field("trapsInUseContainer", &CollectTraps::trapsInUseContainer)
        .Required()
        .Field("aiDirector", &CollectTraps::aiDirector)
        .Required()
        .Method("CollectAllPlacedTraps", &CollectTraps::CollectAllPlacedTraps)
        .Raises("CollectTrap")
        .Raises("TrapBreaks");
}

void CollectTraps::CollectAllPlacedTraps() {
    // An empty container ends the call before the director is asked, so TrapBreaks is never raised
    // when no trap is placed.
    if (trapsInUseContainer->Children().empty()) {
        genericActionHandler->ShowFailScreen("没有可拆卸的陷阱。");
        return;
    }
    if (aiDirector->GetTrapDismantleFails()) {
        Bus().Raise("TrapBreaks");
        genericActionHandler->ShowFailScreen("哦，拜托。。。我的陷阱毁了。此处无需拆卸或收集。");
        return;
    }
    Bus().Raise("CollectTrap");
    genericActionHandler->ShowActionUI("拆卸存水弯",
                                       "捣毁了我所有的陷阱，拿走了我所有的资源。没有任何诱饵。",
                                       COLLECT_MINUTES, collectTrapsAudio);
}

}  // namespace TarnwickGame
