/*
 * Reads and edits INI files line by line and answers typed lookups, falling back to the caller's
 * default when a value is missing or does not parse. Application reads go through appText(), which
 * asks the values in memory first and the folder's file second; saves go through saveAppText(),
 * which writes the file before it updates memory. Product and custom reads open their file on each
 * call. One mutex guards both maps and the folder: reads copy the folder under it and open files
 * after releasing it, while a save holds it throughout.
 */
#include "platform/corelib/RConfigManager.h"

#include "platform/corelib/RFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Zq {

namespace {

std::string trimmed(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    // A non-blank character exists from here on, so this search succeeds. For " a b " first is 1
    // and last is 3, which keeps the three characters "a b".
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// A plain file name inside the folder, never a path.
bool isPlainName(const std::string &file)
{
    // "." and ".." have no parent path, so the test below would accept them.
    if (file.empty() || file == "." || file == "..")
        return false;
    const std::filesystem::path name(file);
    return !name.has_parent_path() && !name.is_absolute();
}

// Keeps the raw text beside the parsed parts: lookups use the parts, while editedIni() writes the
// raw text back, so comments and spacing survive a save.
struct IniLine
{
    std::string text;    // the line as it stands in the file
    std::string section; // the section it belongs to
    std::string key;     // empty for comments, blanks and section lines
    std::string value;
};

std::vector<IniLine> readIni(const std::string &path, bool &readable)
{
    std::vector<IniLine> lines;
    // Binary mode leaves line ends alone: the carriage return of a CRLF file stays in the raw text
    // and is written back, while trimmed() keeps it out of keys and values.
    std::ifstream in(path, std::ios::binary);
    // Tells an unopened file from an empty one, since both give no lines; saveAppText() depends on
    // the difference.
    readable = static_cast<bool>(in);
    if (!in)
        return lines;
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        IniLine l;
        l.text = line;
        const std::string t = trimmed(line);
        // Matching both brackets means at least two characters, so the length below cannot
        // underflow. "[ ui ]" opens the section "ui".
        if (!t.empty() && t.front() == '[' && t.back() == ']') {
            current = trimmed(t.substr(1, t.size() - 2));
        } else if (!t.empty() && t[0] != ';' && t[0] != '#') {
            // The first "=" splits the line: "a=b=c" gives key "a" and value "b=c". A line without
            // "=" keeps an empty key and is no entry.
            const auto eq = t.find('=');
            if (eq != std::string::npos) {
                l.key = trimmed(t.substr(0, eq));
                l.value = trimmed(t.substr(eq + 1));
            }
        }
        // Set after the header check, so a "[group]" line belongs to the section it opens;
        // editedIni() needs this to find a section that has no keys yet.
        l.section = current;
        lines.push_back(std::move(l));
    }
    return lines;
}

bool lookupIni(const std::string &path, const std::string &group, const std::string &key,
               std::string &out)
{
    bool readable = false;
    for (const auto &l : readIni(path, readable)) {
        // Names are compared exactly, including case, and the first match wins.
        if (!l.key.empty() && l.section == group && l.key == key) {
            out = l.value;
            return true;
        }
    }
    return false;
}

// The file with `key` of `group` set to `value`: the key's line is replaced
// in place, a missing key goes to the end of its section, a missing section
// to the end of the file. Other lines stay as they were.
std::string editedIni(const std::vector<IniLine> &lines, const std::string &group,
                      const std::string &key, const std::string &value)
{
    std::ostringstream out;
    const std::string entry = key + "=" + value;
    bool done = false;
    bool inGroup = false;
    std::size_t lastOfGroup = std::string::npos;
    // Finds the last header or key line of the group, passing over trailing blanks. With "[ui]",
    // "a=1", a blank line and "[rtc]", the index is 1, so a new key lands right below "a=1".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].section == group &&
            (!lines[i].key.empty() || lines[i].text.find('[') != std::string::npos))
            lastOfGroup = i;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto &l = lines[i];
        inGroup = l.section == group;
        // Replaces only the first match, the one lookupIni() reads; later duplicates are copied
        // unchanged.
        if (!done && inGroup && l.key == key) {
            out << entry << '\n';
            done = true;
            continue;
        }
        out << l.text << '\n';
        if (!done && i == lastOfGroup) {
            out << entry << '\n';
            done = true;
        }
    }
    // Reached when the group has no line to follow. Setting "a" of "ui" to "1" in an empty file
    // yields "[ui]" and then "a=1".
    if (!done) {
        if (!group.empty())
            out << '[' << group << "]\n";
        out << entry << '\n';
    }
    return out.str();
}

// Accepts these four spellings exactly; "True" or "yes" fails and leaves out untouched.
bool parseBool(const std::string &text, bool &out)
{
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

bool parseInt(const std::string &text, int &out)
{
    if (text.empty())
        return false;
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // Rejects trailing text and values outside int: "12x" stops at "x", and "3000000000" is above
    // INT_MAX. out is written only on success.
    if (errno != 0 || end == text.c_str() || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

RConfigManager::RConfigManager() = default;
RConfigManager::~RConfigManager() = default;

bool RConfigManager::appText(const std::string &group, const std::string &key,
                             std::string &out) const
{
    std::string folder;
    {
        // The lock covers only the map lookup and the copy of the folder; the file is read after
        // its release, so a slow disk does not hold up other threads.
        RMutexLocker lock(m_mutex);
        const auto it = m_appValues.find(std::make_pair(group, key));
        if (it != m_appValues.end()) {
            out = it->second;
            return true;
        }
        folder = m_configDir;
    }
    if (folder.empty())
        return false;
    return lookupIni((std::filesystem::path(folder) / appFileName()).string(), group, key, out);
}

bool RConfigManager::saveAppText(const std::string &group, const std::string &key,
                                 const std::string &value)
{
    try {
        // Held from reading to writing, so two saves in this process cannot both start from the
        // same old file and lose one of the changes.
        RMutexLocker lock(m_mutex);
        if (!m_configDir.empty()) {
            const std::string path = (std::filesystem::path(m_configDir) / appFileName()).string();
            bool readable = false;
            const auto lines = readIni(path, readable);
            if (!readable && RFile::exists(path.c_str()))
                return false; // a file we cannot read is not replaced
            if (!RFile::writeAtomically(path, editedIni(lines, group, key, value)))
                return false;
        }
        // Comes after the write, so a failed save leaves the earlier value in force. Without a
        // folder this is the only place the value is kept.
        m_appValues[std::make_pair(group, key)] = value;
        return true;
    } catch (...) {
        return false;
    }
}

bool RConfigManager::appBoolValue(const std::string &group, const std::string &key,
                                  bool defaultValue) const
{
    try {
        std::string text;
        bool v = defaultValue;
        // Both steps must succeed: a stored text that is no bool answers the default, just as a
        // missing one does. Exceptions end there too.
        if (appText(group, key, text) && parseBool(text, v))
            return v;
    } catch (...) {
    }
    return defaultValue;
}

int RConfigManager::appIntValue(const std::string &group, const std::string &key,
                                int defaultValue) const
{
    try {
        std::string text;
        int v = defaultValue;
        if (appText(group, key, text) && parseInt(text, v))
            return v;
    } catch (...) {
    }
    return defaultValue;
}

std::string RConfigManager::appStringValue(const std::string &group, const std::string &key,
                                           const std::string &defaultValue) const
{
    try {
        std::string text;
        if (appText(group, key, text))
            return text;
    } catch (...) {
    }
    return defaultValue;
}

bool RConfigManager::saveAppBoolValue(const std::string &group, const std::string &key, bool value)
{
    // Uses words that parseBool() accepts, so the value reads back unchanged.
    return saveAppText(group, key, value ? "true" : "false");
}

bool RConfigManager::saveAppIntValue(const std::string &group, const std::string &key, int value)
{
    return saveAppText(group, key, std::to_string(value));
}

bool RConfigManager::saveAppStringValue(const std::string &group, const std::string &key,
                                        const std::string &value)
{
    // One line per value: a line break would split the entry.
    if (value.find_first_of("\r\n") != std::string::npos)
        return false;
    return saveAppText(group, key, value);
}

int RConfigManager::productIntValue(const std::string &group, const std::string &key,
                                    int defaultValue) const
{
    try {
        int v = defaultValue;
        // A missing key comes back as empty text, which parseInt() rejects, so it ends in the
        // default like a malformed number.
        const std::string text = customStringValue(productFileName(), group, key, std::string());
        if (parseInt(text, v))
            return v;
    } catch (...) {
    }
    return defaultValue;
}

// Looks in memory only; after clear() the default is answered until the owner stores the value
// again.
bool RConfigManager::rrtcBoolValue(const std::string &group, const std::string &key,
                                   bool defaultValue) const
{
    try {
        RMutexLocker lock(m_mutex);
        const auto it = m_rtcBools.find(std::make_pair(group, key));
        return it == m_rtcBools.end() ? defaultValue : it->second;
    } catch (...) {
        return defaultValue;
    }
}

void RConfigManager::saveRrtcBoolValue(const std::string &group, const std::string &key, bool value)
{
    try {
        RMutexLocker lock(m_mutex);
        m_rtcBools[std::make_pair(group, key)] = value;
    } catch (...) {
    }
}

// Values already in memory still take precedence over the new folder's application file until
// clear() is called.
void RConfigManager::setConfigDir(const std::string &folder)
{
    RMutexLocker lock(m_mutex);
    m_configDir = folder;
}

std::string RConfigManager::configDir() const
{
    RMutexLocker lock(m_mutex);
    return m_configDir;
}

std::string RConfigManager::customStringValue(const std::string &file, const std::string &group,
                                              const std::string &key,
                                              const std::string &defaultValue) const
{
    try {
        // Works on a copy, so a concurrent setConfigDir() cannot change the folder halfway through
        // building the path.
        const std::string folder = configDir();
        if (folder.empty() || !isPlainName(file))
            return defaultValue;
        std::string out;
        if (lookupIni((std::filesystem::path(folder) / file).string(), group, key, out))
            return out;
    } catch (...) {
    }
    return defaultValue;
}

RConfigManager::Table RConfigManager::customalldefaultValue(const std::string &file) const
{
    Table table;
    try {
        const std::string folder = configDir();
        if (folder.empty() || !isPlainName(file))
            return table;
        bool readable = false;
        for (const auto &l : readIni((std::filesystem::path(folder) / file).string(), readable)) {
            if (l.key.empty())
                continue;
            // Key "enabled" in section "ui" becomes "ui/enabled".
            const std::string name = l.section.empty() ? l.key : l.section + "/" + l.key;
            table.emplace(name, l.value); // the first of two equal keys holds
        }
    } catch (...) {
        // A failure partway gives an empty table rather than a partial one.
        table.clear();
    }
    return table;
}

std::map<std::string, RConfigManager::Table> RConfigManager::getIniListTable() const
{
    std::map<std::string, Table> tables;
    try {
        const std::string folder = configDir();
        if (folder.empty())
            return tables;
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty loop instead of an
        // exception.
        for (const auto &entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            // The extension is compared with case, so "a.INI" is passed over, as is a directory
            // named "a.ini".
            if (!entry.is_regular_file(ec) || entry.path().extension() != ".ini")
                continue;
            tables.emplace(name, customalldefaultValue(name));
        }
    } catch (...) {
        tables.clear();
    }
    return tables;
}

// Later application reads go to the file again; values saved without a folder are gone for good.
void RConfigManager::clear()
{
    RMutexLocker lock(m_mutex);
    m_appValues.clear();
    m_rtcBools.clear();
}

} // namespace Zq
