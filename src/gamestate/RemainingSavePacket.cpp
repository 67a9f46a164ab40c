/*
 * Turns lists of counter records into file bytes and back, with one shared member table behind the
 * shape, the encoder and the decoder, so that the three cannot disagree about the fields.
 */
#include "gamestate/RemainingSavePacket.h"

#include "engine/nrbf/RecordTable.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

// Built on the first call and shared from then on. A new field of the struct needs an entry in
// MEMBERS.
const Engine::Nrbf::RecordTable<RemainingSavePacket>& Table() {
    static constexpr Engine::Nrbf::RecordMember<RemainingSavePacket> MEMBERS[] = {
        {"uniqueId", &RemainingSavePacket::uniqueId},
        {"remainingCount", &RemainingSavePacket::remainingCount},
    };
    static const Engine::Nrbf::RecordTable<RemainingSavePacket> table("RemainingSavePacket",
                                                                      MEMBERS);
    return table;
}

}  // namespace

const Engine::Nrbf::FlatClass& RemainingSavePacket::Shape() {
    return Table().Class();
}

std::string RemainingSavePacket::EncodeList(const std::vector<RemainingSavePacket>& list) {
    return Table().EncodeList(list, SAVE_LIBRARY_NAME);
}

std::vector<RemainingSavePacket> RemainingSavePacket::DecodeList(std::string_view bytes) {
    return Table().DecodeList(bytes);
}

}  // namespace TarnwickGame
