/*
 * Keeps a game's hourly samples and marks and turns them into a compact byte string and back.
 * Encode writes a header, a table of distinct texts, the hours, the marks and a checksum; Decode
 * checks length, magic and checksum before it parses the same fields in the same order. Writer and
 * Reader mirror each other, so a change to one side needs the matching change in the other. Reader
 * reports bad input by throwing Damaged, which Decode turns into an empty result with a reason.
 */
#include "outcomes/Timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace TarnwickGame {

namespace {

// "TWTL", the layout's version, then varints; the last four bytes are a checksum of the rest,
// so a file cut short or scribbled over is told from a whole one.
constexpr std::string_view MAGIC = "TWTL";
// Decode accepts this exact value alone, so a change to the fields Encode writes needs a new
// number, or files already written would be misread.
constexpr std::uint8_t VERSION = 1;
constexpr std::uint8_t FLAG_NIGHT = 1, FLAG_RAIN = 2, FLAG_FIRE = 4;

// FNV-1a in 32 bits: each byte is mixed in by xor, then the hash is multiplied, wrapping as
// unsigned arithmetic does.
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : bytes) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

class Writer {
public:
    void Byte(std::uint8_t value) { out.push_back(static_cast<char>(value)); }
    // Seven bits go out per byte, lowest first, and the top bit says that more follow: 300 becomes
    // 0xAC 0x02.
    void Number(std::uint64_t value) {
        while (value >= 0x80) {
            Byte(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        Byte(static_cast<std::uint8_t>(value));
    }
    void Signed(std::int64_t value) {
        // Zigzag folds the sign into the lowest bit so that small negatives stay short: -1 becomes
        // 1, 1 becomes 2 and -3 becomes 5.
        Number(static_cast<std::uint64_t>((value << 1) ^ (value >> 63)));
    }
    std::string out;
};

struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}
    std::uint8_t Byte() {
        if (at_ >= in_.size()) {
            throw Damaged("it ends too soon");
        }
        return static_cast<std::uint8_t>(in_[at_++]);
    }
    std::uint64_t Number() {
        std::uint64_t value = 0;
        // Ten groups of seven cover 64 bits, so a tenth byte that still asks for more is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                return value;
            }
        }
        throw Damaged("a number runs on too long");
    }
    std::int64_t Signed() {
        const std::uint64_t raw = Number();
        return static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1);
    }
    // A count of items that each take at least one byte: more than the bytes left is damage.
    std::size_t Count() {
        const std::uint64_t n = Number();
        // at_ never passes the size, so the subtraction cannot wrap; the test also bounds what
        // Decode allocates from a count.
        if (n > in_.size() - at_) {
            throw Damaged("a count is larger than the file");
        }
        return static_cast<std::size_t>(n);
    }
    int Int() {
        const std::int64_t v = Signed();
        if (v < -1'000'000'000 || v > 1'000'000'000) {
            throw Damaged("a number is out of range");
        }
        return static_cast<int>(v);
    }
    // The next hour from the one before and the step written.
    int Hour(int previous) {
        // Steps that each pass Int can still add up too far, such as 900 million twice, so the
        // running sum is checked as well.
        const long long next = static_cast<long long>(previous) + Int();
        if (next < -1'000'000'000 || next > 1'000'000'000) {
            throw Damaged("an hour is out of range");
        }
        return static_cast<int>(next);
    }
    std::string Text() {
        const std::size_t n = Count();
        std::string s(in_.substr(at_, n));
        at_ += n;
        return s;
    }
    bool AtEnd() const { return at_ == in_.size(); }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

}  // namespace

// Keeps hours strictly ascending: with 5, 6 and 7 stored, a sample for 6 drops 7 and replaces 6.
// Marks are not touched.
void Timeline::Record(Hour sample) {
    if (!hours.empty() && hours.back().hour >= sample.hour) {
        // An hour again, or a clock that went back (a loaded game older than its timeline):
        // the newest reading of an hour stands, and nothing after it.
        while (!hours.empty() && hours.back().hour > sample.hour) {
            hours.pop_back();
        }
        if (!hours.empty() && hours.back().hour == sample.hour) {
            hours.back() = std::move(sample);
            return;
        }
    }
    hours.push_back(std::move(sample));
}

void Timeline::AddMark(int hour, MarkKind kind, std::string text) {
    marks.push_back({hour, kind, std::move(text)});
}

// Hour 44 gives day (44 + 6) / 24 + 1 = 3 and clock hour (20 + 6) % 24 = 2.
std::string Timeline::When(int hour) {
    return fmt::format("第 {} 天 {:02}:00", DayOf(hour), ClockHourOf(hour));
}

std::string Timeline::Encode() const {
    // Places and action titles repeat all game long: each is written once and then named by its
    // place in the list.
    std::vector<std::string_view> texts;
    // Keys and list entries are views into this timeline's own strings, which stay put because
    // nothing here alters them.
    std::unordered_map<std::string_view, std::size_t> index;
    auto textIndex = [&](const std::string& text) {
        auto [it, added] = index.try_emplace(text, texts.size());
        if (added) {
            texts.push_back(text);
        }
        return it->second;
    };
    // This pass only fills the list, since it is written ahead of the hours and marks that refer
    // to it.
    for (const Hour& h : hours) {
        textIndex(h.location);
    }
    for (const Mark& m : marks) {
        textIndex(m.text);
    }
    Writer w;
    w.out.append(MAGIC);
    w.Byte(VERSION);
    w.Signed(scenarioId);
    w.Signed(difficulty);
    w.Signed(ending);
    w.Number(texts.size());
    for (const std::string_view t : texts) {
        w.Number(t.size());
        w.out.append(t);
    }
    w.Number(hours.size());
    // Hours are stored as steps from the one before: 10, 11, 12 goes out as 10, 1, 1, one byte
    // each.
    int previous = 0;
    for (const Hour& h : hours) {
        w.Signed(h.hour - previous);
        previous = h.hour;
        for (const std::uint8_t s : h.stats) {
            w.Byte(s);
        }
        w.Byte((h.night ? FLAG_NIGHT : 0) | (h.raining ? FLAG_RAIN : 0) | (h.fire ? FLAG_FIRE : 0));
        w.Number(textIndex(h.location));
    }
    w.Number(marks.size());
    // Marks count from zero again, as Decode does; a signed step allows a mark earlier than the
    // last.
    previous = 0;
    for (const Mark& m : marks) {
        w.Signed(m.hour - previous);
        previous = m.hour;
        w.Byte(static_cast<std::uint8_t>(m.kind));
        w.Number(textIndex(m.text));
    }
    const std::uint32_t sum = Checksum(w.out);
    for (int i = 0; i < 4; ++i) {
        w.Byte(static_cast<std::uint8_t>(sum >> (8 * i)));
    }
    return std::move(w.out);
}

std::optional<Timeline> Timeline::Decode(std::string_view bytes, std::string* why) {
    auto fail = [why](const std::string& reason) -> std::optional<Timeline> {
        if (why) {
            *why = reason;
        }
        return std::nullopt;
    };
    if (bytes.size() > MAX_FILE_LENGTH) {
        return fail(
            fmt::format("it is {} bytes long, more than {}", bytes.size(), MAX_FILE_LENGTH));
    }
    // The least length is the magic, one version byte and four checksum bytes; the subtraction
    // below relies on it.
    if (bytes.size() < MAGIC.size() + 5 || bytes.substr(0, MAGIC.size()) != MAGIC) {
        return fail("it is not a timeline");
    }
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) {
        stored |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[body.size() + i]))
                  << (8 * i);
    }
    if (stored != Checksum(body)) {
        return fail("its checksum does not match");
    }
    try {
        Reader r(body.substr(MAGIC.size()));
        if (const int version = r.Byte(); version != VERSION) {
            return fail(fmt::format("its layout {} is not known", version));
        }
        Timeline t;
        t.scenarioId = r.Int();
        t.difficulty = r.Int();
        t.ending = r.Int();
        std::vector<std::string> texts(r.Count());
        for (std::string& text : texts) {
            text = r.Text();
        }
        auto text = [&](std::uint64_t i) -> const std::string& {
            if (i >= texts.size()) {
                throw Damaged("a text index is out of range");
            }
            return texts[i];
        };
        t.hours.resize(r.Count());
        int hour = 0;
        for (Hour& h : t.hours) {
            hour = r.Hour(hour);
            h.hour = hour;
            for (std::uint8_t& s : h.stats) {
                // A stat above 100 is clamped rather than refused.
                s = std::min<std::uint8_t>(r.Byte(), 100);
            }
            const std::uint8_t flags = r.Byte();
            h.night = flags & FLAG_NIGHT;
            h.raining = flags & FLAG_RAIN;
            h.fire = flags & FLAG_FIRE;
            h.location = text(r.Number());
        }
        t.marks.resize(r.Count());
        hour = 0;
        for (Mark& m : t.marks) {
            hour = r.Hour(hour);
            m.hour = hour;
            const std::uint8_t kind = r.Byte();
            // Find is the last kind; one added after it is refused until this bound moves.
            if (kind > static_cast<std::uint8_t>(MarkKind::Find)) {
                throw Damaged("a mark of an unknown kind");
            }
            m.kind = static_cast<MarkKind>(kind);
            m.text = text(r.Number());
        }
        if (!r.AtEnd()) {
            throw Damaged("bytes follow its end");
        }
        return t;
    } catch (const Damaged& damage) {
        return fail(damage.what());
    }
}

}  // namespace TarnwickGame
