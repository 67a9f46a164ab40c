#include "camp/WaterHandler.h"

#include "camp/ActionScreenLookup.h"
#include "camp/CollectWater.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetLabel;
using WidgetSupport::SetShown;

void WaterHandler::Reflect(Engine::TypeInfo<WaterHandler>& type) {
    using H = WaterHandler;
    type.Field("selectedWaterSource", &H::selectedWaterSource)
        .Field("emptyBottle", &H::emptyBottle)
        .Field("recipeTitle", &H::recipeTitle)
        .Field("recipeDescription", &H::recipeDescription)
        .Field("timeNeeded", &H::timeNeeded)
        .Field("requiresOrConsumes", &H::requiresOrConsumes)
        .Field("fillEmptyBottlesButton", &H::fillEmptyBottlesButton)
        .Field("missingIngredients", &H::missingIngredients)
        .Field("genericActionHandler", &H::genericActionHandler)
        .Method("SelectWaterSource", &H::SelectWaterSource)
        .Method("FillEmptyBottles", &H::FillEmptyBottles);
}

void WaterHandler::Awake() {
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

void WaterHandler::SelectWaterSource(CollectWater* source) {
    selectedWaterSource = source;
}

void WaterHandler::Update() {
    if (!selectedWaterSource) {
        SetShown(fillEmptyBottlesButton, false);
        SetShown(missingIngredients, false);
        return;
    }
    const CollectWater& source = *selectedWaterSource;
    if (textsOf_ != &source) {
        textsOf_ = &source;
        needsText_ = "要求: " + source.ConsumesText();
        timeText_.clear();
    }
    if (timeText_.empty() || timeShown_ != source.CollectTime) {
        timeShown_ = source.CollectTime;
        timeText_ = "所需时间： " + std::to_string(source.CollectTime) + " minutes";
    }
    SetLabel(recipeTitle, source.RecipeTitle);
    SetLabel(recipeDescription, source.RecipeDescription);
    SetLabel(timeNeeded, timeText_);
    SetLabel(requiresOrConsumes, needsText_);
    const bool canFill = source.CanBeFilled();
    SetShown(fillEmptyBottlesButton, canFill);
    SetShown(missingIngredients, !canFill);
}

void WaterHandler::FillEmptyBottles() {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    if (!selectedWaterSource) {
        return;
    }
    // The screen is told first and the bottles filled after, as the water screen always did:
    // the result text names no number, so it holds either way.
    screen.ShowActionUI("收集水", "装满的空瓶子", selectedWaterSource->CollectTime);
    selectedWaterSource->Fill();
}

}  // namespace TarnwickGame
