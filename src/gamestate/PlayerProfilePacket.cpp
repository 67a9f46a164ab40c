/*
 * Converts a profile record to the bytes of a save file and back. Encoding, decoding and the class
 * shape all go through one shared member table, so the two directions cannot disagree about which
 * members a record has.
 */
#include "gamestate/PlayerProfilePacket.h"

#include "engine/nrbf/RecordTable.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

const Engine::Nrbf::RecordTable<PlayerProfilePacket>& Table() {
    // Each entry ties a saved name to a field. Changing the quoted text changes the saved layout,
    // while a renamed C++ field only needs its pointer updated here.
    static constexpr Engine::Nrbf::RecordMember<PlayerProfilePacket> MEMBERS[] = {
        {"playerName", &PlayerProfilePacket::playerName},
        {"playerId", &PlayerProfilePacket::playerId},
        {"portraitImageId", &PlayerProfilePacket::portraitImageId},
        {"playTimeSeconds", &PlayerProfilePacket::playTimeSeconds},
        {"deathsCounter", &PlayerProfilePacket::deathsCounter},
        {"survivalRating", &PlayerProfilePacket::survivalRating},
        {"useOnlineGamingService", &PlayerProfilePacket::useOnlineGamingService},
        {"tryAutoConnectToGamingService", &PlayerProfilePacket::tryAutoConnectToGamingService},
        {"googlePlayUserStringId", &PlayerProfilePacket::googlePlayUserStringId},
        {"iosGameCenterUserStringId", &PlayerProfilePacket::iosGameCenterUserStringId},
        {"steamUserStringId", &PlayerProfilePacket::steamUserStringId},
        {"continueInfo", &PlayerProfilePacket::continueInfo},
    };
    // Built on the first call and reused afterwards, so the returned reference stays valid between
    // calls.
    static const Engine::Nrbf::RecordTable<PlayerProfilePacket> table("PlayerProfilePacket",
                                                                      MEMBERS);
    return table;
}

}  // namespace

const Engine::Nrbf::FlatClass& PlayerProfilePacket::Shape() {
    return Table().Class();
}

std::string PlayerProfilePacket::Encode() const {
    return Table().Encode(*this, SAVE_LIBRARY_NAME);
}

PlayerProfilePacket PlayerProfilePacket::Decode(std::string_view bytes) {
    return Table().Decode(bytes);
}

}  // namespace TarnwickGame
