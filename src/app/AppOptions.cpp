#include "app/AppOptions.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/ContentLocator.h"
#include "app/RegisterGame.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioMixer.h"
#include "services/LocalAnalyticsSink.h"
#include "services/LocalGamingService.h"

namespace Tarnwick {

std::string AppOptions::ResolvedDataDir() const {
    return dataDir.empty() ? Engine::DataFolder::DefaultRoot().string() : dataDir;
}

std::string AppOptions::ResolvedContentDir() const {
    ContentRequest request;
    request.option = contentDir;
    if (const char* env = std::getenv("TARNWICK_CONTENT_DIR"); env && *env) {
        request.environment = env;
    }
    request.program = ContentLocator::RunningProgram();
    ContentLocation found = ContentLocator::OfThisBuild().Locate(request);
    if (!found.Found()) {
        throw Engine::Error(found.error);
    }
    return found.folder.string();
}

std::unique_ptr<Engine::Context> MakeGameContext(const AppOptions& options) {
    auto context = std::make_unique<Engine::Context>();
    if (options.quiet) {
        context->Logger().SetEchoToStandardError(false);
    }
    if (options.seed) {
        context->SetFixedSeed(*options.seed);
    }
    auto& folder = context->Provide(std::make_unique<Engine::DataFolder>(
        options.ResolvedDataDir(), options.throwawayData ? Engine::DataFolder::Kind::Throwaway
                                                         : Engine::DataFolder::Kind::Player));
    if (!context->Logger().OpenFile((folder.Root() / "tarnwick.log").string())) {
        context->Logger().Warning("the log file of the data folder cannot be opened");
    }
    // A write cut short by a kill leaves its hidden temporary file; nothing else would remove it.
    for (const std::string& name : folder.RemoveUnfinishedWrites()) {
        context->Logger().Info(
            fmt::format("removed {}, left by a write that never finished", name));
    }
    // The seed goes into the log so that a game worth replaying can be started again with it.
    if (options.seed) {
        context->Logger().Info(fmt::format("random seed {} (set by --seed)", *options.seed));
    }
    auto& prefs = context->Provide(std::make_unique<Engine::Prefs>(folder, context->Logger()));
    // The changes of a frame (a click and what it sets off) are written once, at its end.
    prefs.WriteLater([raw = context.get()](std::function<void()> commit) {
        raw->AtEndOfThisOrNextFrame(std::move(commit));
    });
    // A desktop has no online gaming service: the local one keeps its account in the data folder.
    context->Provide(std::unique_ptr<TarnwickGame::GamingService>(
        std::make_unique<TarnwickGame::LocalGamingService>(&folder, &context->Bus(),
                                                           &context->Logger())));
    // The analytics of a real player's games stay in their data folder; a throwaway folder's
    // games (the simulator's, a benchmark's) keep none.
    if (!folder.IsThrowaway()) {
        context->Provide(std::unique_ptr<TarnwickGame::AnalyticsService>(
            std::make_unique<TarnwickGame::LocalAnalyticsSink>(folder, &prefs,
                                                               &context->Logger())));
    }
    // Clips are read for their length also without a sound device (the simulator, the tests), and
    // they live in the content folder, not in the folder the program was started from.
    Engine::AudioMixer::Of(*context).SetContentDir(options.ResolvedContentDir());
    TarnwickGame::RegisterAllTypes(context->Types());
    return context;
}

}  // namespace Tarnwick
