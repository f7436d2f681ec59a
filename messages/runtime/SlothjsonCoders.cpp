#include "messages/runtime/SlothjsonCoders.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

namespace slothjson {

namespace {

// Hands the reader's events to the document and refuses, by stopping the
// parse, an array or object nested deeper than the limit.
class DepthLimitedHandler
{
public:
    explicit DepthLimitedHandler(rapidjson::Document &document)
        : m_document(document)
    {}

    bool Null() { return m_document.Null(); }
    bool Bool(bool b) { return m_document.Bool(b); }
    bool Int(int i) { return m_document.Int(i); }
    bool Uint(unsigned u) { return m_document.Uint(u); }
    bool Int64(std::int64_t i) { return m_document.Int64(i); }
    bool Uint64(std::uint64_t u) { return m_document.Uint64(u); }
    bool Double(double d) { return m_document.Double(d); }
    bool RawNumber(const char *s, rapidjson::SizeType n, bool copy)
    {
        return m_document.RawNumber(s, n, copy);
    }
    bool String(const char *s, rapidjson::SizeType n, bool copy)
    {
        return m_document.String(s, n, copy);
    }
    bool Key(const char *s, rapidjson::SizeType n, bool copy) { return m_document.Key(s, n, copy); }
    bool StartObject() { return enter() && m_document.StartObject(); }
    bool EndObject(rapidjson::SizeType n)
    {
        --m_depth;
        return m_document.EndObject(n);
    }
    bool StartArray() { return enter() && m_document.StartArray(); }
    bool EndArray(rapidjson::SizeType n)
    {
        --m_depth;
        return m_document.EndArray(n);
    }

private:
    bool enter() { return ++m_depth <= kMaxTextDepth; }

    rapidjson::Document &m_document;
    unsigned m_depth = 0;
};

struct BoundedParse
{
    const char *text;
    bool parsed = false;

    bool operator()(rapidjson::Document &document)
    {
        DepthLimitedHandler handler(document);
        rapidjson::StringStream stream(text);
        rapidjson::Reader reader;
        // Iterative: the reader keeps its own stack instead of recursing.
        parsed = !reader.Parse<rapidjson::kParseIterativeFlag>(stream, handler).IsError();
        return parsed;
    }
};

// The memory the documents of one thread's loads are parsed into, kept from
// one load to the next: a document's pool freed after every load went back
// to the system, and the next load of a text of that size took its pages
// from the system again, a fault per page. Sized to the largest document the
// thread parsed, up to a limit (a list of 1,000 terminals takes some 600 KB);
// larger ones take chunks of their own beyond it. One load at a time uses
// it: a load made while another of the same thread runs (a decoder that
// loads a text of its own) takes its pool from the heap.
class ParseArena
{
public:
    static constexpr std::size_t kFirst = 64 * 1024;
    static constexpr std::size_t kLimit = 2 * 1024 * 1024;

    bool take()
    {
        if (m_busy)
            return false;
        if (!m_buffer) {
            m_buffer.reset(new (std::nothrow) char[kFirst]);
            if (!m_buffer)
                return false;
            m_size = kFirst;
        }
        m_busy = true;
        return true;
    }
    // The pool whose first chunk was this buffer held `used` bytes in all,
    // and is gone.
    void give(std::size_t used)
    {
        m_busy = false;
        if (used <= m_size || m_size >= kLimit)
            return;
        std::size_t next = m_size;
        while (next < used + used / 4 && next < kLimit)
            next *= 2;
        std::unique_ptr<char[]> grown(new (std::nothrow) char[next]);
        if (grown) {
            m_buffer = std::move(grown);
            m_size = next;
        }
    }
    char *data() const { return m_buffer.get(); }
    std::size_t size() const { return m_size; }

private:
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_size = 0;
    bool m_busy = false;
};

ParseArena &parseArena()
{
    thread_local ParseArena arena;
    return arena;
}

} // namespace

bool parse_text(const std::string &text, rapidjson::Document &document)
{
    BoundedParse parse{text.c_str()};
    document.SetNull();
    document.Populate(parse);
    return parse.parsed;
}

namespace detail {

bool collect_members(const rapidjson::Value &value, const rapidjson::Value **found, unsigned count,
                     int (*fieldOf)(const char *, unsigned))
{
    if (!value.IsObject())
        return false;
    for (unsigned i = 0; i < count; ++i)
        found[i] = nullptr;
    for (auto m = value.MemberBegin(); m != value.MemberEnd(); ++m) {
        const int i = fieldOf(m->name.GetString(), m->name.GetStringLength());
        if (i >= 0 && !found[i])
            found[i] = &m->value;
    }
    return true;
}

void add_member(rapidjson::Value &object, const char *key, unsigned length, rapidjson::Value &item,
                JsonAllocator &allocator)
{
    rapidjson::Value name(key, length, allocator);
    object.AddMember(name, item, allocator);
}

void write_key(JsonWriter &w, const char *key, unsigned length)
{
    w.Key(key, length);
}

void write_start_object(JsonWriter &w)
{
    w.StartObject();
}

bool write_end_object(JsonWriter &w)
{
    return w.EndObject();
}

#define SLOTHJSON_PLAIN_MEMBER(Type)                                                               \
    bool decode_member(const rapidjson::Value *found, Type &member, bool &has)                     \
    {                                                                                              \
        return decode_member<Type>(found, member, has);                                            \
    }                                                                                              \
    bool encode_member(rapidjson::Value &object, const char *key, unsigned length,                 \
                       const Type &member, JsonAllocator &allocator)                               \
    {                                                                                              \
        return encode_member<Type>(object, key, length, member, allocator);                        \
    }                                                                                              \
    bool write_member(JsonWriter &w, const char *key, unsigned length, const Type &member)         \
    {                                                                                              \
        return write_member<Type>(w, key, length, member);                                         \
    }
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

unsigned format_float(float f, char *buffer)
{
    if (!std::isfinite(f))
        return 0;
    // std::to_chars is locale-free; the precision loop gives %g's layout
    // with the fewest digits that read back as f (nine always do).
    char *end = buffer;
    for (int precision = 1; precision <= 9; ++precision) {
        end = std::to_chars(buffer, buffer + 24, f, std::chars_format::general, precision).ptr;
        float back = 0;
        std::from_chars(buffer, end, back);
        if (back == f)
            break;
    }
    if (std::find_if(buffer, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    return unsigned(end - buffer);
}

bool encode_value(float in, JsonAllocator &, rapidjson::Value &out)
{
    char buffer[32];
    const unsigned length = format_float(in, buffer);
    if (length == 0)
        return false;
    double nearest = 0;
    std::from_chars(buffer, buffer + length, nearest);
    out.SetDouble(nearest);
    return true;
}

// Only allocation can throw here; running out of memory on a message is
// reported like any other failure instead of leaving the library.
bool load_text(const std::string &text, void *record,
               bool (*decode)(void *record, const rapidjson::Value &root))
{
    try {
        ParseArena &arena = parseArena();
        if (!arena.take()) {
            rapidjson::Document document;
            parse_text(text, document);
            return decode(record, document);
        }
        // The buffer is handed back, and perhaps replaced by a larger one,
        // only once the pool that used it is gone (its end writes into it).
        struct Give
        {
            ParseArena &arena;
            std::size_t used = 0;
            ~Give() { arena.give(used); }
        } give{arena};
        rapidjson::MemoryPoolAllocator<> pool(arena.data(), arena.size());
        rapidjson::Document document(&pool);
        parse_text(text, document);
        give.used = pool.Size();
        return decode(record, document);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

bool dump_text(const void *record, bool (*write)(const void *, JsonWriter &), std::string &text)
{
    try {
        rapidjson::StringBuffer buffer;
        JsonWriter writer(buffer);
        if (!write(record, writer))
            return false;
        text.assign(buffer.GetString(), buffer.GetSize());
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

} // namespace detail

bool write_value_to_string(const rapidjson::Value &value, std::string &text)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    if (!value.Accept(writer))
        return false;
    text.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

void make_object(rapidjson::Value &value)
{
    value.SetObject();
}

bool copy_document_to_value(rapidjson::Document &document, rapidjson::Value &value)
{
    value = static_cast<rapidjson::Value &>(document);
    return true;
}

bool copy_value_to_document(rapidjson::Value &value, rapidjson::Document &document)
{
    static_cast<rapidjson::Value &>(document) = value;
    return true;
}

} // namespace slothjson
