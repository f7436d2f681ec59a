#pragma once

#include "abrevo_export.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <fmt/std.h>
#include <spdlog/logger.h>

namespace Zq {

namespace RLogDetail {
// One piece of a format text as the writer thread walked it: a run of the
// text's own characters, [from, from + size) (empty where two fields meet),
// then (`arg` not -1) that argument. Most of a text is runs and fields in
// turn: a pair a piece halves the pieces to read and the branches on them.
struct PlainPiece
{
    std::uint16_t from;
    std::uint16_t size;
    std::int16_t arg;
};

// A format text the writer thread walked, as it keeps it: its pieces, how
// often each argument is used, and a copy of its characters with room past
// them, so that a run is copied out of the copy in whole chunks (a few
// moves, no call), reading and writing past the run's end.
struct KeptText
{
    static constexpr std::size_t kMaxSize = 192;
    static constexpr std::size_t kMaxPieces = 16;
    // Texts whose fields name a higher argument are not kept.
    static constexpr std::size_t kMaxArgs = 16;
    // A run is copied in chunks of this many bytes: up to one less past its
    // end is read from the copy and written into the line's room.
    static constexpr std::size_t kChunk = 16;

    bool valid = false;
    std::uint16_t size = 0;
    std::uint8_t pieces = 0;
    // One past the highest argument a field names (0: none).
    std::uint8_t args = 0;
    std::uint8_t uses[kMaxArgs] = {};
    PlainPiece piece[kMaxPieces] = {};
    char text[kMaxSize + kChunk] = {};
};
} // namespace RLogDetail

// The process's trace log: lines are handed to a ring of preallocated slots
// and written by one writer thread to a size-limited rolling file sink in the
// log folder. A full ring makes the caller wait, so no line is ever dropped.
// The file is flushed after every warning and above, every 200 ms while lines
// wait in it, on request, on quit, at exit and in the crash handler. A forked
// child (and the end of the process, after the last flush) writes each line
// itself, at once. All operations are thread-safe and never throw.
//
// Levels follow spdlog's numbering: 0 trace, 1 debug, 2 info, 3 warn, 4 error,
// 5 critical, 6 off.
class ABREVO_EXPORT RLog
{
public:
    // The shared trace logger, or null while the log is not set up (before
    // init, after quit).
    static std::shared_ptr<spdlog::logger> traceLogger();

    // Starts the trace log in `folder`, creating it (mode 0700) with its
    // missing parents. Called again with an empty text, it re-creates the
    // logger over the same sink and file ("in place"). Returns false when the
    // folder cannot be created, or when an empty text comes before any folder.
    static bool init(const std::string &folder);

    // Sets up the file sink: each file grows to at most `size` bytes (0: no
    // limit), then a new file is started; at most `count` files of this run are
    // kept (0 counts as 1), the oldest removed first. File names carry a UTC
    // time stamp, so that sorting them by name sorts them by age. An empty
    // `folder` means the folder given to init. Returns the path of the current
    // log file (the file exists on return), or an empty text on failure.
    static std::string CreateTraceCache(std::uint32_t size, std::uint32_t count,
                                        const std::string &folder);

    // Lines below `level` are dropped. Kept across init and re-init.
    static void setTraceLevel(int level);
    static int traceLevel();

    // Whether a line of `level` is written at the current level: one load.
    static bool isEnabled(int level) noexcept
    {
        return (level < 0 ? 0 : (level > 6 ? 6 : level)) >= s_level.load(std::memory_order_relaxed);
    }

    // Waits (at most a few seconds) until every line handed to the logger so
    // far is in the file, and flushes it. Returns false when that did not
    // happen in time (or no log is set up).
    static bool flush();

    // The crash handler's flush: waits at most about a second for the writer
    // thread, takes no lock it might wait on for long, allocates nothing.
    static void flushForCrash() noexcept;
    // The file being written, as the crash handler may read it (no lock; an
    // empty text when none is open).
    static const char *crashLogPath() noexcept;

    // Ends the trace log: flushes and closes the file; nothing is written to
    // it afterwards, even by a caller still holding the logger.
    static void quit();

    // The current log file, or an empty text. Every line handed to the logger
    // before the call is in the file when its name is returned (see flush).
    static std::string currentLogFile();

    // Helpers of rtraceLog below; not meant to be called directly.

    // Turns the bytes a caller packed for a line into the line's text, on the
    // writer thread; false drops the line (an exception that is no
    // std::exception, as in the caller).
    using Render = bool (*)(const char *data, std::size_t size, fmt::memory_buffer &out);
    // Hands one line to the current logger: `text` as it stands, or, with
    // `render`, the packed bytes `render` turns into the line. The time and
    // the thread are taken here.
    static void post(int level, fmt::string_view text, Render render = nullptr) noexcept;
    static void reportMissingLogger() noexcept;
    static spdlog::level::level_enum toSpdLevel(int level) noexcept;
    static std::string formatFailureLine(fmt::string_view text, const char *reason,
                                         const std::string &args) noexcept;
    // Appends `text` with `args` to `out` when every field of the text is a
    // plain "{N}" (and "{{", "}}" the braces), each written as fmt writes the
    // argument for "{}"; false (with `out` as it was) for any other text,
    // which is left to fmt's own parser; nothing is formatted then. Throws
    // what an argument's formatting throws.
    // Writes argument `index` for formatPlainFields: false, writing nothing,
    // where putFormatArg would be false. `typed` is the caller's view of the
    // arguments with their own types.
    using PutArg = bool (*)(fmt::memory_buffer &out, const void *typed, fmt::format_args args,
                            int index);
    static bool formatPlainFields(fmt::memory_buffer &out, fmt::string_view text,
                                  fmt::format_args args, PutArg put = nullptr,
                                  const void *typed = nullptr);
    // Writes argument `index` of `args` as fmt writes it for "{}"; false,
    // writing nothing, for a field fmt has to judge (no such argument, a
    // null text).
    static bool putFormatArg(fmt::memory_buffer &out, fmt::format_args args, int index);
    // On the writer thread, `text` as formatPlainFields kept it when it
    // last walked it (its characters compared); null where it keeps none (a
    // text not walked yet, or walked on another thread).
    static const RLogDetail::KeptText *keptText(fmt::string_view text) noexcept;

private:
    static std::atomic<int> s_level;
};

// Whether a class type may be copied into a trace line as its bytes and
// formatted later, on the writer thread. Off unless a type says so: a
// trivially copyable class may still point at what its caller frees (views,
// spans, fmt::join's result), and only its author knows that it does not.
// Its formatter runs on the writer thread, so it must read nothing but the
// value and never log nor take a lock (the writer would wait on itself).
template <typename T> struct RTraceByValue : std::false_type
{
};
template <> struct RTraceByValue<std::thread::id> : std::true_type
{
};

// A type copied by value (RTraceByValue) may also write its own text for a
// plain "{N}" field, which the writer thread then puts straight into the
// line, without fmt's formatting.
// A specialisation derives from std::true_type and gives
//   static constexpr std::size_t kMaxSize; // its widest text
//   static char *write(char *at, const T &value) noexcept;
// which writes the text at `at`, never more than kMaxSize bytes, and returns
// where it ends. Its fmt::formatter writes through the same function, so the
// text cannot differ with the way a line went; a field with a width,
// precision or type still goes to that formatter.
template <typename T> struct RTraceWriter : std::false_type
{
};

// The most decimal characters an integer of type T takes (a sign included),
// for an RTraceWriter's kMaxSize.
template <typename T> constexpr std::size_t rtraceDecimalRoom()
{
    static_assert(std::is_integral_v<T>, "an integer");
    return std::size_t(std::numeric_limits<T>::digits10) + 1 + (std::is_signed_v<T> ? 1 : 0);
}

namespace RLogDetail {

template <typename T> void appendArg(std::string &out, const T &arg) noexcept
{
    try {
        if (!out.empty())
            out += ", ";
        out += fmt::format("{}", arg);
    } catch (...) {
        out += "?";
    }
}

// How an argument travels to the writer thread.
enum class Kind {
    Bytes,   // copied as it is
    Text,    // std::string, string_view: its characters
    CString, // a char pointer or array: its characters up to the end, or null
    Caller,  // anything else: the line is formatted in the caller
};

template <typename T> constexpr Kind kindOf()
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> ||
                  std::is_same_v<U, fmt::string_view>)
        return Kind::Text;
    else if constexpr (std::is_same_v<U, const char *> || std::is_same_v<U, char *> ||
                       (std::is_array_v<U> &&
                        std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, char>))
        return Kind::CString;
    else if constexpr (std::is_arithmetic_v<U> || std::is_pointer_v<U> || std::is_null_pointer_v<U>)
        return Kind::Bytes;
    // An enum with a formatter of its own may read other state or log; only a
    // plain one (written as its number) is copied, or one that says so.
    else if constexpr (std::is_enum_v<U> && (!fmt::has_formatter<U, fmt::format_context>::value ||
                                             RTraceByValue<U>::value))
        return Kind::Bytes;
    else if constexpr (std::is_class_v<U> && std::is_trivially_copyable_v<U> && sizeof(U) <= 64 &&
                       RTraceByValue<U>::value)
        return Kind::Bytes;
    else
        return Kind::Caller;
}

template <typename... Args> constexpr bool deferrable()
{
    return ((kindOf<Args>() != Kind::Caller) && ...);
}

// A null char pointer's length mark.
constexpr std::size_t kNullText = ~std::size_t(0);

template <typename T> const char *cstringOf(const T &arg) noexcept
{
    return arg; // a char array decays to its first character
}

template <typename T> std::size_t packedSize(const T &arg) noexcept
{
    constexpr Kind kind = kindOf<T>();
    if constexpr (kind == Kind::Bytes) {
        return sizeof(T);
    } else if constexpr (kind == Kind::Text) {
        return sizeof(std::size_t) + arg.size();
    } else {
        const char *p = cstringOf(arg);
        return sizeof(std::size_t) + (p ? std::strlen(p) + 1 : 0);
    }
}

inline char *packText(char *out, const char *data, std::size_t size) noexcept
{
    std::memcpy(out, &size, sizeof size);
    out += sizeof size;
    if (size)
        std::memcpy(out, data, size);
    return out + size;
}

// Packs `arg` into at most `room` bytes, the size packedSize gave it: a text
// that grew since (a caller racing on its own buffer) is cut, never written
// past its room; each record says its own size, so a shorter one is read
// back as it was written.
template <typename T> char *pack(char *out, std::size_t room, const T &arg) noexcept
{
    constexpr Kind kind = kindOf<T>();
    if constexpr (kind == Kind::Bytes) {
        std::memcpy(out, static_cast<const void *>(std::addressof(arg)), sizeof(T));
        return out + sizeof(T);
    } else if constexpr (kind == Kind::Text) {
        const std::size_t size = std::min<std::size_t>(arg.size(), room - sizeof(std::size_t));
        return packText(out, arg.data(), size);
    } else {
        const char *p = cstringOf(arg);
        const std::size_t chars = room - sizeof(std::size_t); // with the end
        if (!p || chars == 0) {
            const std::size_t mark = kNullText;
            std::memcpy(out, &mark, sizeof mark);
            return out + sizeof mark;
        }
        // With its end, for the pointer rebuilt.
        const std::size_t n = strnlen(p, chars - 1);
        const std::size_t size = n + 1;
        std::memcpy(out, &size, sizeof size);
        out += sizeof size;
        std::memcpy(out, p, n);
        out[n] = '\0';
        return out + size;
    }
}

// One argument rebuilt from its packed bytes on the writer thread: the value
// itself, a string_view over the characters, or a char pointer.
template <typename T, Kind = kindOf<T>()> class Unpacked;

template <typename T> class Unpacked<T, Kind::Bytes>
{
public:
    explicit Unpacked(const char *&in) noexcept
    {
        std::memcpy(m_bytes, in, sizeof(T));
        in += sizeof(T);
    }
    const T &get() const noexcept { return *std::launder(reinterpret_cast<const T *>(m_bytes)); }

private:
    alignas(T) unsigned char m_bytes[sizeof(T)];
};

template <typename T> class Unpacked<T, Kind::Text>
{
public:
    explicit Unpacked(const char *&in) noexcept
    {
        std::size_t size;
        std::memcpy(&size, in, sizeof size);
        m_text = std::string_view(in + sizeof size, size);
        in += sizeof size + size;
    }
    const std::string_view &get() const noexcept { return m_text; }

private:
    std::string_view m_text;
};

template <typename T> class Unpacked<T, Kind::CString>
{
public:
    explicit Unpacked(const char *&in) noexcept
    {
        std::size_t size;
        std::memcpy(&size, in, sizeof size);
        in += sizeof size;
        if (size != kNullText) {
            m_text = in;
            in += size;
        }
    }
    const char *const &get() const noexcept { return m_text; }

private:
    const char *m_text = nullptr;
};

// Whether an argument of type T is written here rather than through fmt's
// type-erased argument: an integer (not a bool nor a character type), a text
// or a char pointer, each exactly as fmt writes it for "{}", or a type with
// an RTraceWriter, by it.
template <typename T> constexpr bool writtenDirectly()
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_integral_v<U>)
        return !std::is_same_v<U, bool> && !std::is_same_v<U, char> &&
               !std::is_same_v<U, signed char> && !std::is_same_v<U, unsigned char> &&
               !std::is_same_v<U, wchar_t> && !std::is_same_v<U, char16_t> &&
               !std::is_same_v<U, char32_t> && sizeof(U) <= sizeof(long long);
    else
        return std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> ||
               std::is_same_v<U, fmt::string_view> || std::is_same_v<U, const char *> ||
               std::is_same_v<U, char *> || RTraceWriter<U>::value;
}

// Appends a value of a type with an RTraceWriter: into room for its widest
// text, cut back to what it wrote.
template <typename T> void appendWritten(fmt::memory_buffer &out, const T &value)
{
    constexpr std::size_t kRoom = RTraceWriter<T>::kMaxSize;
    const std::size_t at = out.size();
    out.resize(at + kRoom);
    char *const from = out.data() + at;
    out.resize(std::size_t(RTraceWriter<T>::write(from, value) - out.data()));
}

inline void appendChars(fmt::memory_buffer &out, const char *from, std::size_t size)
{
    if (size == 0)
        return; // `from` may be null then
    const std::size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, from, size);
}

// Appends an integer's decimal digits, as fmt writes it for "{}": straight
// into `out`, not through a buffer of its own and a copy (a call of memcpy
// for a few digits, most of what an argument cost the writer thread).
template <typename T> void appendDecimal(fmt::memory_buffer &out, T value)
{
    // The longest: a 64-bit number's 20 digits, or a sign and 19.
    constexpr std::size_t kRoom = 20;
    static_assert(sizeof(T) <= 8, "at most 64 bits");
    const std::size_t at = out.size();
    out.resize(at + kRoom);
    char *const from = out.data() + at;
    out.resize(std::size_t(std::to_chars(from, from + kRoom, value).ptr - out.data()));
}

template <typename T>
bool putTyped(fmt::memory_buffer &out, const T &arg, fmt::format_args args, int index)
{
    using U = std::remove_cv_t<T>;
    if constexpr (!writtenDirectly<T>()) {
        return RLog::putFormatArg(out, args, index);
    } else if constexpr (RTraceWriter<U>::value) {
        appendWritten(out, arg);
        return true;
    } else if constexpr (std::is_integral_v<U>) {
        appendDecimal(out, arg);
        return true;
    } else if constexpr (std::is_pointer_v<U>) {
        if (!arg)
            return false; // fmt's error, left to fmt
        appendChars(out, arg, std::strlen(arg));
        return true;
    } else {
        appendChars(out, arg.data(), arg.size());
        return true;
    }
}

// RLog::PutArg over a tuple of references to the arguments: the field's
// argument is written with its own type, without fmt's type dispatch (most
// of what the writer thread spent on a line's arguments).
template <typename Tuple, std::size_t... I>
bool putAt(fmt::memory_buffer &out, const Tuple &typed, fmt::format_args args, int index,
           std::index_sequence<I...>)
{
    bool written = false;
    // No such argument (or a negative index) matches none: false, as fmt's.
    (void)((std::size_t(index) == I
                ? (written = putTyped(out, std::get<I>(typed), args, index), true)
                : false) ||
           ...);
    return written;
}

template <typename... Args>
bool putArg(fmt::memory_buffer &out, const void *typed, fmt::format_args args, int index)
{
    using Tuple = std::tuple<const Args &...>;
    return putAt(out, *static_cast<const Tuple *>(typed), args, index,
                 std::index_sequence_for<Args...>{});
}

// The most an argument written directly adds to a line, for each of its
// `uses` in it, into `room`; false for a null char pointer that is used
// (fmt's error, left to fmt).
template <typename T> bool addDirectRoom(const T &arg, std::size_t uses, std::size_t &room) noexcept
{
    using U = std::remove_cv_t<T>;
    if (uses == 0)
        return true;
    if constexpr (RTraceWriter<U>::value) {
        room += uses * RTraceWriter<U>::kMaxSize;
    } else if constexpr (std::is_integral_v<U>) {
        room += uses * 20; // a 64-bit number's digits, or a sign and 19
    } else if constexpr (std::is_pointer_v<U>) {
        if (!arg)
            return false;
        room += uses * std::strlen(arg);
    } else {
        room += uses * arg.size();
    }
    return true;
}

// Writes an argument at `p`, which has the room addDirectRoom counted;
// returns where it ends.
template <typename T> char *putDirect(char *p, const T &arg) noexcept
{
    using U = std::remove_cv_t<T>;
    if constexpr (RTraceWriter<U>::value) {
        return RTraceWriter<U>::write(p, arg);
    } else if constexpr (std::is_integral_v<U>) {
        return std::to_chars(p, p + 20, arg).ptr;
    } else {
        const fmt::string_view chars(arg); // a char pointer: up to its end
        if (chars.size() != 0)             // an empty text's data may be null
            std::memcpy(p, chars.data(), chars.size());
        return p + chars.size();
    }
}

// addDirectRoom over every argument of a tuple of references to them.
template <typename Tuple, std::size_t... I>
bool addDirectRooms(const Tuple &typed, const std::uint8_t *uses, std::size_t &room,
                    std::index_sequence<I...>)
{
    return (addDirectRoom(std::get<I>(typed), uses[I], room) && ...);
}

// putDirect for argument `index` (below the tuple's size) of a tuple of
// references to the arguments.
template <typename Tuple, std::size_t... I>
char *putDirectAt(char *p, const Tuple &typed, int index, std::index_sequence<I...>)
{
    (void)((std::size_t(index) == I ? (p = putDirect(p, std::get<I>(typed)), true) : false) || ...);
    return p;
}

// On the writer thread, a text it walked before with arguments that are
// all written directly: the line is written from the kept pieces in one
// pass, into room reserved once for the widest line the text and these
// arguments make (the text's size, each argument's widest form for each of
// its uses, a chunk past the end), each argument with its own type and
// each run copied in whole chunks out of the kept characters, without a
// call per piece (most of what formatting a line cost the writer). False,
// with `out` as it was, where the text is not kept or a field is fmt's to
// judge (an argument it names is missing, a null text).
template <typename... Args>
bool formatKeptText(fmt::memory_buffer &out, fmt::string_view text,
                    const std::tuple<const Args &...> &typed)
{
    if constexpr (sizeof...(Args) > KeptText::kMaxArgs) {
        (void)out, (void)text, (void)typed;
        return false; // uses are counted for the first kMaxArgs only
    } else {
        const KeptText *const kept = RLog::keptText(text);
        if (!kept || kept->args > sizeof...(Args))
            return false;
        constexpr auto indices = std::index_sequence_for<Args...>{};
        std::size_t room = std::size_t(kept->size) + KeptText::kChunk;
        if (!addDirectRooms(typed, kept->uses, room, indices))
            return false;
        const std::size_t start = out.size();
        out.resize(start + room);
        char *p = out.data() + start;
        const std::size_t count = kept->pieces;
        for (std::size_t i = 0; i < count; ++i) {
            const PlainPiece piece = kept->piece[i];
            // Past the run's end, what is written is written over by the
            // argument or the next piece, or lies beyond the line's end,
            // within its room.
            const char *from = kept->text + piece.from;
            for (std::size_t at = 0; at < piece.size; at += KeptText::kChunk)
                std::memcpy(p + at, from + at, KeptText::kChunk);
            p += piece.size;
            if (piece.arg >= 0)
                p = putDirectAt(p, typed, piece.arg, indices);
        }
#if !defined(NDEBUG) || defined(QUENLOR_THREAD_CHECKS)
        // Past the room nothing fails on its own (the writer's batch has
        // capacity to spare): a room counted short is caught here. Within
        // a chunk of the line's end lies every byte a run's copy wrote.
        if (std::size_t(p - (out.data() + start)) + KeptText::kChunk > room) {
            std::fprintf(stderr, "trace line of %zu bytes written past its room of %zu: %.*s\n",
                         std::size_t(p - (out.data() + start)), room, int(text.size()),
                         text.data());
            std::abort();
        }
#endif
        out.resize(std::size_t(p - out.data()));
        return true;
    }
}

// A char pointer as fmt's own parser is given it: fmt (9) writes a null one
// whose field has a width, precision or type as a text, reading it (a
// crash, on the writer thread or in the caller). Refused here as fmt refuses
// it in a bare field, except for the pointer presentation ("{:p}"), which
// writes its address.
struct CheckedText
{
    const char *text;
};

template <typename T> constexpr bool isCharPointer()
{
    using U = std::remove_cv_t<T>;
    return std::is_same_v<U, const char *> || std::is_same_v<U, char *>;
}

template <typename T> decltype(auto) checkedArg(const T &arg) noexcept
{
    if constexpr (isCharPointer<T>())
        return CheckedText{arg};
    else
        return (arg); // the argument itself, by reference
}

} // namespace RLogDetail

} // namespace Zq

template <> struct fmt::formatter<Zq::RLogDetail::CheckedText> : fmt::formatter<const char *>
{
    template <typename ParseContext> constexpr auto parse(ParseContext &ctx)
    {
        const auto begin = ctx.begin();
        const auto end = fmt::formatter<const char *>::parse(ctx);
        m_pointer = end != begin && *(end - 1) == 'p';
        return end;
    }
    template <typename Context>
    auto format(const Zq::RLogDetail::CheckedText &arg, Context &ctx) const
    {
        if (!arg.text && !m_pointer)
            throw fmt::format_error("string pointer is null");
        return fmt::formatter<const char *>::format(arg.text, ctx);
    }

private:
    bool m_pointer = false;
};

namespace Zq {

namespace RLogDetail {

// Appends `text` formatted with `args` to `out`; a text that does not fit
// its arguments gives the failure line instead. False for an exception that
// is no std::exception: the line is dropped. Whatever `out` held before is
// kept as it was in every case (the writer renders into its batch).
template <typename... Args>
bool formatLine(fmt::memory_buffer &out, fmt::string_view text, const Args &...args) noexcept
{
    const std::size_t start = out.size();
    try {
        try {
            const std::tuple<const Args &...> typed(args...);
            if constexpr ((writtenDirectly<Args>() && ...)) {
                if (formatKeptText<Args...>(out, text, typed))
                    return true;
            }
            const auto store = fmt::make_format_args(args...);
            const fmt::format_args packed(store);
            // Without an argument written here, the typed view only adds a
            // call per field.
            constexpr bool anyDirect = (writtenDirectly<Args>() || ...);
            const bool plain =
                anyDirect ? RLog::formatPlainFields(out, text, packed, &putArg<Args...>, &typed)
                          : RLog::formatPlainFields(out, text, packed);
            if (!plain) {
                if constexpr ((isCharPointer<Args>() || ...))
                    fmt::vformat_to(fmt::appender(out), text,
                                    fmt::make_format_args(checkedArg(args)...));
                else
                    fmt::vformat_to(fmt::appender(out), text, packed);
            }
        } catch (const std::exception &e) {
            out.resize(start);
            std::string joined;
            (appendArg(joined, args), ...);
            const std::string line = RLog::formatFailureLine(text, e.what(), joined);
            out.append(line.data(), line.data() + line.size());
        }
        return true;
    } catch (...) {
        out.resize(start);
        return false;
    }
}

// A packed line's format text: its size, then its characters or, with this
// bit set in the size, its address (see isLinkedConstant).
constexpr std::size_t kTextAtAddress = ~(~std::size_t(0) >> 1);

inline std::size_t formatTextRoom(fmt::string_view text, bool atAddress) noexcept
{
    return sizeof(std::size_t) + (atAddress ? sizeof(const char *) : text.size());
}

inline char *packFormatText(char *out, fmt::string_view text, bool atAddress) noexcept
{
    if (!atAddress)
        return packText(out, text.data(), text.size());
    const std::size_t head = text.size() | kTextAtAddress;
    const char *const at = text.data();
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + sizeof head, &at, sizeof at);
    return out + sizeof head + sizeof at;
}

// The writer thread's side of a line packed by rtraceLog: the format text,
// then each argument in turn.
template <typename... Args>
bool renderPacked(const char *data, std::size_t, fmt::memory_buffer &out)
{
    std::size_t head;
    std::memcpy(&head, data, sizeof head);
    const char *in = data + sizeof head;
    fmt::string_view text;
    if (head & kTextAtAddress) {
        const char *at;
        std::memcpy(&at, in, sizeof at);
        text = fmt::string_view(at, head & ~kTextAtAddress);
        in += sizeof at;
    } else {
        text = fmt::string_view(in, head);
        in += head;
    }
    // A braced list is evaluated in order: each argument reads on from the last.
    const std::tuple<Unpacked<Args>...> args{Unpacked<Args>(in)...};
    return std::apply([&](const auto &...a) { return formatLine(out, text, a.get()...); }, args);
}

// Packed lines up to this size are packed on the caller's stack.
constexpr std::size_t kPackOnStack = 512;

} // namespace RLogDetail
} // namespace Zq

// The bounds of the read-only part of the program or library this code is
// linked into (its headers, code, literals and other constant arrays), as
// the linker marks them; weak, so that a linker without them leaves both
// null and nothing seems to lie inside.
extern "C" {
extern const char __ehdr_start[] __attribute__((weak, visibility("hidden")));
extern const char __init_array_start[] __attribute__((weak, visibility("hidden")));
}

namespace Zq {
namespace RLogDetail {

// Whether `text` lies in the read-only part of the program or library
// whose code logs it: a literal, or another constant array with static
// storage. Its bytes cannot change and stay where they are while that
// library is loaded, which a packed line needs anyway (its Render function
// lives there too), so such a text travels to the writer as its address.
// Anything else (a string's characters, a buffer, a local array, a literal
// of another library handed in) is copied.
inline bool isLinkedConstant(fmt::string_view text) noexcept
{
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    return at >= reinterpret_cast<std::uintptr_t>(__ehdr_start) &&
           at + text.size() <= reinterpret_cast<std::uintptr_t>(__init_array_start);
}

} // namespace RLogDetail

} // namespace Zq

// Writes one trace line: `text` with its place markers "{0}", "{1}" … filled
// from `args` (fmt's positional fields), at `level`. A line below the trace
// level costs one load and formats nothing. The line reaches the file through
// the writer thread (see RLog). When every argument is a number, bool,
// character, enum, pointer, text or a type that says it may be copied as it
// is (RTraceByValue), the caller only copies the format text (a literal:
// only its address) and the arguments; the writer thread formats them.
// Other arguments are formatted here, without a heap allocation for a line
// of usual length. Without a logger it prints "rtrace logger init failed!"
// on standard output and drops the line. A text that does not fit its
// arguments is logged as it stands, with the arguments and the reason
// appended; nothing here ever throws. A text without arguments is written as
// it stands (braces included).
template <typename... Args>
inline void rtraceLog(int level, fmt::string_view text, const Args &...args) noexcept
{
    if (!Zq::RLog::isEnabled(level))
        return;
    try {
        if constexpr (sizeof...(Args) == 0) {
            Zq::RLog::post(level, text);
        } else if constexpr (Zq::RLogDetail::deferrable<Args...>()) {
            namespace D = Zq::RLogDetail;
            // Each argument is measured once: a text's size read twice could differ.
            const std::size_t rooms[] = {D::packedSize(args)...};
            const bool textAtAddress = D::isLinkedConstant(text);
            std::size_t size = D::formatTextRoom(text, textAtAddress);
            for (const std::size_t room : rooms)
                size += room;
            char local[D::kPackOnStack];
            std::unique_ptr<char[]> heap;
            char *data = local;
            if (size > sizeof local) {
                heap.reset(new char[size]);
                data = heap.get();
            }
            char *out = D::packFormatText(data, text, textAtAddress);
            std::size_t at = 0;
            ((out = D::pack(out, rooms[at++], args)), ...);
            Zq::RLog::post(level, fmt::string_view(data, size), &D::renderPacked<Args...>);
        } else {
            fmt::memory_buffer line;
            if (Zq::RLogDetail::formatLine(line, text, args...))
                Zq::RLog::post(level, fmt::string_view(line.data(), line.size()));
        }
    } catch (...) {
        // A log line is never worth an exception in the caller.
    }
}
