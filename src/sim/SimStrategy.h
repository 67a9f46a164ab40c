#pragma once
// How a simulated player plays: given what the screen shows, the next thing to do. A strategy sees
// the game only through SimScreen (labels and reachable buttons), and draws its own choices from
// the random source it is handed, so that a game replays from its seed.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"

namespace TarnwickSim {

class SimScreen;

// One move: click the button at this path, or (with no path) let this many seconds pass. A rest
// is a wait on the idle location screen, which the game lets pass in long frames.
struct SimMove {
    std::string click;
    double waitSeconds = 0;
    bool rest = false;

    static SimMove Click(std::string path) { return {std::move(path), 0, false}; }
    static SimMove Wait(double seconds) { return {{}, seconds, false}; }
    static SimMove Rest(double seconds) { return {{}, seconds, true}; }
};

class SimStrategy {
public:
    virtual ~SimStrategy() = default;
    virtual std::string_view Name() const = 0;
    // Called while a game is being played on the survival scene, after the screen has settled.
    virtual SimMove NextMove(SimScreen& screen, Engine::Random& random) = 0;
    // The buttons of the starting-gear screen it presses before starting, in order.
    virtual std::vector<std::string> GearClicks() const { return {}; }
    // What the strategy counted of its game by what it read (hunts, kills, wounds), by name.
    virtual std::map<std::string, int> Tallies() const { return {}; }

    // The strategies there are, by name; null for an unknown name.
    static std::unique_ptr<SimStrategy> Make(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace TarnwickSim
