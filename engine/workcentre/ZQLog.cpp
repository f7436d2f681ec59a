#include "engine/workcentre/ZQLog.h"

#include "platform/corelib/RLog.h"

#include <cstdarg>
#include <cstring>

namespace VimoroRtc {
namespace zqlog {

std::string qualifiedName(const char *prettyFunction)
{
    std::string s = prettyFunction ? prettyFunction : "";
    // Cut the parameter list: the first "(" at template depth 0.
    int depth = 0;
    size_t paren = std::string::npos;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<')
            ++depth;
        else if (s[i] == '>')
            --depth;
        else if (s[i] == '(' && depth == 0) {
            paren = i;
            break;
        }
    }
    if (paren != std::string::npos)
        s.erase(paren);
    // Cut the return type: everything up to the last blank outside templates.
    depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<')
            ++depth;
        else if (s[i] == '>')
            --depth;
        else if (s[i] == ' ' && depth == 0)
            start = i + 1;
    }
    s.erase(0, start);
    while (!s.empty() && (s[0] == '*' || s[0] == '&'))
        s.erase(0, 1);
    return s;
}

void withoutCallback(int level, const char *fmt, ...)
{
    const int traceLevel = level >= DEBUG_LEVEL_INFO    ? 2
                           : level == DEBUG_LEVEL_WARN  ? 3
                           : level == DEBUG_LEVEL_ERROR ? 4
                                                        : 5;
    if (!Zq::RLog::traceLogger()) {
        va_list ap;
        va_start(ap, fmt);
        std::vfprintf(stderr, fmt, ap);
        va_end(ap);
        return;
    }
    if (!Zq::RLog::isEnabled(traceLevel))
        return;
    thread_local char buffer[4096];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, ap);
    va_end(ap);
    if (n < 0)
        return;
    if (n > int(sizeof buffer) - 1)
        n = int(sizeof buffer) - 1;
    // The trace log ends its lines itself.
    while (n > 0 && buffer[n - 1] == '\n')
        --n;
    rtraceLog(traceLevel, "{0}", std::string_view(buffer, std::size_t(n)));
}

std::string sourceName(const char *file)
{
    std::string path = file ? file : "";
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder;
    if (slash != std::string::npos && slash > 0) {
        size_t prev = path.find_last_of('/', slash - 1);
        folder = path.substr(prev == std::string::npos ? 0 : prev + 1,
                             slash - (prev == std::string::npos ? 0 : prev + 1));
    }
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return folder.empty() ? name : folder + "\\" + name;
}

} // namespace zqlog
} // namespace VimoroRtc
