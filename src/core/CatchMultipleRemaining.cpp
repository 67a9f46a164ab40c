/*
 * A catch moves one unit from the location's counter to the product's counter. The methods are
 * const because they change the counters pointed to, not the record.
 */
#include "core/CatchMultipleRemaining.h"

#include "engine/Error.h"

namespace TarnwickGame {

namespace {

// Turns a missing counter into an error naming the field, so the callers can use the reference
// without a null check.
MultipleRemaining& Need(MultipleRemaining* counter, const char* field) {
    if (!counter) {
        throw Engine::Error(std::string("a catch is missing its ") + field + " counter");
    }
    return *counter;
}

}  // namespace

void CatchMultipleRemaining::Reflect(Engine::TypeInfo<CatchMultipleRemaining>& type) {
    type.Field("availableInThisLocation", &CatchMultipleRemaining::availableInThisLocation);
    type.Field("catchingProduces", &CatchMultipleRemaining::catchingProduces);
}

bool CatchMultipleRemaining::GetIsAvailable() const {
    return Need(availableInThisLocation, "availableInThisLocation").HasOneOrMoreRemaining();
}

void CatchMultipleRemaining::ReduceAvailabilityByOne() const {
    Need(availableInThisLocation, "availableInThisLocation").ReduceRemainingCountByOne();
}

// Availability is not tested here; GetIsAvailable is the separate question to ask beforehand.
void CatchMultipleRemaining::Catch() const {
    // Check both first, so a half-configured catch takes nothing away from the location.
    MultipleRemaining& available = Need(availableInThisLocation, "availableInThisLocation");
    MultipleRemaining& produces = Need(catchingProduces, "catchingProduces");
    // Neither line runs unless both lookups above succeeded.
    available.ReduceRemainingCountByOne();
    produces.IncreaseRemainingCountByOne();
}

}  // namespace TarnwickGame
