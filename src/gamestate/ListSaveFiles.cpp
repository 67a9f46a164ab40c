/*
 * Fills a text with the full path of each file in the data folder, rebuilding the list whenever
 * the component is enabled.
 */
#include "gamestate/ListSaveFiles.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ListSaveFiles::Reflect(Engine::TypeInfo<ListSaveFiles>& type) {
    type.Field("info", &ListSaveFiles::info).Required();
}

void ListSaveFiles::OnEnable() {
    std::string listing = "FILES\n";
    // Without a data folder the text shows only its heading.
    if (Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>()) {
        for (const std::string& name : folder->List()) {
            listing += folder->PathOf(name).string() + "\n";
        }
    }
    info->SetText(listing);
}

}  // namespace TarnwickGame
