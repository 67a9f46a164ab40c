#pragma once
// The careful player's use of the place itself: it explores and forages once a place in the
// late hours of daylight that no walk would fit into, rests at once after a snake bite (rest is
// the only cure of venom), and once the search for it may have begun, keeps a signal fire
// smoking over midday and waits for the helicopter before walking on.
#include <map>
#include <string>

#include "sim/SimStrategy.h"

namespace TarnwickSim {

class SimScreen;

class CarefulWilds {
public:
    // Daylight hours left in which exploring and foraging fit: no walk (three hours at least)
    // would, and the hour of gathering wood at dusk stays free.
    static constexpr int SEARCH_FROM_HOURS = 3;
    static constexpr int SEARCH_TO_HOURS = 2;
    static constexpr float SEARCH_ABOVE_ENERGY = 0.3f;
    // A search helicopter comes only after weeks; the day the careful player starts to signal.
    static constexpr int SIGNAL_FROM_DAY = 20;
    // The helicopter passes about midday, six hours of light before dusk; the smoke lasts four.
    static constexpr int SIGNAL_FROM_HOURS = 9;
    static constexpr int SIGNAL_TO_HOURS = 7;
    static constexpr int MIDDAY_HOURS = 6;
    static constexpr int WOOD_FOR_SIGNAL = 3;

    // The location page: a move, or an empty one when nothing here calls for the wilds.
    SimMove OnLocation(SimScreen& screen, int hoursOfLight, bool dark, float energy);
    // The explore screen, while its back button can be pressed.
    SimMove OnExploreScreen(SimScreen& screen);
    // The fire screen while a signal is wanted; an empty move leaves it to the camp's play.
    SimMove OnFireScreen(SimScreen& screen, int campfireMinutes);
    // After midday on a signalling day the helicopter has come or not: walking on is allowed.
    bool WaitsForHelicopter(int hoursOfLight, bool dark) const;
    // What a closed panel or cut scene said: a bite calls for rest, and a helicopter that could
    // not search this place tells the survivor to signal elsewhere.
    void Read(const std::string& text);
    // The pack was too heavy to set out with: nothing more is picked up in this game.
    void PackIsFull() { packFull_ = true; }
    void LeftPlace();

    const std::map<std::string, int>& Tallies() const { return tallies_; }

private:
    bool SignalDay() const { return day_ >= SIGNAL_FROM_DAY && !badPlaceForRescue_; }

    // The day as the status line tells it ("小屋湖岸 / 天 25 / ..."), read on the location page.
    int day_ = 0;
    bool explored_ = false;
    bool foraged_ = false;
    bool bitten_ = false;
    bool packFull_ = false;
    bool badPlaceForRescue_ = false;
    int signalledOnDay_ = 0;
    int exploreMoves_ = 0;
    std::map<std::string, int> tallies_;
};

}  // namespace TarnwickSim
