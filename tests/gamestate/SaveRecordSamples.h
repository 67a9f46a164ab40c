#pragma once
// One value of each of the six save records in which every member differs from its default, so a
// member that a record's table leaves out, or fills from another field, does not survive a trip
// through a file.
#include <vector>

#include "gamestate/AchievementSavePacket.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/Highscore.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PlayerProfilePacket.h"
#include "gamestate/RemainingSavePacket.h"

namespace SaveRecordSamples {

inline TarnwickGame::GameStatePacket GameState() {
    return {319, 1002, "Lakeshore", 30, "Axe", "Rope", 1, -1, 4, 17, 12, 5400};
}

inline std::vector<TarnwickGame::RemainingSavePacket> Counters() {
    return {{"Wood", 5}, {"Bottle_of_Safe_Water", -2}, {"Rope", 11}};
}

inline TarnwickGame::NextLocationSavePacket NextLocation() {
    return {"Creek", "Ridge"};
}

inline TarnwickGame::PlayerProfilePacket Profile() {
    return {"Ann", 2, 5, 3600, 4, 77, true, 6, "g-2", "i-2", "s-2", "day 4"};
}

inline std::vector<TarnwickGame::Highscore> Scores() {
    return {{1001, 20, 319, 40, 3, 5, 2}, {1004, 30, 318, 12, 28, 2, 1}};
}

inline std::vector<TarnwickGame::AchievementSavePacket> Achievements() {
    return {{"ach_snakebite"}, {"ach_rain_cover"}};
}

}  // namespace SaveRecordSamples
