#include "gamestate/PlayerProfilePacket.h"

#include <array>

#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

using Engine::Nrbf::FieldType;

constexpr std::array<Engine::Nrbf::FieldShape, 12> FIELDS{{
    {"playerName", FieldType::String},
    {"playerId", FieldType::Int32},
    {"portraitImageId", FieldType::Int32},
    {"playTimeSeconds", FieldType::Int32},
    {"deathsCounter", FieldType::Int32},
    {"survivalRating", FieldType::Int32},
    {"useOnlineGamingService", FieldType::Boolean},
    {"tryAutoConnectToGamingService", FieldType::Int32},
    {"googlePlayUserStringId", FieldType::String},
    {"iosGameCenterUserStringId", FieldType::String},
    {"steamUserStringId", FieldType::String},
    {"continueInfo", FieldType::String},
}};

std::array<Engine::Nrbf::FieldValue, 12> ValuesOf(const PlayerProfilePacket& record) {
    std::array<Engine::Nrbf::FieldValue, 12> values{};
    if (record.playerName) {
        values[0].text = *record.playerName;
    }
    values[1].number = record.playerId;
    values[2].number = record.portraitImageId;
    values[3].number = record.playTimeSeconds;
    values[4].number = record.deathsCounter;
    values[5].number = record.survivalRating;
    values[6].flag = record.useOnlineGamingService;
    values[7].number = record.tryAutoConnectToGamingService;
    if (record.googlePlayUserStringId) {
        values[8].text = *record.googlePlayUserStringId;
    }
    if (record.iosGameCenterUserStringId) {
        values[9].text = *record.iosGameCenterUserStringId;
    }
    if (record.steamUserStringId) {
        values[10].text = *record.steamUserStringId;
    }
    if (record.continueInfo) {
        values[11].text = *record.continueInfo;
    }
    return values;
}

}  // namespace

const Engine::Nrbf::FlatClass& PlayerProfilePacket::Shape() {
    static const Engine::Nrbf::FlatClass shape("PlayerProfilePacket", FIELDS);
    return shape;
}

PlayerProfilePacket PlayerProfilePacket::FromFields(const Engine::Nrbf::FlatClass::Fields& fields) {
    PlayerProfilePacket record;
    record.playerName = fields.Text(0);
    record.playerId = fields.Int(1);
    record.portraitImageId = fields.Int(2);
    record.playTimeSeconds = fields.Int(3);
    record.deathsCounter = fields.Int(4);
    record.survivalRating = fields.Int(5);
    record.useOnlineGamingService = fields.Flag(6);
    record.tryAutoConnectToGamingService = fields.Int(7);
    record.googlePlayUserStringId = fields.Text(8);
    record.iosGameCenterUserStringId = fields.Text(9);
    record.steamUserStringId = fields.Text(10);
    record.continueInfo = fields.Text(11);
    return record;
}

std::string PlayerProfilePacket::Encode() const {
    return Shape().WriteFile(SAVE_LIBRARY_NAME, ValuesOf(*this));
}

PlayerProfilePacket PlayerProfilePacket::Decode(std::string_view bytes) {
    const Engine::Nrbf::Document document = Engine::Nrbf::Reader::Read(bytes);
    return FromFields(Shape().ReadRoot(document));
}

}  // namespace TarnwickGame
