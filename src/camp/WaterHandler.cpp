#include "camp/WaterHandler.h"

#include <iterator>

#include "camp/ActionScreenLookup.h"
#include "camp/CollectWater.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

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
    bool changed = false;
    if (textsOf_ != &source) {
        textsOf_ = &source;
        needsText_ = "要求: " + source.ConsumesText();
        timeText_.clear();
        changed = true;
    }
    if (timeText_.empty() || timeShown_ != source.CollectTime) {
        timeShown_ = source.CollectTime;
        timeText_ = "所需时间： " + std::to_string(source.CollectTime) + " minutes";
        changed = true;
    }
    // A label is compared with what it should say only when the source moved on or someone wrote
    // over it (its revision moved since this screen wrote it).
    const Label labels[] = {{recipeTitle, &source.RecipeTitle},
                            {recipeDescription, &source.RecipeDescription},
                            {timeNeeded, &timeText_},
                            {requiresOrConsumes, &needsText_}};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        Engine::Text* label = labels[i].text;
        if (label && (changed || label->Revision() != written_[i])) {
            SetLabel(label, *labels[i].says);
            written_[i] = label->Revision();
        }
    }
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
