/*
 * Routes a slot's file either to the save set collector kept in the context or straight to the
 * data folder.
 */
#include "gamestate/SlotFileWriter.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"

namespace TarnwickGame {

SaveSetCollector*& SlotFileWriter::Collector(Engine::Context& context) {
    return context.Instance<SaveSetCollector>();
}

void SlotFileWriter::Write(Engine::Context& context, const Engine::DataFolder& folder,
                           const std::string& name, const std::string& bytes) {
    // A collector may refuse a file, which is then written directly.
    if (SaveSetCollector* collector = Collector(context);
        collector && collector->TakeSlotFile(name, bytes)) {
        return;
    }
    folder.Write(name, bytes);
}

}  // namespace TarnwickGame
