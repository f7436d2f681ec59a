#pragma once

#include "lomadex_export.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <list>
#include <map>
#include <string>

namespace Zq {

class RCriticalSectionWrapper;

// Turns a program's argument list into a map from command to key-value parameters. Two forms
// are understood: an option word (an argument that begins with a dash), optionally followed
// by a kind word ("json", "jsonfile" or "inifile") and a value, and a scheme link
// ("<protocol>://...") that carries its parameters as a query. The parser only collects; a
// program asks it afterwards for the parameters of the command it cares about.
//
// The parsing is plain text slicing on 8-bit text: first-occurrence searches, no escaping, no
// nesting, keys and values trimmed by one fixed rule.
class LOMADEX_EXPORT RCommandlineParseManager
{
public:
    using Params = std::map<std::string, std::string>;
    using CmdMap = std::map<std::string, Params>;

    // `linkProtocol` is the scheme name of meeting links, without "://" (the program's
    // configured link protocol).
    explicit RCommandlineParseManager(const std::string &linkProtocol = "dudizivev");
    RCommandlineParseManager(const RCommandlineParseManager &other);
    RCommandlineParseManager &operator=(const RCommandlineParseManager &) = delete;
    ~RCommandlineParseManager();

    // Argument 0 (the program path) is never looked at. Returns -1 when argc is below 2,
    // otherwise the result of the last parse step that ran (0 when none ran).
    int processCommandLine(int argc, const char *const *argv);

    CmdMap cmdMap() const;
    Params key2ValueMap(const std::string &cmd) const;

private:
    int parseUrl(std::string text) ZQ_REQUIRES(m_lock);
    int parseJson(std::string text) ZQ_REQUIRES(m_lock);
    int parseJsonFile(std::string path, bool &multipleRegions) ZQ_REQUIRES(m_lock);
    int parseIniFile(std::string text) ZQ_REQUIRES(m_lock);
    void split(const std::string &text, const std::string &keyValueSep, const std::string &pairSep,
               Params &out) const;
    void split(const std::string &text, const std::string &separators,
               std::list<std::string> &out) const;
    void splitRegion(const std::string &text, std::list<std::string> &out) const;
    std::string trim(const std::string &text) const;
    int updateItemAutoCreate(const std::string &cmd, const Params &params) ZQ_REQUIRES(m_lock);

    // Parsed and read from any thread.
    RCriticalSectionWrapper *const m_lock;
    Params m_current ZQ_GUARDED_BY(m_lock);
    CmdMap m_cmdMap ZQ_GUARDED_BY(m_lock);
    const std::string m_linkScheme;
};

} // namespace Zq
