// Round trip of a generated message type, driven by the schema-generated
// randomize() and refWrite() of the round-trip test support.
#pragma once

#include "RtcAllTypes.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace rtctest {

// Values that stress the coders: the ends of every integer range, strings
// with quotes, escapes, control characters and multi-byte text, and doubles
// that have an exact short decimal form.
class Random
{
public:
    explicit Random(uint64_t seed)
        : m_engine(seed)
    {}

    int32_t next_int() { return pick<int32_t>({0, -1, 1, INT32_MIN, INT32_MAX}); }
    uint32_t next_unsigned() { return pick<uint32_t>({0u, 1u, 2147483648u, UINT32_MAX}); }
    int64_t next_int64()
    {
        return pick<int64_t>({0, -1, INT64_MIN, INT64_MAX, (int64_t(1) << 53) + 1});
    }
    uint64_t next_uint64() { return pick<uint64_t>({0u, 1u, UINT64_MAX, uint64_t(1) << 63}); }
    bool next_bool() { return (m_engine() & 1) != 0; }
    double next_double()
    {
        // Multiples of 1/8: exact in binary and in a short decimal form.
        return double(int64_t(m_engine() % 2000001) - 1000000) / 8.0;
    }
    // Floats whose shortest text is short (1/8 steps) and the ends of the
    // range, whose shortest text needs all nine digits or an exponent.
    float next_float()
    {
        const uint64_t r = m_engine();
        if (r % 3 == 0) {
            static const float edges[] = {0.1f,         -0.0f, FLT_MAX,     -FLT_MAX, FLT_MIN,
                                          FLT_TRUE_MIN, 1e5f,  16777217.0f, 0.3f,     1.0f / 3.0f};
            return edges[(r / 3) % (sizeof edges / sizeof edges[0])];
        }
        return float(int32_t(m_engine() % 200001) - 100000) / 8.0f;
    }
    std::string next_string()
    {
        static const char *const fragments[] = {
            "a",  "Z",  "0",    " ",    "\"",           "\\",           "/",
            "\n", "\t", "\x01", "\x1f", "\xe4\xbc\x9a", "\xe8\xae\xae", "\xf0\x9f\x99\x82",
            "{",  "}",  ",",    ":"};
        std::string s;
        for (int n = int(m_engine() % 9); n > 0; --n)
            s += fragments[m_engine() % (sizeof(fragments) / sizeof(fragments[0]))];
        return s;
    }
    std::string next_key() { return "k" + std::to_string(m_engine() % 1000) + next_string(); }
    int count(int depth) { return depth <= 0 ? 0 : int(m_engine() % 4); }

private:
    template <class T> T pick(std::initializer_list<T> edges)
    {
        const uint64_t r = m_engine();
        if (r % 3 == 0)
            return *(edges.begin() + (r / 3) % edges.size());
        return T(m_engine());
    }

    std::mt19937_64 m_engine;
};

// A float in the fewest %g digits that read back as the same float, with
// ".0" on a whole number: found by streams in the classic locale, apart from
// the library's own formatter.
inline void writeFloat(Writer &w, float f)
{
    std::string text;
    for (int precision = 1; precision <= 9; ++precision) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(precision);
        out << f;
        text = out.str();
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        double back = 0; // a float stream read refuses subnormals
        in >> back;
        if (float(back) == f)
            break;
    }
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    w.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

enum class Coders { both, encodeOnly, decodeOnly };

// What one round trip produced; the test compares the texts, so the
// per-type template below stays free of assertion code.
struct RoundTripResult
{
    std::string reference; // the schema-driven writer's text of the record
    bool encodes = false;
    std::string dumped; // the generated encoder's text of the record
    bool decodes = false;
    bool loaded = false;  // the reference text loaded into a fresh record
    std::string reloaded; // the schema-driven text of that record
    std::string redumped; // its generated dump, when the type encodes too
    bool equal = false;   // operator== of the loaded and the original record
    std::string copied;   // the schema-driven text of a copy of the loaded record
};

struct RoundTripCase
{
    const char *type;
    RoundTripResult (*run)(uint64_t seed);
};

template <class T> std::string refText(const T &v)
{
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    refWrite(v, w);
    return std::string(buffer.GetString(), buffer.GetSize());
}

template <class T, Coders C, bool Equality> RoundTripResult roundTrip(uint64_t seed)
{
    RoundTripResult r;
    Random rnd(seed);
    T record;
    if (seed != 0)
        randomize(record, rnd, 3);
    r.reference = refText(record);
    if constexpr (C != Coders::decodeOnly) {
        r.encodes = true;
        slothjson::dump_to_string(record, r.dumped);
    }
    if constexpr (C != Coders::encodeOnly) {
        r.decodes = true;
        T loaded;
        r.loaded = slothjson::load_from_string(r.reference, loaded);
        r.reloaded = refText(loaded);
        if constexpr (C == Coders::both)
            slothjson::dump_to_string(loaded, r.redumped);
        else
            r.redumped = r.reloaded;
        r.equal = !Equality || loaded == record;
        const T copy(loaded);
        r.copied = refText(copy);
    }
    return r;
}

template <class T, Coders C, bool Equality> RoundTripCase roundTripCase(const char *type)
{
    return {type, &roundTrip<T, C, Equality>};
}

struct RoundTripTable
{
    const RoundTripCase *cases;
    size_t count;
};

extern const RoundTripTable kRoundTripTables[];
extern const size_t kRoundTripTableCount;

} // namespace rtctest
