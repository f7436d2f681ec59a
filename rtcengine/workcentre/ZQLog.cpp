/*
 * Shortens compiler-supplied function signatures and source paths into the names that the warning,
 * error and fatal records print; both functions work on copies, and null gives an empty string.
 */
#include "rtcengine/workcentre/ZQLog.h"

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
    // Cutting here first also drops a trailing const, and keeps blanks between parameters from
    // being taken below for the end of the return type.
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
    // A pointer return type leaves its mark on the name: "char *ns::f(int)" is "*ns::f" by now and
    // becomes "ns::f".
    while (!s.empty() && (s[0] == '*' || s[0] == '&'))
        s.erase(0, 1);
    return s;
}

std::string sourceName(const char *file)
{
    std::string path = file ? file : "";
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder;
    // With the only slash at index 0 there is no folder, and slash - 1 would wrap round.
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
