#pragma once
// The profile and the scores of a slot are written by their own components. At the end of a game
// they must take effect together with the ended game's files, never a score without its ended
// game: while the controller's save of the end is open, it takes such a file into its save set,
// and everywhere else the file is written on its own as before.
#include <string>

namespace Engine {
class Context;
class DataFolder;
}  // namespace Engine

namespace TarnwickGame {

class SaveSetCollector {
public:
    // True when the file joins the save set under way.
    virtual bool TakeSlotFile(const std::string& name, const std::string& bytes) = 0;

protected:
    ~SaveSetCollector() = default;
};

class SlotFileWriter {
public:
    // The collector of the context's running game, if its save of the end is open.
    static SaveSetCollector*& Collector(Engine::Context& context);
    // Hands the file to the open save set, else writes it atomically; throws Engine::Error when
    // that fails.
    static void Write(Engine::Context& context, const Engine::DataFolder& folder,
                      const std::string& name, const std::string& bytes);
};

}  // namespace TarnwickGame
