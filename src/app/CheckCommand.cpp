// tarnwick check [--content DIR]: lists every problem of the content's scenes; exit code 1 when
// there is any.
#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "app/ContentCheck.h"

namespace Tarnwick {

void AddCheckCommand(CLI::App& app, const AppOptions& options, int& exitCode) {
    CLI::App* check = app.add_subcommand(
        "check",
        "Load every scene of the content and list broken references, unknown types and "
        "fields, unanswered events and duplicate counter ids");
    auto contentDir = std::make_shared<std::string>();
    check->add_option("--content", *contentDir, "Folder of the content to check")
        ->check(CLI::ExistingDirectory);
    check->callback([&options, &exitCode, contentDir] {
        AppOptions checkOptions = options;
        if (!contentDir->empty()) {
            checkOptions.contentDir = *contentDir;
        }
        // Load errors are what the check lists; they need not echo on standard error as well.
        checkOptions.quiet = true;
        try {
            auto context = MakeGameContext(checkOptions);
            const int problems = RunContentCheck(*context, checkOptions.ResolvedContentDir(),
                                                 std::cout, DefaultChecks());
            exitCode = problems == 0 ? 0 : 1;
        } catch (const std::exception& e) {
            std::cerr << "tarnwick check: " << e.what() << "\n";
            exitCode = 1;
        }
    });
}

}  // namespace Tarnwick
