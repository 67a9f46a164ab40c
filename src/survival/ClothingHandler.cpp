/*
 * Registers the poncho counter as a required link of this component.
 */
#include "survival/ClothingHandler.h"

namespace TarnwickGame {

void ClothingHandler::Reflect(Engine::TypeInfo<ClothingHandler>& type) {
    type.Field("waterproofPoncho", &ClothingHandler::waterproofPoncho).Required();
}

}  // namespace TarnwickGame
