/*
 * Listens under the name held in gameEventToListen; the inherited OnEvent checks the counter
 * before ChangeCounter adds to it.
 */
#include "survival/IncreaseOnKill.h"

namespace TarnwickGame {

void IncreaseOnKill::Reflect(Engine::TypeInfo<IncreaseOnKill>& type) {
    type.Inherit<CounterModifier>();
    type.Field("gameEventToListen", &IncreaseOnKill::gameEventToListen);
    type.ListensNamedBy("gameEventToListen", &IncreaseOnKill::OnEvent);
}

}  // namespace TarnwickGame
