#include "gamestate/RemainingSavePacket.h"

#include <array>

#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

using Engine::Nrbf::FieldType;

constexpr std::array<Engine::Nrbf::FieldShape, 2> FIELDS{{
    {"uniqueId", FieldType::String},
    {"remainingCount", FieldType::Int32},
}};

std::array<Engine::Nrbf::FieldValue, 2> ValuesOf(const RemainingSavePacket& record) {
    std::array<Engine::Nrbf::FieldValue, 2> values{};
    if (record.uniqueId) {
        values[0].text = *record.uniqueId;
    }
    values[1].number = record.remainingCount;
    return values;
}

}  // namespace

const Engine::Nrbf::FlatClass& RemainingSavePacket::Shape() {
    static const Engine::Nrbf::FlatClass shape("RemainingSavePacket", FIELDS);
    return shape;
}

RemainingSavePacket RemainingSavePacket::FromFields(const Engine::Nrbf::FlatClass::Fields& fields) {
    RemainingSavePacket record;
    record.uniqueId = fields.Text(0);
    record.remainingCount = fields.Int(1);
    return record;
}

std::string RemainingSavePacket::EncodeList(const std::vector<RemainingSavePacket>& list) {
    return Engine::Nrbf::GenericList::Write(
        Shape(), SAVE_LIBRARY_NAME, list.size(),
        [&](std::size_t index, std::span<Engine::Nrbf::FieldValue> values) {
            const auto filled = ValuesOf(list[index]);
            std::copy(filled.begin(), filled.end(), values.begin());
        });
}

std::vector<RemainingSavePacket> RemainingSavePacket::DecodeList(std::string_view bytes) {
    const Engine::Nrbf::Document document = Engine::Nrbf::Reader::Read(bytes);
    const auto items = Engine::Nrbf::GenericList::Items(document, Shape());
    std::vector<RemainingSavePacket> list;
    list.reserve(items.size());
    for (const auto& fields : items) {
        list.push_back(FromFields(fields));
    }
    return list;
}

}  // namespace TarnwickGame
