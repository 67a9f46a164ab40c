/*
 * Ties the record to its saved form through one member table, which the shape, the writer and the
 * reader all share, so the three agree on the fields. Only writing passes a library name.
 */
#include "gamestate/AchievementSavePacket.h"

#include "engine/nrbf/RecordTable.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

const Engine::Nrbf::RecordTable<AchievementSavePacket>& Table() {
    static constexpr Engine::Nrbf::RecordMember<AchievementSavePacket> MEMBERS[] = {
        {"uniqueId", &AchievementSavePacket::uniqueId},
    };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Engine::Nrbf::RecordTable<AchievementSavePacket> table("AchievementSavePacket",
                                                                        MEMBERS);
    return table;
}

}  // namespace

const Engine::Nrbf::FlatClass& AchievementSavePacket::Shape() {
    return Table().Class();
}

std::string AchievementSavePacket::EncodeList(const std::vector<AchievementSavePacket>& list) {
    return Table().EncodeList(list, SAVE_LIBRARY_NAME);
}

std::vector<AchievementSavePacket> AchievementSavePacket::DecodeList(std::string_view bytes) {
    return Table().DecodeList(bytes);
}

}  // namespace TarnwickGame
