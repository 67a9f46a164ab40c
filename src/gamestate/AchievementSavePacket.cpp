#include "gamestate/AchievementSavePacket.h"

#include <array>

#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"
#include "gamestate/SaveFileKind.h"

namespace TarnwickGame {

namespace {

using Engine::Nrbf::FieldType;

constexpr std::array<Engine::Nrbf::FieldShape, 1> FIELDS{{
    {"uniqueId", FieldType::String},
}};

std::array<Engine::Nrbf::FieldValue, 1> ValuesOf(const AchievementSavePacket& record) {
    std::array<Engine::Nrbf::FieldValue, 1> values{};
    if (record.uniqueId) {
        values[0].text = *record.uniqueId;
    }
    return values;
}

}  // namespace

const Engine::Nrbf::FlatClass& AchievementSavePacket::Shape() {
    static const Engine::Nrbf::FlatClass shape("AchievementSavePacket", FIELDS);
    return shape;
}

AchievementSavePacket AchievementSavePacket::FromFields(
    const Engine::Nrbf::FlatClass::Fields& fields) {
    AchievementSavePacket record;
    record.uniqueId = fields.Text(0);
    return record;
}

std::string AchievementSavePacket::EncodeList(const std::vector<AchievementSavePacket>& list) {
    return Engine::Nrbf::GenericList::Write(
        Shape(), SAVE_LIBRARY_NAME, list.size(),
        [&](std::size_t index, std::span<Engine::Nrbf::FieldValue> values) {
            const auto filled = ValuesOf(list[index]);
            std::copy(filled.begin(), filled.end(), values.begin());
        });
}

std::vector<AchievementSavePacket> AchievementSavePacket::DecodeList(std::string_view bytes) {
    const Engine::Nrbf::Document document = Engine::Nrbf::Reader::Read(bytes);
    std::vector<AchievementSavePacket> list;
    for (const auto& fields : Engine::Nrbf::GenericList::Items(document, Shape())) {
        list.push_back(FromFields(fields));
    }
    return list;
}

}  // namespace TarnwickGame
