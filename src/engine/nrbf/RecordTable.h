#pragma once
// A save record's members, listed once in the order the file holds them: each entry names a member
// and points at the field that holds it, and the field's C++ type gives the member's type (an int,
// a bool, or a string that may be absent and is then written as the null record). That one list
// writes the record, reads and checks it, and makes the class shape that a JSON dump and its
// writer walk, so that no member is spelled twice and no member is found by a number kept by hand.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/FlatClass.h"
#include "engine/nrbf/GenericList.h"
#include "engine/nrbf/Reader.h"

namespace Engine::Nrbf {

template <class Record>
class RecordMember {
public:
    constexpr RecordMember(std::string_view name, std::int32_t Record::*field)
        : name_(name), type_(FieldType::Int32), number_(field) {}
    constexpr RecordMember(std::string_view name, bool Record::*field)
        : name_(name), type_(FieldType::Boolean), flag_(field) {}
    constexpr RecordMember(std::string_view name, std::optional<std::string> Record::*field)
        : name_(name), type_(FieldType::String), text_(field) {}

    constexpr FieldShape Shape() const { return {name_, type_}; }

    // A text value views the record's string, so the record must outlive the write.
    FieldValue ValueOf(const Record& record) const {
        FieldValue value;
        switch (type_) {
            case FieldType::Int32:
                value.number = record.*number_;
                break;
            case FieldType::Boolean:
                value.flag = record.*flag_;
                break;
            case FieldType::String:
                if (const auto& text = record.*text_) {
                    value.text = *text;
                }
                break;
        }
        return value;
    }

    // Field `index` of the read instance is this member's value.
    void Take(const FlatClass::Fields& fields, std::size_t index, Record& record) const {
        switch (type_) {
            case FieldType::Int32:
                record.*number_ = fields.Int(index);
                break;
            case FieldType::Boolean:
                record.*flag_ = fields.Flag(index);
                break;
            case FieldType::String:
                record.*text_ = fields.Text(index);
                break;
        }
    }

private:
    std::string_view name_;
    FieldType type_;
    std::int32_t Record::*number_ = nullptr;
    bool Record::*flag_ = nullptr;
    std::optional<std::string> Record::*text_ = nullptr;
};

template <class Record>
class RecordTable {
public:
    // Throws Engine::Error for more members than a flat class holds.
    RecordTable(std::string_view className, std::span<const RecordMember<Record>> members)
        : members_(members.begin(), members.end()), class_(className, ShapesOf(members)) {}

    const FlatClass& Class() const { return class_; }

    // A whole file holding one record, or a list of them; reading throws FormatError on anything
    // else, naming what is wrong: another class, a member missing or of another type, a bad length.
    std::string Encode(const Record& record, std::string_view library) const {
        std::array<FieldValue, FlatClass::MAX_FIELDS> values;
        return class_.WriteFile(library, Fill(record, values));
    }
    Record Decode(std::string_view bytes) const {
        const Document document = Reader::Read(bytes);
        return FromFields(class_.ReadRoot(document));
    }
    std::string EncodeList(std::span<const Record> list, std::string_view library) const {
        return GenericList::Write(
            class_, library, list.size(),
            [&](std::size_t index, std::span<FieldValue> values) { Fill(list[index], values); });
    }
    std::vector<Record> DecodeList(std::string_view bytes) const {
        const Document document = Reader::Read(bytes);
        const auto items = GenericList::Items(document, class_);
        std::vector<Record> list;
        list.reserve(items.size());
        for (const auto& fields : items) {
            list.push_back(FromFields(fields));
        }
        return list;
    }

private:
    static std::vector<FieldShape> ShapesOf(std::span<const RecordMember<Record>> members) {
        std::vector<FieldShape> shapes;
        for (const auto& member : members) {
            shapes.push_back(member.Shape());
        }
        return shapes;
    }

    // The class has refused more members than values has room for.
    std::span<const FieldValue> Fill(const Record& record, std::span<FieldValue> values) const {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            values[i] = members_[i].ValueOf(record);
        }
        return values.first(members_.size());
    }

    Record FromFields(const FlatClass::Fields& fields) const {
        Record record;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            members_[i].Take(fields, i, record);
        }
        return record;
    }

    std::vector<RecordMember<Record>> members_;
    FlatClass class_;
};

}  // namespace Engine::Nrbf
