/*
 * Trades one trash bag for one more rain catcher, then opens the building screen for buildingTime
 * and raises the building event. Awake looks up the screen and the optional sound beforehand.
 */
#include "camp/RaincatcherBuilder.h"

#include "camp/ActionScreenLookup.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void RaincatcherBuilder::Reflect(Engine::TypeInfo<RaincatcherBuilder>& type) {
    using B = RaincatcherBuilder;
    type.Field("buildingTime", &B::buildingTime)
        .Field("raincatcherAtCampsite", &B::raincatcherAtCampsite)
        .Required()
        .Field("requiresTrashbag", &B::requiresTrashbag)
        .Required()
        .Field("genericActionHandler", &B::genericActionHandler)
        .Method("BuildRaincatcher", &B::BuildRaincatcher)
        .Raises("StartedBuildingShelterComponent");
}

void RaincatcherBuilder::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
    sound_ = GetComponent<Engine::AudioSource>();
}

void RaincatcherBuilder::BuildRaincatcher() {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    // Tested before the sound and the counters, so a refusal changes nothing.
    if (requiresTrashbag->GetRemainingCount() < 1) {
        screen.ShowNotification("没有垃圾袋就不能造一个集雨器");
        return;
    }
    // The audio source and its clip may both be missing; the catcher is then built silently.
    if (sound_ && sound_->clip.IsSet()) {
        sound_->Play();
    }
    raincatcherAtCampsite->IncreaseRemainingCountBy(1);
    requiresTrashbag->ReduceRemainingCountBy(1);
    screen.ShowForageOrShelterBuildingUI("建造雨水捕捉器", "雨水捕捉器完成", buildingTime);
    // ShelterBuilder and ShelterPartFitter raise the same event, so its name alone does not tell a
    // listener what was built.
    Bus().Raise("StartedBuildingShelterComponent");
}

}  // namespace TarnwickGame
