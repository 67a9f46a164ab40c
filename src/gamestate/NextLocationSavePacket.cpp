#include "gamestate/NextLocationSavePacket.h"

#include <array>

#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

using Engine::Nrbf::FieldType;

constexpr std::array<Engine::Nrbf::FieldShape, 2> FIELDS{{
    {"arriveToLocationNameA", FieldType::String},
    {"arriveToLocationNameB", FieldType::String},
}};

std::array<Engine::Nrbf::FieldValue, 2> ValuesOf(const NextLocationSavePacket& record) {
    std::array<Engine::Nrbf::FieldValue, 2> values{};
    if (record.arriveToLocationNameA) {
        values[0].text = *record.arriveToLocationNameA;
    }
    if (record.arriveToLocationNameB) {
        values[1].text = *record.arriveToLocationNameB;
    }
    return values;
}

}  // namespace

const Engine::Nrbf::FlatClass& NextLocationSavePacket::Shape() {
    static const Engine::Nrbf::FlatClass shape("NextLocationSavePacket", FIELDS);
    return shape;
}

NextLocationSavePacket NextLocationSavePacket::FromFields(
    const Engine::Nrbf::FlatClass::Fields& fields) {
    NextLocationSavePacket record;
    record.arriveToLocationNameA = fields.Text(0);
    record.arriveToLocationNameB = fields.Text(1);
    return record;
}

std::string NextLocationSavePacket::Encode() const {
    return Shape().WriteFile(SAVE_LIBRARY_NAME, ValuesOf(*this));
}

NextLocationSavePacket NextLocationSavePacket::Decode(std::string_view bytes) {
    const Engine::Nrbf::Document document = Engine::Nrbf::Reader::Read(bytes);
    return FromFields(Shape().ReadRoot(document));
}

}  // namespace TarnwickGame
