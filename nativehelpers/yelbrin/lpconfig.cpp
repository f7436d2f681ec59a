#include "nativehelpers/yelbrin/lpconfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <new>
#include <string>

namespace {

// A key line, or a comment line kept where it stood so that writing the file back does not
// lose it.
struct Item
{
    bool comment = false;
    std::string key;
    std::string value; // the whole line for a comment
};

struct Section
{
    std::string name;
    std::list<Item> items;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The first whitespace-delimited word of [begin, end).
std::string firstWord(const char *begin, const char *end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    const char *w = begin;
    while (w < end && !isSpace(*w))
        ++w;
    return std::string(begin, w);
}

// Reads one line of any length; false at the end of the file. `ended` tells whether a line
// feed ended it; a carriage return before that line feed is not part of the line.
bool readLine(FILE *f, std::string &line, bool &ended)
{
    line.clear();
    ended = false;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            ended = true;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        line.push_back(char(c));
    }
    return !line.empty();
}

bool isComment(const std::string &line)
{
    const size_t at = line.find_first_not_of(" \t");
    return at != std::string::npos && (line[at] == '#' || line[at] == ';');
}

} // namespace

struct _LpConfig
{
    std::string filename;
    bool hasFilename = false;
    // The file was there but could not be read (or not to its end): writing it back would
    // replace settings this configuration never saw.
    bool unread = false;
    std::list<Item> preamble; // comments before the first section
    std::list<Section> sections;
    int modified = 0;

    Section *findSection(const char *name)
    {
        for (Section &s : sections)
            if (s.name == name)
                return &s;
        return nullptr;
    }

    void parse(FILE *f)
    {
        Section *current = nullptr;
        std::string line;
        bool ended = false;
        while (readLine(f, line, ended)) {
            if (isComment(line)) {
                (current ? current->items : preamble).push_back({true, {}, line});
                continue;
            }
            const size_t open = line.find('[');
            if (open != std::string::npos && line.find_first_not_of(' ') == open) {
                const size_t close = line.find(']', open);
                if (close == std::string::npos)
                    continue;
                std::string name = firstWord(line.data() + open + 1, line.data() + close);
                if (name.empty())
                    continue;
                sections.push_back({std::move(name), {}});
                current = &sections.back();
                continue;
            }
            const size_t eq = line.find('=');
            if (eq == std::string::npos || !current)
                continue;
            std::string key = firstWord(line.data(), line.data() + eq);
            if (key.empty())
                continue;
            std::string value = line.substr(eq + 1);
            if (ended) {
                if (value.empty())
                    continue;
                const size_t last = value.find_last_not_of(' ');
                value.resize(last == std::string::npos ? 1 : last + 1);
            }
            current->items.push_back({false, std::move(key), std::move(value)});
        }
    }
};

namespace {

Item *findItem(Section &s, const char *key)
{
    for (Item &i : s.items)
        if (!i.comment && i.key == key)
            return &i;
    return nullptr;
}

const std::string *findValue(LpConfig *c, const char *section, const char *key)
{
    if (!c || !section || !key)
        return nullptr;
    Section *s = c->findSection(section);
    if (!s)
        return nullptr;
    Item *i = findItem(*s, key);
    return i ? &i->value : nullptr;
}

bool writeAll(FILE *f, const LpConfig &c)
{
    for (const Item &i : c.preamble)
        if (std::fprintf(f, "%s\n", i.value.c_str()) < 0)
            return false;
    for (const Section &s : c.sections) {
        if (std::fprintf(f, "[%s]\n", s.name.c_str()) < 0)
            return false;
        for (const Item &i : s.items) {
            const int r = i.comment ? std::fprintf(f, "%s\n", i.value.c_str())
                                    : std::fprintf(f, "%s=%s\n", i.key.c_str(), i.value.c_str());
            if (r < 0)
                return false;
        }
        if (std::fputs("\n", f) < 0)
            return false;
    }
    return true;
}

} // namespace

LpConfig *lp_config_new(const char *filename)
{
    std::unique_ptr<LpConfig> c(new (std::nothrow) LpConfig);
    if (!c || !filename)
        return c.release();
    c->filename = filename;
    c->hasFilename = true;
    FILE *f = std::fopen(filename, "rb");
    if (!f && errno != ENOENT)
        c->unread = true;
    if (!f && errno == ENOENT) {
        // A missing file is made empty, as callers expect to find it afterwards; a link
        // that points nowhere is left alone rather than followed to make its target.
        const int created =
            ::open(filename, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (created >= 0)
            ::close(created);
    }
    if (f) {
        c->parse(f);
        if (std::ferror(f))
            c->unread = true;
        std::fclose(f);
    }
    c->modified = 0;
    return c.release();
}

int lp_config_read_file(LpConfig *lpconfig, const char *filename)
{
    if (!lpconfig || !filename)
        return -1;
    FILE *f = std::fopen(filename, "r");
    if (!f)
        return -1;
    lpconfig->parse(f);
    std::fclose(f);
    return 0;
}

void lp_config_destroy(LpConfig *lpconfig)
{
    delete lpconfig;
}

const char *lp_config_get_string(LpConfig *lpconfig, const char *section, const char *key,
                                 const char *default_string)
{
    const std::string *v = findValue(lpconfig, section, key);
    return v ? v->c_str() : default_string;
}

int lp_config_get_int(LpConfig *lpconfig, const char *section, const char *key, int default_value)
{
    const std::string *v = findValue(lpconfig, section, key);
    if (!v)
        return default_value;
    // atoi's reading, without its undefined overflow: out-of-range numbers are clamped.
    const long n = std::strtol(v->c_str(), nullptr, 10);
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : int(n);
}

float lp_config_get_float(LpConfig *lpconfig, const char *section, const char *key,
                          float default_value)
{
    const std::string *v = findValue(lpconfig, section, key);
    float f = 0;
    if (!v || std::sscanf(v->c_str(), "%f", &f) != 1)
        return default_value;
    return f;
}

namespace {

// Text that would break the line it is written on: a line break in a value
// would start a line of its own (a key, a section) when the file is read
// again; so would one in a key or section name, as would "=" in a key or
// "]" in a section name.
bool breaksLine(const char *text, const char *also)
{
    for (const char *c = text; c && *c; ++c)
        if (*c == '\n' || *c == '\r' || (also && std::strchr(also, *c)))
            return true;
    return false;
}

} // namespace

void lp_config_set_string(LpConfig *lpconfig, const char *section, const char *key,
                          const char *value)
{
    if (!lpconfig || !section || !key)
        return;
    if (breaksLine(section, "]") || breaksLine(key, "=") || breaksLine(value, nullptr))
        return;
    if (Section *s = lpconfig->findSection(section)) {
        auto it = s->items.begin();
        while (it != s->items.end() && (it->comment || it->key != key))
            ++it;
        if (it != s->items.end()) {
            if (value)
                it->value = value;
            else
                s->items.erase(it);
        } else if (value) {
            s->items.push_back({false, key, value});
        }
    } else if (value) {
        lpconfig->sections.push_back({section, {{false, key, value}}});
    }
    ++lpconfig->modified;
}

void lp_config_set_int(LpConfig *lpconfig, const char *section, const char *key, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%i", value);
    lp_config_set_string(lpconfig, section, key, text);
}

int lp_config_has_section(LpConfig *lpconfig, const char *section)
{
    return lpconfig && section && lpconfig->findSection(section) ? 1 : 0;
}

void lp_config_clean_section(LpConfig *lpconfig, const char *section)
{
    if (!lpconfig)
        return;
    if (section) {
        for (auto it = lpconfig->sections.begin(); it != lpconfig->sections.end(); ++it) {
            if (it->name == section) {
                lpconfig->sections.erase(it);
                break;
            }
        }
    }
    ++lpconfig->modified;
}

int lp_config_needs_commit(const LpConfig *lpconfig)
{
    return lpconfig && lpconfig->modified > 0 ? 1 : 0;
}

int lp_config_sync(LpConfig *lpconfig)
{
    if (!lpconfig || !lpconfig->hasFilename)
        return -1;
    struct stat st;
    const bool exists = ::lstat(lpconfig->filename.c_str(), &st) == 0;
    if (lpconfig->unread && exists)
        return -1;
    // Only a file is replaced: a symbolic link (or anything else) at the name is neither
    // followed to write its target nor renamed over.
    if (exists && !S_ISREG(st.st_mode))
        return -1;
    // The new text goes to a temporary file beside the old one and replaces it only once
    // written whole, so a full disk or a crash never leaves a truncated configuration.
    std::string temp = lpconfig->filename + ".XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0)
        return -1;
    const mode_t mode = exists ? (st.st_mode & 07777) : mode_t(0666 & ~[] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }());
    FILE *f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(temp.c_str());
        return -1;
    }
    bool ok = writeAll(f, *lpconfig);
    ok = std::fflush(f) == 0 && ok;
    ok = ::fchmod(fd, mode) == 0 && ok;
    ok = ::fsync(fd) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), lpconfig->filename.c_str()) != 0) {
        ::unlink(temp.c_str());
        return -1;
    }
    lpconfig->modified = 0;
    return 0;
}
