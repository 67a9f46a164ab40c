#include "gamestate/Highscore.h"

#include <array>

#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

using Engine::Nrbf::FieldType;

constexpr std::array<Engine::Nrbf::FieldShape, 7> FIELDS{{
    {"scenarioId", FieldType::Int32},
    {"difficulty", FieldType::Int32},
    {"version", FieldType::Int32},
    {"score_miles_traveled", FieldType::Int32},
    {"score_miles_from_safety", FieldType::Int32},
    {"score_days_survived", FieldType::Int32},
    {"result", FieldType::Int32},
}};

std::array<Engine::Nrbf::FieldValue, 7> ValuesOf(const Highscore& record) {
    std::array<Engine::Nrbf::FieldValue, 7> values{};
    values[0].number = record.scenarioId;
    values[1].number = record.difficulty;
    values[2].number = record.version;
    values[3].number = record.score_miles_traveled;
    values[4].number = record.score_miles_from_safety;
    values[5].number = record.score_days_survived;
    values[6].number = record.result;
    return values;
}

}  // namespace

const Engine::Nrbf::FlatClass& Highscore::Shape() {
    static const Engine::Nrbf::FlatClass shape("Highscore", FIELDS);
    return shape;
}

Highscore Highscore::FromFields(const Engine::Nrbf::FlatClass::Fields& fields) {
    Highscore record;
    record.scenarioId = fields.Int(0);
    record.difficulty = fields.Int(1);
    record.version = fields.Int(2);
    record.score_miles_traveled = fields.Int(3);
    record.score_miles_from_safety = fields.Int(4);
    record.score_days_survived = fields.Int(5);
    record.result = fields.Int(6);
    return record;
}

std::string Highscore::EncodeList(const std::vector<Highscore>& list) {
    return Engine::Nrbf::GenericList::Write(
        Shape(), SAVE_LIBRARY_NAME, list.size(),
        [&](std::size_t index, std::span<Engine::Nrbf::FieldValue> values) {
            const auto filled = ValuesOf(list[index]);
            std::copy(filled.begin(), filled.end(), values.begin());
        });
}

std::vector<Highscore> Highscore::DecodeList(std::string_view bytes) {
    const Engine::Nrbf::Document document = Engine::Nrbf::Reader::Read(bytes);
    std::vector<Highscore> list;
    for (const auto& fields : Engine::Nrbf::GenericList::Items(document, Shape())) {
        list.push_back(FromFields(fields));
    }
    return list;
}

}  // namespace TarnwickGame
