/*
 * While the shelter's own counter is above zero, Update pushes values into the body heat and
 * shelter quality counters. Nothing is undone when it reaches zero: both simply stop being
 * written.
 */
#include "camp/SuperiorShelter.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void SuperiorShelter::Reflect(Engine::TypeInfo<SuperiorShelter>& type) {
    using S = SuperiorShelter;
    type.Field("increaseBodyHeat", &S::increaseBodyHeat)
        .Field("bodyheat", &S::bodyheat)
        .Required()
        .Field("shelterQualityValue", &S::shelterQualityValue)
        .Field("shelterQuality", &S::shelterQuality)
        .Required();
}

void SuperiorShelter::Update() {
    // Looked up on first use and tried again each frame until it is found.
    if (!own_) {
        own_ = GetComponent<MultipleRemaining>();
    }
    if (!own_ || own_->GetRemainingCount() == 0) {
        return;
    }
    // By the frame, not by the game minute: inside, the cold never gets ahead.
    if (increaseBodyHeat) {
        bodyheat->IncreaseRemainingCountBy(1);
    }
    // Set, not added, so repeating it each frame cannot make it climb.
    shelterQuality->SetRemainingCountTo(shelterQualityValue);
}

}  // namespace TarnwickGame
