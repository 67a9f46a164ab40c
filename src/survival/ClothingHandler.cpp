#include "survival/ClothingHandler.h"

namespace TarnwickGame {

void ClothingHandler::Reflect(Engine::TypeInfo<ClothingHandler>& type) {
    type.Field("waterproofPoncho", &ClothingHandler::waterproofPoncho);
}

void ClothingHandler::Awake() {
    if (!waterproofPoncho) {
        LogMissing("waterproofPoncho");
    }
}

}  // namespace TarnwickGame
