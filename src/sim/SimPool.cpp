/*
 * Lays out a list of games and plays it on several threads. Plan gives each game its scenario,
 * difficulty and seed, and Run's workers take the games one by one from a shared counter, storing
 * each result at its game's index. A game that throws stops the handing out, and its exception is
 * thrown again once all threads have joined.
 */
#include "sim/SimPool.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Random.h"

namespace TarnwickSim {

using Engine::Random;

std::vector<SimGamePlan> SimPool::Plan(int games, const std::vector<int>& scenarios,
                                       const std::vector<int>& difficulties, std::uint32_t seed,
                                       const std::string& strategy) {
    std::vector<SimGamePlan> plans;
    Random seeds(seed);
    const int kinds = static_cast<int>(scenarios.size() * difficulties.size());
    for (int i = 0; i < games && kinds > 0; ++i) {
        SimGamePlan plan;
        // With 2 scenarios and 3 difficulties, game 7 is kind 1: the first scenario at the second
        // difficulty.
        const int kind = i % kinds;
        plan.scenario = scenarios[static_cast<std::size_t>(kind) / difficulties.size()];
        plan.difficulty = difficulties[static_cast<std::size_t>(kind) % difficulties.size()];
        plan.seed = seeds.NextUInt();
        plan.strategy = strategy;
        plans.push_back(plan);
    }
    return plans;
}

std::vector<SimGameResult> SimPool::Run(const SimGame& game, const std::vector<SimGamePlan>& plans,
                                        int jobs, const std::filesystem::path& workDir,
                                        const Progress& progress) {
    std::vector<SimGameResult> results(plans.size());
    std::atomic<std::size_t> next{0};
    std::mutex reporting;
    int finished = 0;
    std::exception_ptr failure;
    auto work = [&] {
        // Each index goes to one worker, so the results need no lock.
        for (std::size_t i = next++; i < plans.size(); i = next++) {
            try {
                results[i] = game.Play(plans[i], workDir / ("game-" + std::to_string(i)));
            } catch (...) {
                std::lock_guard lock(reporting);
                failure = std::current_exception();
                // The others finish their current game, then find none left.
                next = plans.size();
                return;
            }
            std::lock_guard lock(reporting);
            ++finished;
            if (progress) {
                progress(finished, static_cast<int>(plans.size()));
            }
        }
    };
    std::vector<std::thread> workers;
    for (int j = 1; j < jobs; ++j) {
        workers.emplace_back(work);
    }
    // The calling thread works too, hence the loop from 1.
    work();
    for (auto& worker : workers) {
        worker.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return results;
}

}  // namespace TarnwickSim
