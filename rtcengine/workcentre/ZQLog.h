#pragma once

// The engine's log statements. Each goes to the installed callback of its
// severity when the debug level allows it, else to the standard error
// stream, gathered and written by a thread of its own (EngineStandardError.h).
// Warnings, errors and fatal errors are four-line records naming the
// qualified function, the source file and the line.

#include "ferolin_export.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/workcentre/EngineLogFile.h"
#include "rtcengine/workcentre/EngineStandardError.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace VimoroRtc {
namespace zqlog {

// "VimoroRtc::ZQEngineImp::initialize" from a __PRETTY_FUNCTION__ text.
FEROLIN_EXPORT std::string qualifiedName(const char *prettyFunction);
// "workcentre\\ShareWorkCenter" from a __FILE__ path.
FEROLIN_EXPORT std::string sourceName(const char *file);

inline void formatCheck(const char *, ...) __attribute__((format(printf, 1, 2)));
inline void formatCheck(const char *, ...) {}

// What is known of a statement's text while compiling: -1 when it holds a
// '%' (it must be formatted), else its length times two, plus one when it
// holds an '@' (and so may hold an address with a login, which the log file
// masks). One number: the macros below pass it as one template argument,
// without a comma a macro around a statement could split.
constexpr long plainText(const char *text)
{
    long n = 0;
    bool at = false;
    for (; text[n]; ++n) {
        if (text[n] == '%')
            return -1;
        at = at || text[n] == '@';
    }
    return n * 2 + (at ? 1 : 0);
}
constexpr std::size_t plainLength(long plain)
{
    return static_cast<std::size_t>(plain / 2);
}

// A statement's way to the standard error stream: one without arguments is
// its own text, handed over as its address (a literal's, there for the
// life of the process) when it holds no '%'.
template <long PlainText, std::size_t N> inline void standardError(int level, const char (&text)[N])
{
    if (PlainText >= 0)
        lastingTextToStandardError(level, text, plainLength(PlainText));
    else
        textToStandardError(level, text);
}
template <long PlainText, std::size_t N, typename First, typename... Rest>
inline void standardError(int level, const char (&format)[N], First first, Rest... rest)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    toStandardError(level, format, first, rest...);
#pragma GCC diagnostic pop
}

// A statement's way to the callback installed for its severity. One
// without arguments and without '%' is its line as it stands: when the
// callback is the engine log file's own information writer, the line is
// given to it as its text, without formatting.
template <long PlainText, std::size_t N>
inline void toCallback(tsk_debug_f callback, const char (&text)[N])
{
    if (PlainText >= 0 && callback == &EngineLogWriteInfo)
        EngineLogWriteInfoText(text, plainLength(PlainText), (PlainText & 1) != 0);
    else
        callback(tsk_debug_get_arg_data(), text);
}
template <long PlainText, std::size_t N, typename First, typename... Rest>
inline void toCallback(tsk_debug_f callback, const char (&format)[N], First first, Rest... rest)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    callback(tsk_debug_get_arg_data(), format, first, rest...);
#pragma GCC diagnostic pop
}

} // namespace zqlog
} // namespace VimoroRtc

#define ZQ_LOG_DISPATCH_(level, getcb, fmt, ...)                                                   \
    do {                                                                                           \
        if (false)                                                                                 \
            ::VimoroRtc::zqlog::formatCheck(fmt, ##__VA_ARGS__);                                   \
        if (tsk_debug_get_level() >= (level)) {                                                    \
            if (tsk_debug_f zq_cb_ = getcb())                                                      \
                ::VimoroRtc::zqlog::toCallback<::VimoroRtc::zqlog::plainText(fmt)>(zq_cb_, fmt,    \
                                                                                   ##__VA_ARGS__); \
            else                                                                                   \
                ::VimoroRtc::zqlog::standardError<::VimoroRtc::zqlog::plainText(fmt)>(             \
                    (level), fmt, ##__VA_ARGS__);                                                  \
        }                                                                                          \
    } while (0)

#define ZQ_RECORD_(level, getcb, prefix, fmt, ...)                                                 \
    ZQ_LOG_DISPATCH_(                                                                              \
        level, getcb, prefix "function: \"%s()\" \nfile: \"%s\" \nline: \"%u\" \nMSG: " fmt "\n",  \
        ::VimoroRtc::zqlog::qualifiedName(__PRETTY_FUNCTION__).c_str(),                            \
        ::VimoroRtc::zqlog::sourceName(__FILE__).c_str(), (unsigned)__LINE__, ##__VA_ARGS__)

// The statement's source line as text, for a line that names it: written
// into the statement's own text, it leaves the line without an argument to
// format.
#define ZQ_LINE_TEXT_(line) #line
#define ZQ_LINE_TEXT_OF_(line) ZQ_LINE_TEXT_(line)
#define ZQ_LINE_TEXT ZQ_LINE_TEXT_OF_(__LINE__)

#define ZQ_INFO(fmt, ...)                                                                          \
    ZQ_LOG_DISPATCH_(DEBUG_LEVEL_INFO, tsk_debug_get_info_cb, "*INFO: " fmt "\n", ##__VA_ARGS__)
#define ZQ_WARN(fmt, ...)                                                                          \
    ZQ_RECORD_(DEBUG_LEVEL_WARN, tsk_debug_get_warn_cb, "**WARN: ", fmt, ##__VA_ARGS__)
#define ZQ_ERROR(fmt, ...)                                                                         \
    ZQ_RECORD_(DEBUG_LEVEL_ERROR, tsk_debug_get_error_cb, "***ERROR: ", fmt, ##__VA_ARGS__)
#define ZQ_FATAL(fmt, ...)                                                                         \
    ZQ_RECORD_(DEBUG_LEVEL_FATAL, tsk_debug_get_fatal_cb, "****FATAL: ", fmt, ##__VA_ARGS__)
