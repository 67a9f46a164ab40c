#include "gamestate/GameStatePacket.h"

#include <array>

#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

using Engine::Nrbf::FieldType;

constexpr std::array<Engine::Nrbf::FieldShape, 12> FIELDS{{
    {"gameVersion", FieldType::Int32},
    {"scenarioId", FieldType::Int32},
    {"scenarioCurrentLocationName", FieldType::String},
    {"difficulty", FieldType::Int32},
    {"primaryStartingGearName", FieldType::String},
    {"secondaryStartingGearName", FieldType::String},
    {"playState", FieldType::Int32},
    {"gameoverState", FieldType::Int32},
    {"daysSurvived", FieldType::Int32},
    {"milesTraveled", FieldType::Int32},
    {"milesFromSafety", FieldType::Int32},
    {"gametimeseconds", FieldType::Int32},
}};

std::array<Engine::Nrbf::FieldValue, 12> ValuesOf(const GameStatePacket& record) {
    std::array<Engine::Nrbf::FieldValue, 12> values{};
    values[0].number = record.gameVersion;
    values[1].number = record.scenarioId;
    if (record.scenarioCurrentLocationName) {
        values[2].text = *record.scenarioCurrentLocationName;
    }
    values[3].number = record.difficulty;
    if (record.primaryStartingGearName) {
        values[4].text = *record.primaryStartingGearName;
    }
    if (record.secondaryStartingGearName) {
        values[5].text = *record.secondaryStartingGearName;
    }
    values[6].number = record.playState;
    values[7].number = record.gameoverState;
    values[8].number = record.daysSurvived;
    values[9].number = record.milesTraveled;
    values[10].number = record.milesFromSafety;
    values[11].number = record.gametimeseconds;
    return values;
}

}  // namespace

const Engine::Nrbf::FlatClass& GameStatePacket::Shape() {
    static const Engine::Nrbf::FlatClass shape("GameStatePacket", FIELDS);
    return shape;
}

GameStatePacket GameStatePacket::FromFields(const Engine::Nrbf::FlatClass::Fields& fields) {
    GameStatePacket record;
    record.gameVersion = fields.Int(0);
    record.scenarioId = fields.Int(1);
    record.scenarioCurrentLocationName = fields.Text(2);
    record.difficulty = fields.Int(3);
    record.primaryStartingGearName = fields.Text(4);
    record.secondaryStartingGearName = fields.Text(5);
    record.playState = fields.Int(6);
    record.gameoverState = fields.Int(7);
    record.daysSurvived = fields.Int(8);
    record.milesTraveled = fields.Int(9);
    record.milesFromSafety = fields.Int(10);
    record.gametimeseconds = fields.Int(11);
    return record;
}

std::string GameStatePacket::Encode() const {
    return Shape().WriteFile(SAVE_LIBRARY_NAME, ValuesOf(*this));
}

GameStatePacket GameStatePacket::Decode(std::string_view bytes) {
    const Engine::Nrbf::Document document = Engine::Nrbf::Reader::Read(bytes);
    return FromFields(Shape().ReadRoot(document));
}

}  // namespace TarnwickGame
