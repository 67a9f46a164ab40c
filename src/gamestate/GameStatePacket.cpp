/*
 * Turns one saved-game record into the bytes of a file and back through a single table that pairs
 * each saved name with the member holding its value. Shape, Encode and Decode all ask that table,
 * so the described class, the writer and the reader cannot disagree about the fields.
 */
#include "gamestate/GameStatePacket.h"

#include "engine/nrbf/RecordTable.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

const Engine::Nrbf::RecordTable<GameStatePacket>& Table() {
    // The strings are the names used in the saved class, so a renamed C++ member needs only its
    // pointer changed here.
    static constexpr Engine::Nrbf::RecordMember<GameStatePacket> MEMBERS[] = {
        {"gameVersion", &GameStatePacket::gameVersion},
        {"scenarioId", &GameStatePacket::scenarioId},
        {"scenarioCurrentLocationName", &GameStatePacket::scenarioCurrentLocationName},
        {"difficulty", &GameStatePacket::difficulty},
        {"primaryStartingGearName", &GameStatePacket::primaryStartingGearName},
        {"secondaryStartingGearName", &GameStatePacket::secondaryStartingGearName},
        {"playState", &GameStatePacket::playState},
        {"gameoverState", &GameStatePacket::gameoverState},
        {"daysSurvived", &GameStatePacket::daysSurvived},
        {"milesTraveled", &GameStatePacket::milesTraveled},
        {"milesFromSafety", &GameStatePacket::milesFromSafety},
        {"gametimeseconds", &GameStatePacket::gametimeseconds},
    };
    // Built on the first call and shared by later ones.
    static const Engine::Nrbf::RecordTable<GameStatePacket> table("GameStatePacket", MEMBERS);
    return table;
}

}  // namespace

const Engine::Nrbf::FlatClass& GameStatePacket::Shape() {
    return Table().Class();
}

std::string GameStatePacket::Encode() const {
    return Table().Encode(*this, SAVE_LIBRARY_NAME);
}

GameStatePacket GameStatePacket::Decode(std::string_view bytes) {
    return Table().Decode(bytes);
}

}  // namespace TarnwickGame
