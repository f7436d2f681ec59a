#pragma once

// The coders beneath every generated record type (tools/slothjsongen.py), over
// RapidJSON. Generated sources include this header; a caller that only loads
// and dumps records needs nothing but the record's own header.
//
// Rules every record follows:
// - Decoding a record takes its members in schema order. For each one the
//   presence flag (has_<member>) is cleared, then the first JSON member with
//   exactly the same key (bytes and length; the first of duplicates wins) is
//   looked up; a missing key leaves the member as it is. A found key sets the
//   flag and the value must be of the member's kind, else decoding stops
//   there with false: earlier members keep their new values, the failing one
//   keeps its flag set, later ones are untouched. A value that is not an
//   object fails at the first member.
// - Kinds, in RapidJSON's terms: int takes IsInt; unsigned takes IsInt or
//   IsUint and keeps the low 32 bits (-1 gives 4294967295); int64 takes
//   IsInt64; uint64 takes IsUint64, else IsInt sign-extended; double takes
//   IsDouble only (5 is refused, 5.0 and 5e0 accepted); float takes what
//   double takes, and refuses a value beyond the float range instead of
//   narrowing it (1e39 fails; 3.4028235e38 rounds to the largest float);
//   bool takes true and
//   false, and IsInt (non-zero is true); string takes a string and keeps its
//   text up to the first NUL. null is refused by every kind.
// - A list takes an array and appends to what it holds; an element that is
//   refused ends the decoding, the ones before it stay. A map takes an object,
//   stores each member under its name (cut at a NUL), replacing an entry of
//   the same key, without emptying the map first.
// - Encoding and writing take the members in schema order and leave out those
//   whose skip flag is set; maps are written in ascending byte order of key.
//   Encoding into a rapidjson::Value copies every string (keys and values)
//   into the allocator, so the value stays valid whatever happens to the
//   record afterwards.
// - A double or float that is NaN or infinite cannot be written as JSON:
//   encoding it fails, and so does the dump of the record that holds it (the
//   text is left as it was).
// - A float is written in the fewest significant digits that read back as
//   the same float, laid out as printf's %g does, with ".0" added to a whole
//   number so that it reads back as a float (0.1f gives 0.1, 1.0f gives 1.0,
//   1e5f gives 1e+05); the C locale's decimal point whatever the process's.
// - load_from_string parses strict JSON (up to the text's first NUL) without
//   recursion and refuses text nested deeper than kMaxTextDepth; the decoders
//   of self-nesting types stop at kMaxRecursionDepth. dump_to_string writes
//   compact JSON (no blanks, UTF-8 as it is, control characters, quote and
//   backslash escaped).

#include "messages/runtime/RecursionGuard.h"
#include "messages/runtime/SlothjsonBase.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <boost/container/container_fwd.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace slothjson {

// Parses text with the loaders' rules into document; false (document left
// null) when it is not JSON or nested deeper than kMaxTextDepth.
SLOTHJSON_EXPORT bool parse_text(const std::string &text, rapidjson::Document &document);

// Writes value as compact JSON into text; false, text unchanged, when the
// value holds a number that JSON cannot express (NaN, infinity).
SLOTHJSON_EXPORT bool write_value_to_string(const rapidjson::Value &value, std::string &text);

// Makes value an empty object, dropping what it held.
SLOTHJSON_EXPORT void make_object(rapidjson::Value &value);

// Hand the tree of a document to a working value and back, without copying.
SLOTHJSON_EXPORT bool copy_document_to_value(rapidjson::Document &document,
                                             rapidjson::Value &value);
SLOTHJSON_EXPORT bool copy_value_to_document(rapidjson::Value &value,
                                             rapidjson::Document &document);

namespace detail {

inline std::size_t cut_at_nul(const char *text, std::size_t length)
{
    const void *nul = length ? std::memchr(text, 0, length) : nullptr;
    return nul ? std::size_t(static_cast<const char *>(nul) - text) : length;
}

// Decoding one value ---------------------------------------------------------

inline bool decode_value(const rapidjson::Value &v, int &out)
{
    if (!v.IsInt())
        return false;
    out = v.GetInt();
    return true;
}

inline bool decode_value(const rapidjson::Value &v, unsigned &out)
{
    if (v.IsInt())
        out = static_cast<unsigned>(v.GetInt());
    else if (v.IsUint())
        out = v.GetUint();
    else
        return false;
    return true;
}

inline bool decode_value(const rapidjson::Value &v, std::int64_t &out)
{
    if (!v.IsInt64())
        return false;
    out = v.GetInt64();
    return true;
}

inline bool decode_value(const rapidjson::Value &v, std::uint64_t &out)
{
    if (v.IsUint64())
        out = v.GetUint64();
    else if (v.IsInt())
        out = static_cast<std::uint64_t>(static_cast<std::int64_t>(v.GetInt()));
    else
        return false;
    return true;
}

inline bool decode_value(const rapidjson::Value &v, double &out)
{
    if (!v.IsDouble())
        return false;
    out = v.GetDouble();
    return true;
}

// Largest double that narrows to a finite float: halfway between the largest
// float and the next power of two rounds to infinity.
constexpr double kFloatLimit = 340282356779733661637539395458142568448.0; // 2^128 - 2^103

inline bool decode_value(const rapidjson::Value &v, float &out)
{
    if (!v.IsDouble())
        return false;
    const double d = v.GetDouble();
    if (!(d > -kFloatLimit && d < kFloatLimit))
        return false;
    out = static_cast<float>(d);
    return true;
}

// Writes f in the shortest form described above into buffer (at least 32
// bytes) and gives its length; 0 when f is not finite.
SLOTHJSON_EXPORT unsigned format_float(float f, char *buffer);

inline bool decode_value(const rapidjson::Value &v, bool &out)
{
    if (v.IsBool())
        out = v.GetBool();
    else if (v.IsInt())
        out = v.GetInt() != 0;
    else
        return false;
    return true;
}

inline bool decode_value(const rapidjson::Value &v, std::string &out)
{
    if (!v.IsString())
        return false;
    out.assign(v.GetString(), cut_at_nul(v.GetString(), v.GetStringLength()));
    return true;
}

// std::vector<bool> hands out proxies, not bool&: decode into a bool first.
inline bool decode_value(const rapidjson::Value &v, std::vector<bool> &out)
{
    if (!v.IsArray())
        return false;
    out.reserve(out.size() + v.Size());
    for (const rapidjson::Value &element : v.GetArray()) {
        bool item = false;
        if (!decode_value(element, item))
            return false;
        out.push_back(item);
    }
    return true;
}

template <class T> bool decode_value(const rapidjson::Value &v, std::vector<T> &out);
template <class T> bool decode_value(const rapidjson::Value &v, std::map<std::string, T> &out);
template <class T, class C, class A, class O>
bool decode_value(const rapidjson::Value &v, boost::container::map<std::string, T, C, A, O> &out);

template <class T>
auto decode_value(const rapidjson::Value &v, T &record) -> decltype(record.decode(v))
{
    return record.decode(v);
}

template <class T> bool decode_value(const rapidjson::Value &v, std::vector<T> &out)
{
    if (!v.IsArray())
        return false;
    out.reserve(out.size() + v.Size());
    for (const rapidjson::Value &element : v.GetArray()) {
        // Decoded where it will stay; a refused element is taken back out.
        out.emplace_back();
        if (!decode_value(element, out.back())) {
            out.pop_back();
            return false;
        }
    }
    return true;
}

template <class Map> bool decode_map(const rapidjson::Value &v, Map &out)
{
    if (!v.IsObject())
        return false;
    for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
        typename Map::mapped_type item{};
        if (!decode_value(m->value, item))
            return false;
        std::string key(m->name.GetString(),
                        cut_at_nul(m->name.GetString(), m->name.GetStringLength()));
        // Replace the entry whole: its flags are those of this decoding.
        auto found = out.find(key);
        if (found != out.end())
            out.erase(found);
        out.emplace(std::move(key), std::move(item));
    }
    return true;
}

template <class T> bool decode_value(const rapidjson::Value &v, std::map<std::string, T> &out)
{
    return decode_map(v, out);
}

template <class T, class C, class A, class O>
bool decode_value(const rapidjson::Value &v, boost::container::map<std::string, T, C, A, O> &out)
{
    return decode_map(v, out);
}

// Encoding one value into a rapidjson::Value -----------------------------------

inline bool encode_value(int in, JsonAllocator &, rapidjson::Value &out)
{
    out.SetInt(in);
    return true;
}

inline bool encode_value(unsigned in, JsonAllocator &, rapidjson::Value &out)
{
    out.SetUint(in);
    return true;
}

inline bool encode_value(std::int64_t in, JsonAllocator &, rapidjson::Value &out)
{
    out.SetInt64(in);
    return true;
}

inline bool encode_value(std::uint64_t in, JsonAllocator &, rapidjson::Value &out)
{
    out.SetUint64(in);
    return true;
}

inline bool encode_value(double in, JsonAllocator &, rapidjson::Value &out)
{
    if (!std::isfinite(in))
        return false;
    out.SetDouble(in);
    return true;
}

// The value holds the double nearest to the float's short text, so a value
// written again gives that text, not the float's full binary expansion.
SLOTHJSON_EXPORT bool encode_value(float in, JsonAllocator &, rapidjson::Value &out);

inline bool encode_value(bool in, JsonAllocator &, rapidjson::Value &out)
{
    out.SetBool(in);
    return true;
}

inline bool encode_value(const std::string &in, JsonAllocator &allocator, rapidjson::Value &out)
{
    out.SetString(in.data(), rapidjson::SizeType(cut_at_nul(in.data(), in.size())), allocator);
    return true;
}

template <class T>
bool encode_value(const std::vector<T> &in, JsonAllocator &allocator, rapidjson::Value &out);
template <class T>
bool encode_value(const std::map<std::string, T> &in, JsonAllocator &allocator,
                  rapidjson::Value &out);
template <class T, class C, class A, class O>
bool encode_value(const boost::container::map<std::string, T, C, A, O> &in,
                  JsonAllocator &allocator, rapidjson::Value &out);

template <class T>
auto encode_value(const T &record, JsonAllocator &allocator, rapidjson::Value &out)
    -> decltype(record.encode(allocator, out))
{
    return record.encode(allocator, out);
}

template <class T>
bool encode_value(const std::vector<T> &in, JsonAllocator &allocator, rapidjson::Value &out)
{
    out.SetArray();
    out.Reserve(rapidjson::SizeType(in.size()), allocator);
    for (const auto &element : in) {
        rapidjson::Value item;
        if (!encode_value(static_cast<const T &>(element), allocator, item))
            return false;
        out.PushBack(item, allocator);
    }
    return true;
}

template <class Map> bool encode_map(const Map &in, JsonAllocator &allocator, rapidjson::Value &out)
{
    out.SetObject();
    for (const auto &entry : in) {
        rapidjson::Value item;
        if (!encode_value(entry.second, allocator, item))
            return false;
        rapidjson::Value key(entry.first.data(), rapidjson::SizeType(entry.first.size()),
                             allocator);
        out.AddMember(key, item, allocator);
    }
    return true;
}

template <class T>
bool encode_value(const std::map<std::string, T> &in, JsonAllocator &allocator,
                  rapidjson::Value &out)
{
    return encode_map(in, allocator, out);
}

template <class T, class C, class A, class O>
bool encode_value(const boost::container::map<std::string, T, C, A, O> &in,
                  JsonAllocator &allocator, rapidjson::Value &out)
{
    return encode_map(in, allocator, out);
}

// Writing one value straight to text -------------------------------------------

inline bool write_value(JsonWriter &w, int in)
{
    return w.Int(in);
}
inline bool write_value(JsonWriter &w, unsigned in)
{
    return w.Uint(in);
}
inline bool write_value(JsonWriter &w, std::int64_t in)
{
    return w.Int64(in);
}
inline bool write_value(JsonWriter &w, std::uint64_t in)
{
    return w.Uint64(in);
}
inline bool write_value(JsonWriter &w, bool in)
{
    return w.Bool(in);
}

inline bool write_value(JsonWriter &w, double in)
{
    // The writer itself refuses NaN and infinities; say so before it has
    // written half a token.
    return std::isfinite(in) && w.Double(in);
}

inline bool write_value(JsonWriter &w, float in)
{
    char buffer[32];
    const unsigned length = format_float(in, buffer);
    return length != 0 && w.RawValue(buffer, length, rapidjson::kNumberType);
}

inline bool write_value(JsonWriter &w, const std::string &in)
{
    return w.String(in.data(), rapidjson::SizeType(cut_at_nul(in.data(), in.size())));
}

template <class T> bool write_value(JsonWriter &w, const std::vector<T> &in);
template <class T> bool write_value(JsonWriter &w, const std::map<std::string, T> &in);
template <class T, class C, class A, class O>
bool write_value(JsonWriter &w, const boost::container::map<std::string, T, C, A, O> &in);

template <class T> auto write_value(JsonWriter &w, const T &record) -> decltype(record.write(w))
{
    return record.write(w);
}

template <class T> bool write_value(JsonWriter &w, const std::vector<T> &in)
{
    w.StartArray();
    for (const auto &element : in) {
        if (!write_value(w, static_cast<const T &>(element)))
            return false;
    }
    return w.EndArray();
}

template <class Map> bool write_map(JsonWriter &w, const Map &in)
{
    w.StartObject();
    for (const auto &entry : in) {
        w.Key(entry.first.data(), rapidjson::SizeType(entry.first.size()));
        if (!write_value(w, entry.second))
            return false;
    }
    return w.EndObject();
}

template <class T> bool write_value(JsonWriter &w, const std::map<std::string, T> &in)
{
    return write_map(w, in);
}

template <class T, class C, class A, class O>
bool write_value(JsonWriter &w, const boost::container::map<std::string, T, C, A, O> &in)
{
    return write_map(w, in);
}

// Members of a record ------------------------------------------------------------

// Fills found[i] with the first member of value whose key is field i (as told
// by fieldOf); false when value is not an object.
SLOTHJSON_EXPORT bool collect_members(const rapidjson::Value &value, const rapidjson::Value **found,
                                      unsigned count, int (*fieldOf)(const char *, unsigned));

template <class T> bool decode_member(const rapidjson::Value *found, T &member, bool &has)
{
    has = false;
    if (!found)
        return true;
    has = true;
    return decode_value(*found, member);
}

// Appends item to object under a copy of key.
SLOTHJSON_EXPORT void add_member(rapidjson::Value &object, const char *key, unsigned length,
                                 rapidjson::Value &item, JsonAllocator &allocator);
SLOTHJSON_EXPORT void write_key(JsonWriter &w, const char *key, unsigned length);
SLOTHJSON_EXPORT void write_start_object(JsonWriter &w);
SLOTHJSON_EXPORT bool write_end_object(JsonWriter &w);

template <class T>
bool encode_member(rapidjson::Value &object, const char *key, unsigned length, const T &member,
                   JsonAllocator &allocator)
{
    rapidjson::Value item;
    if (!encode_value(member, allocator, item))
        return false;
    add_member(object, key, length, item, allocator);
    return true;
}

template <class T>
bool write_member(JsonWriter &w, const char *key, unsigned length, const T &member)
{
    write_key(w, key, length);
    return write_value(w, member);
}

// Members of the plain kinds are coded out of line, in this library, so that
// the generated sources (hundreds of types) stay quick to compile. Records,
// and lists and maps of records, use the templates above.
using IntList = std::vector<int>;
using UnsignedList = std::vector<unsigned>;
using Int64List = std::vector<std::int64_t>;
using Uint64List = std::vector<std::uint64_t>;
using DoubleList = std::vector<double>;
using FloatList = std::vector<float>;
using BoolList = std::vector<bool>;
using StringList = std::vector<std::string>;
using StringMap = std::map<std::string, std::string>;
using IntMap = std::map<std::string, int>;

#define SLOTHJSON_PLAIN_MEMBER(Type)                                                               \
    SLOTHJSON_EXPORT bool decode_member(const rapidjson::Value *found, Type &member, bool &has);   \
    SLOTHJSON_EXPORT bool encode_member(rapidjson::Value &object, const char *key,                 \
                                        unsigned length, const Type &member,                       \
                                        JsonAllocator &allocator);                                 \
    SLOTHJSON_EXPORT bool write_member(JsonWriter &w, const char *key, unsigned length,            \
                                       const Type &member);
SLOTHJSON_PLAIN_MEMBER(int)
SLOTHJSON_PLAIN_MEMBER(unsigned)
SLOTHJSON_PLAIN_MEMBER(std::int64_t)
SLOTHJSON_PLAIN_MEMBER(std::uint64_t)
SLOTHJSON_PLAIN_MEMBER(double)
SLOTHJSON_PLAIN_MEMBER(float)
SLOTHJSON_PLAIN_MEMBER(bool)
SLOTHJSON_PLAIN_MEMBER(std::string)
SLOTHJSON_PLAIN_MEMBER(IntList)
SLOTHJSON_PLAIN_MEMBER(UnsignedList)
SLOTHJSON_PLAIN_MEMBER(Int64List)
SLOTHJSON_PLAIN_MEMBER(Uint64List)
SLOTHJSON_PLAIN_MEMBER(DoubleList)
SLOTHJSON_PLAIN_MEMBER(FloatList)
SLOTHJSON_PLAIN_MEMBER(BoolList)
SLOTHJSON_PLAIN_MEMBER(StringList)
SLOTHJSON_PLAIN_MEMBER(StringMap)
SLOTHJSON_PLAIN_MEMBER(IntMap)
#undef SLOTHJSON_PLAIN_MEMBER

// Parses text with parse_text and hands the root to decode(record, root).
SLOTHJSON_EXPORT bool load_text(const std::string &text, void *record,
                                bool (*decode)(void *record, const rapidjson::Value &root));

// Writes record with write(record, writer) and, when that succeeds, puts the
// compact text into text.
SLOTHJSON_EXPORT bool dump_text(const void *record, bool (*write)(const void *, JsonWriter &),
                                std::string &text);

template <class T> bool load(const std::string &text, T &record)
{
    return load_text(text, &record, [](void *r, const rapidjson::Value &root) {
        return static_cast<T *>(r)->decode(root);
    });
}

template <class T> bool dump(const T &record, std::string &text)
{
    return dump_text(
        &record, [](const void *r, JsonWriter &w) { return static_cast<const T *>(r)->write(w); },
        text);
}

} // namespace detail

// Field coders for records written by hand ---------------------------------------

// Decodes the member key of value into member with the record rules: clears
// has; false when value is not an object or key is null; a missing key gives
// true and leaves member alone; a found key sets has and must hold a value of
// member's kind.
template <class T>
bool decode_field(const rapidjson::Value &value, const char *key, T &member, bool &has)
{
    has = false;
    if (!value.IsObject() || !key)
        return false;
    const std::size_t length = std::strlen(key);
    for (auto m = value.MemberBegin(); m != value.MemberEnd(); ++m) {
        if (m->name.GetStringLength() == length &&
            std::memcmp(m->name.GetString(), key, length) == 0) {
            has = true;
            return detail::decode_value(m->value, member);
        }
    }
    return true;
}

// Appends member under a copy of key to the object out (no duplicate check);
// false, adding nothing, when key is null or member cannot be encoded.
template <class T>
bool encode_field(const T &member, const char *key, JsonAllocator &allocator, rapidjson::Value &out)
{
    if (!key)
        return false;
    return detail::encode_member(out, key, unsigned(std::strlen(key)), member, allocator);
}

inline bool decode_int_field(const rapidjson::Value &v, const char *key, int &m, bool &has)
{
    return decode_field(v, key, m, has);
}

inline bool decode_bool_field(const rapidjson::Value &v, const char *key, bool &m, bool &has)
{
    return decode_field(v, key, m, has);
}

inline bool decode_string_field(const rapidjson::Value &v, const char *key, std::string &m,
                                bool &has)
{
    return decode_field(v, key, m, has);
}

template <class T>
bool decode_struct_field(const rapidjson::Value &v, const char *key, T &m, bool &has)
{
    return decode_field(v, key, m, has);
}

inline bool encode_int_field(int m, const char *key, JsonAllocator &a, rapidjson::Value &out)
{
    return encode_field(m, key, a, out);
}

inline bool encode_bool_field(bool m, const char *key, JsonAllocator &a, rapidjson::Value &out)
{
    return encode_field(m, key, a, out);
}

inline bool encode_string_field(const std::string &m, const char *key, JsonAllocator &a,
                                rapidjson::Value &out)
{
    return encode_field(m, key, a, out);
}

template <class T>
bool encode_struct_field(const T &m, const char *key, JsonAllocator &a, rapidjson::Value &out)
{
    return encode_field(m, key, a, out);
}

} // namespace slothjson
