/*
 * Turns a program's arguments into a map from command name to key/value parameters.
 * processCommandLine walks the words, picks a parser by the kind word or the link scheme, and the
 * parser leaves its pairs in m_current, which updateItemAutoCreate then copies into m_cmdMap. A
 * file of several regions stores its own commands on the way. m_lock guards both maps: the public
 * entry points take it, while the parse, split and update helpers take no lock and rely on their
 * caller holding it.
 */
#include "foundation/options/RCommandlineParseManager.h"

#include "platform/corelib/RCriticalSectionScoped.h"
#include "platform/corelib/RCriticalSectionWrapper.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"

#include <QDebug>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace Zq {

namespace {

const std::string::size_type npos = std::string::npos;

// These codes are the case labels of the switch in processCommandLine, so both must change
// together. The match is exact and case-sensitive; 3 means no known kind.
int kindCode(const std::string &word)
{
    if (word == "json")
        return 0;
    if (word == "jsonfile")
        return 1;
    if (word == "inifile")
        return 2;
    return 3;
}

// Decides where one command ends and the next begins, so a value such as "-5" counts as a new
// command. An empty word is not an option.
bool isOption(const std::string &arg)
{
    return !arg.empty() && arg[0] == '-';
}

} // namespace

RCommandlineParseManager::RCommandlineParseManager(const std::string &linkProtocol)
    : m_lock(RCriticalSectionWrapper::CreateCriticalSection())
    , m_linkScheme(linkProtocol + "://")
{}

// The copy gets a lock of its own, so the two parsers never block each other afterwards and each
// destructor deletes its own lock.
RCommandlineParseManager::RCommandlineParseManager(const RCommandlineParseManager &other)
    : m_lock(RCriticalSectionWrapper::CreateCriticalSection())
    , m_linkScheme(other.m_linkScheme)
{
    // The other parser may be in use on another thread.
    RCriticalSectionScoped guard(other.m_lock);
    m_current = other.m_current;
    m_cmdMap = other.m_cmdMap;
}

RCommandlineParseManager::~RCommandlineParseManager()
{
    {
        // The inner scope releases the guard before the lock it refers to is deleted.
        RCriticalSectionScoped guard(m_lock);
        m_current.clear();
        m_cmdMap.clear();
    }
    delete m_lock;
}

// Earlier entries of m_cmdMap stay, so repeated calls add up. Returns -1 when there is nothing
// after the program name, otherwise the result of the last parser that ran: a later success
// replaces an earlier -1.
int RCommandlineParseManager::processCommandLine(int argc, const char *const *argv)
{
    RCriticalSectionScoped guard(m_lock);
    if (argc < 2 || !argv)
        return -1;

    int result = 0;
    for (int i = 1; i < argc; ++i) {
        // Commands without parameters are stored straight from m_current, so leftovers of the
        // previous word would otherwise become theirs.
        m_current.clear();
        const std::string arg = argv[i] ? argv[i] : "";

        if (!isOption(arg)) {
            const std::string::size_type scheme = arg.find(m_linkScheme);
            if (scheme == npos) {
                // A stray value may be a secret: its text is never logged.
                rtraceLog(2, "RCommandlineParseManager::processCommandLine:index:{0},cmd:{1}", i,
                          RSecretMask::placeholder());
                continue;
            }
            // Of a link only the part before its query is written: the query carries tokens.
            rtraceLog(2, "RCommandlineParseManager::processCommandLine:index:{0},cmd:{1}", i,
                      arg.substr(0, arg.find('?')));
            const std::string rest = arg.substr(scheme + m_linkScheme.size());
            const std::string::size_type q = rest.find('?');
            const std::string::size_type slash = rest.find('/');
            const std::string::size_type begin =
                (slash != npos && (q == npos || slash < q)) ? slash + 1 : 0;
            const std::string::size_type end = q == npos ? rest.size() : q;
            const std::string command = rest.substr(begin, end - begin);
            const std::string query = q == npos ? rest : rest.substr(q + 1);
            result = parseUrl(query);
            updateItemAutoCreate(command, m_current);
            continue;
        }

        rtraceLog(2, "RCommandlineParseManager::processCommandLine:index:{0},cmd:{1}", i,
                  RSecretMask::mask(arg));
        int kind = 3;
        if (i + 1 < argc) {
            const std::string next = argv[i + 1] ? argv[i + 1] : "";
            // The next word is left unconsumed, so the loop meets it as a command of its own.
            if (isOption(next)) {
                updateItemAutoCreate(arg, m_current);
                continue;
            }
            kind = kindCode(next);
        }
        // For "-a json {k:v} -b", i goes from 1 to the kind word at 2, then to the value at 3, and
        // the loop continues at "-b". An unknown kind word uses up its value in the same way, but
        // stores no parameters.
        ++i; // past the kind word, whether there was one or not
        if (i + 1 < argc) {
            const std::string value = argv[i + 1] ? argv[i + 1] : "";
            if (isOption(value)) {
                updateItemAutoCreate(arg, m_current);
                continue;
            }
            bool skipStore = false;
            switch (kind) {
            case 0:
                result = parseJson(value);
                break;
            case 1: {
                bool multiple = false;
                result = parseJsonFile(value, multiple);
                // With two or more regions parseJsonFile has already stored the commands it found,
                // and m_current holds just the last region, so nothing is stored under the option
                // itself.
                skipStore = multiple;
                break;
            }
            case 2:
                result = parseIniFile(value);
                break;
            default:
                break;
            }
            ++i; // past the value
            if (skipStore)
                continue;
        }
        updateItemAutoCreate(arg, m_current);
    }
    return result;
}

// Returns a copy made under the lock, so the caller can read it while another thread parses.
RCommandlineParseManager::CmdMap RCommandlineParseManager::cmdMap() const
{
    RCriticalSectionScoped guard(m_lock);
    return m_cmdMap;
}

// An unknown command and a command without parameters both give an empty result. Option names keep
// their dash in the map, while commands taken from a link are stored as the link spells them.
RCommandlineParseManager::Params
RCommandlineParseManager::key2ValueMap(const std::string &cmd) const
{
    RCriticalSectionScoped guard(m_lock);
    const auto it = m_cmdMap.find(cmd);
    return it == m_cmdMap.end() ? Params() : it->second;
}

int RCommandlineParseManager::parseUrl(std::string text)
{
    m_current.clear();
    const std::string::size_type q = text.find('?');
    if (q != npos)
        text = text.substr(q + 1);
    split(text, "=", "&", m_current);
    return 0;
}

// Works on the flat text between the first braces, or on the whole text when there are none, which
// is how regions without their braces arrive. Pairs end at commas and split at their first colon,
// so {"a":"1","u":"x:y"} gives a=1 and u=x:y.
int RCommandlineParseManager::parseJson(std::string text)
{
    m_current.clear();
    const std::string::size_type open = text.find('{');
    if (open != npos) {
        const std::string::size_type close = text.find('}');
        if (close == npos || close < open)
            text = text.substr(open + 1);
        else
            text = text.substr(open + 1, close - open - 1);
    }
    split(text, ":", ",", m_current);
    return 0;
}

// Returns -1 if the file cannot be opened, leaving multipleRegions and the cleared m_current
// untouched, so the caller stores the option with no parameters.
int RCommandlineParseManager::parseJsonFile(std::string path, bool &multipleRegions)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        std::printf("%s open failure!\n", path.c_str());
        std::fflush(stdout);
        return -1;
    }
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    const std::string::size_type zero = content.find('\0');
    if (zero != npos)
        content.resize(zero);

    std::list<std::string> regions;
    splitRegion(content, regions);
    multipleRegions = regions.size() >= 2;

    for (const std::string &region : regions) {
        m_current.clear();
        // A region carries a command only when its first word begins with a dash; a dash
        // inside a value does not make one.
        const std::string::size_type first = region.find_first_not_of(" \t\r\n\"");
        // The region "-open","x":1 has its dash at 1 and its first comma at 7; stop becomes 6, the
        // command is -open, and the text after the comma is parsed as its pairs.
        const bool hasCommand = first != npos && region[first] == '-';
        if (!hasCommand) {
            parseJson(region);
            continue;
        }
        const std::string::size_type dash = first;
        const std::string::size_type comma = region.find(',');
        std::string command;
        const bool commaAfterDash = comma != npos && comma > dash;
        if (commaAfterDash) {
            // The character just before the comma is the closing quote of the command.
            const std::string::size_type stop = comma >= dash + 1 ? comma - 1 : dash;
            command = trim(region.substr(dash, stop > dash ? stop - dash : 0));
            parseJson(region.substr(comma + 1));
        } else {
            // No pairs follow, so m_current stays empty; trim removes the closing quote left after
            // the command.
            command = trim(region.substr(dash));
        }
        updateItemAutoCreate(command, m_current);
    }
    return 0;
}

int RCommandlineParseManager::parseIniFile(std::string text)
{
    (void)text;
    return 0;
}

// Replaces the contents of out; a repeated key keeps its last value. For "x=1&y=2" the loop stores
// x=1, and the rest "y=2", which has no pair separator left, is handled after it.
void RCommandlineParseManager::split(const std::string &text, const std::string &keyValueSep,
                                     const std::string &pairSep, Params &out) const
{
    out.clear();
    std::string rest = text;
    std::string::size_type k = rest.find(keyValueSep);
    std::string::size_type p = rest.find(pairSep);
    while (p != npos) {
        std::string key;
        std::string value;
        if (k == npos) {
            key = trim(rest);
            value = trim(rest.substr(0, p));
        } else if (p < k) {
            key = trim(rest.substr(0, k));
            value = trim(rest.substr(k + keyValueSep.size()));
        } else {
            key = trim(rest.substr(0, k));
            value = trim(rest.substr(k + keyValueSep.size(), p - k - keyValueSep.size()));
        }
        out[key] = value;
        rest = rest.substr(p + pairSep.size());
        k = rest.find(keyValueSep);
        p = rest.find(pairSep);
    }
    // A last piece without a key/value separator becomes both key and value. Empty text therefore
    // yields one entry with an empty key, not an empty map.
    if (k == npos)
        out[trim(rest)] = trim(rest);
    else
        out[trim(rest.substr(0, k))] = trim(rest.substr(k + keyValueSep.size()));
}

// Each character of separators splits by itself, and empty pieces are kept: "a,,b" at "," gives
// "a", "" and "b". Pieces are appended to out, which is not cleared.
void RCommandlineParseManager::split(const std::string &text, const std::string &separators,
                                     std::list<std::string> &out) const
{
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type pos = text.find_first_of(separators, start);
        if (pos == npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

// Appends at least one region, an empty one for empty text. From [{A},{B}] the brackets go first,
// then "}," ends A, and B, which has no comma after it, is taken by the code after the loop.
void RCommandlineParseManager::splitRegion(const std::string &text,
                                           std::list<std::string> &out) const
{
    std::string rest = text;
    const std::string::size_type open = rest.find('[');
    if (open != npos) {
        const std::string::size_type close = rest.find(']');
        if (close == npos || close < open)
            rest = rest.substr(open + 1);
        else
            rest = rest.substr(open + 1, close - open - 1);
    }

    std::string::size_type b = rest.find('{');
    // Searching from the opening brace keeps a stray "}," in front of it from ending the region.
    std::string::size_type e = rest.find("},", b == npos ? 0 : b);
    while (e != npos) {
        const std::string::size_type from = b == npos ? 0 : b + 1;
        out.push_back(e > from ? rest.substr(from, e - from) : std::string());
        rest = rest.substr(e + 1);
        b = rest.find('{');
        e = rest.find("},", b == npos ? 0 : b);
    }
    const std::string::size_type from = b == npos ? 0 : b + 1;
    const std::string::size_type close = rest.find('}');
    if (close == npos || close < from)
        out.push_back(rest.substr(std::min(from, rest.size())));
    else
        out.push_back(rest.substr(from, close - from));
}

// The order matters: line breaks go first, then spaces, then quotes, so spaces inside the quotes
// survive. Tabs are not removed.
std::string RCommandlineParseManager::trim(const std::string &text) const
{
    if (text.empty())
        return text;
    std::string s = text;
    const std::string::size_type firstNonBreak = s.find_first_not_of("\r\n");
    s = firstNonBreak == npos ? std::string() : s.substr(firstNonBreak);
    // Cuts at the last carriage return, or at the last line feed if there is none: "abc\r\n"
    // becomes "abc".
    if (s.find_first_of("\r\n") != npos) {
        const std::string::size_type cr = s.rfind('\r');
        if (cr != npos)
            s.resize(cr);
        else
            s.resize(s.rfind('\n'));
    }
    const std::string::size_type firstNonSpace = s.find_first_not_of(' ');
    s = firstNonSpace == npos ? std::string() : s.substr(firstNonSpace);
    const std::string::size_type lastNonSpace = s.find_last_not_of(' ');
    s = lastNonSpace == npos ? std::string() : s.substr(0, lastNonSpace + 1);
    const std::string::size_type firstNonQuote = s.find_first_not_of('"');
    s = firstNonQuote == npos ? std::string() : s.substr(firstNonQuote);
    // Drops the last remaining quote and everything after it.
    const std::string::size_type lastQuote = s.rfind('"');
    if (lastQuote != npos)
        s.resize(lastQuote);
    return s;
}

// A command seen again has its whole parameter set replaced, not merged. The name is masked in the
// log because it is taken from the command line or a file.
int RCommandlineParseManager::updateItemAutoCreate(const std::string &cmd, const Params &params)
{
    qDebug() << "RCommandlineParseManager::updateItemAutoCreate:cmd:"
             << QString::fromStdString(RSecretMask::mask(cmd));
    m_cmdMap[cmd] = params;
    return 0;
}

} // namespace Zq
