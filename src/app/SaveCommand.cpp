// tarnwick save: not built yet.
#include "app/Commands.h"

namespace Tarnwick {

void AddSaveCommand(CLI::App& app, const AppOptions& options, int& exitCode) {
    (void)app;
    (void)options;
    (void)exitCode;
}

}  // namespace Tarnwick
