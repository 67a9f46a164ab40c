// Playing the game in a window. The window back end is not built yet, so for now this runs the
// content headless and says so.
#include <iostream>

#include "app/Commands.h"

namespace Tarnwick {

void AddGameOptions(CLI::App& app) {
    (void)app;
}

int RunGame(const AppOptions& options) {
    auto context = MakeGameContext(options);
    std::cerr << "tarnwick: the game window is not available in this build yet\n";
    return 1;
}

}  // namespace Tarnwick
