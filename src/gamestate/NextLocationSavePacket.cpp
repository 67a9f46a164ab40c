/*
 * Writes and reads the record of the two travel destinations through one table of saved names and
 * members. Shape, Encode and Decode share that table, so a change to its rows reaches all three
 * together.
 */
#include "gamestate/NextLocationSavePacket.h"

#include "engine/nrbf/RecordTable.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

const Engine::Nrbf::RecordTable<NextLocationSavePacket>& Table() {
    static constexpr Engine::Nrbf::RecordMember<NextLocationSavePacket> MEMBERS[] = {
        {"arriveToLocationNameA", &NextLocationSavePacket::arriveToLocationNameA},
        {"arriveToLocationNameB", &NextLocationSavePacket::arriveToLocationNameB},
    };
    // Created on first use and then reused, so the rows are turned into a class description only
    // once.
    static const Engine::Nrbf::RecordTable<NextLocationSavePacket> table("NextLocationSavePacket",
                                                                         MEMBERS);
    return table;
}

}  // namespace

const Engine::Nrbf::FlatClass& NextLocationSavePacket::Shape() {
    return Table().Class();
}

std::string NextLocationSavePacket::Encode() const {
    return Table().Encode(*this, SAVE_LIBRARY_NAME);
}

NextLocationSavePacket NextLocationSavePacket::Decode(std::string_view bytes) {
    return Table().Decode(bytes);
}

}  // namespace TarnwickGame
