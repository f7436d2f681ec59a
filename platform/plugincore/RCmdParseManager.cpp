#include "platform/plugincore/RCmdParseManager.h"

#include "platform/corelib/RStringUtil.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

namespace {

constexpr std::size_t kMaxJsonFile = 1 << 20;

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool isBlank(const std::string &s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

slothjson::RCmd_t makeCmd(int type, const std::string &description,
                          const std::string &data = std::string())
{
    slothjson::RCmd_t cmd;
    cmd.type = type;
    cmd.description = description;
    cmd.data = data;
    return cmd;
}

slothjson::RCmd_t unknown(const std::string &why)
{
    return makeCmd(RCmdParseManager::eCmdUnknown, why);
}

bool parseInt(const std::string &text, int *out)
{
    if (text.empty() || text.size() > 11)
        return false;
    const bool negative = text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        v = v * 10 + (text[i] - '0');
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    *out = int(v);
    return true;
}

bool parseBool(const std::string &text, bool *out)
{
    const std::string t = lower(text);
    if (t == "1" || t == "true") {
        *out = true;
        return true;
    }
    if (t == "0" || t == "false" || t.empty()) {
        *out = false;
        return true;
    }
    return false;
}

// A link's query into a conference record; false on a value that does not fit.
bool confFromQuery(const std::string &query, slothjson::RCmdConfData_t *conf)
{
    std::map<std::string, std::string *> texts = {
        {"domain", &conf->domain},
        {"nickname", &conf->nickname},
        {"suid", &conf->suid},
        {"meetid", &conf->meetid},
        {"meet_pwd", &conf->meet_pwd},
        {"account", &conf->account},
        {"password", &conf->password},
        {"phone", &conf->phone},
        {"email", &conf->email},
        {"appId", &conf->restful.appId},
        {"token", &conf->restful.token},
        {"secretKey", &conf->restful.secretKey},
        {"serviceId", &conf->restful.serviceId},
    };
    std::map<std::string, int *> ints = {{"start_video", &conf->start_video},
                                         {"start_audio", &conf->start_audio}};
    std::map<std::string, bool *> bools = {{"isLink", &conf->isLink},
                                           {"videoMute", &conf->videoMute},
                                           {"audioMute", &conf->audioMute}};

    std::size_t pos = 0;
    while (pos <= query.size()) {
        std::size_t amp = query.find('&', pos);
        if (amp == std::string::npos)
            amp = query.size();
        const std::string pair = query.substr(pos, amp - pos);
        pos = amp + 1;
        if (pair.empty())
            continue;
        const std::size_t eq = pair.find('=');
        const std::string key = RCmdParseManager::percentDecode(pair.substr(0, eq));
        const std::string value = eq == std::string::npos
                                      ? std::string()
                                      : RCmdParseManager::percentDecode(pair.substr(eq + 1));
        if (auto t = texts.find(key); t != texts.end()) {
            *t->second = value;
        } else if (auto n = ints.find(key); n != ints.end()) {
            if (!parseInt(value, n->second))
                return false;
        } else if (auto b = bools.find(key); b != bools.end()) {
            if (!parseBool(value, b->second))
                return false;
        }
        // Other keys are ignored: links of newer builds may carry more.
    }
    return true;
}

bool readFile(const std::string &path, std::string *out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string text;
    text.reserve(4096);
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, std::size_t(in.gcount()));
        if (text.size() > kMaxJsonFile)
            return false;
    }
    *out = std::move(text);
    return true;
}

template <typename Record> bool canonical(const std::string &json, std::string *out)
{
    Record record;
    if (!slothjson::load_from_string(json, record))
        return false;
    return slothjson::dump_to_string(record, *out);
}

slothjson::RCmd_t linkCommand(const std::string &protocol, const std::string &arg)
{
    const std::size_t sep = arg.find("://");
    if (lower(arg.substr(0, sep)) != lower(protocol))
        return unknown("unknown link");
    std::string rest = arg.substr(sep + 3);
    const std::size_t q = rest.find('?');
    const std::string query = q == std::string::npos ? std::string() : rest.substr(q + 1);
    std::string word = rest.substr(0, q);
    while (!word.empty() && word.back() == '/')
        word.pop_back();
    const std::size_t slash = word.rfind('/');
    if (slash != std::string::npos)
        word = word.substr(slash + 1);
    word = lower(word);
    int type;
    if (word == "joinmeeting")
        type = RCmdParseManager::eCmdJoinMeeting;
    else if (word == "startmeeting")
        type = RCmdParseManager::eCmdStartMeeting;
    else
        return unknown("unknown link");
    slothjson::RCmdConfData_t conf;
    conf.isLink = true;
    if (!confFromQuery(query, &conf))
        return unknown("format error");
    // A link names the meeting it is for: without a number there is nothing
    // to join or start, and the link is as malformed as one that does not read.
    if (isBlank(conf.meetid))
        return unknown("format error");
    std::string data;
    if (!slothjson::dump_to_string(conf, data))
        return unknown("format error");
    return makeCmd(type, word, data);
}

} // namespace

RCmdParseManager::RCmdParseManager(const std::string &linkProtocolName, int &argc, char **argv)
{
    try {
        parse(linkProtocolName, argc, argv);
    } catch (...) {
        m_cmds.cmds.clear();
        m_cmds.cmds.push_back(unknown("format error"));
    }
}

slothjson::RCmds_t RCmdParseManager::cmds() const
{
    return m_cmds;
}

bool RCmdParseManager::cmdIs706() const
{
    return m_is706;
}

std::string RCmdParseManager::percentDecode(const std::string &text)
{
    // A link's '+' is its own character, not a blank.
    return Zq::RStringUtil::percentDecode(text, Zq::RStringUtil::Plus::Kept);
}

void RCmdParseManager::parse(const std::string &protocol, int argc, char **argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        std::string a = argv[i];
        if (!isBlank(a))
            args.push_back(std::move(a));
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg.find("://") != std::string::npos && arg[0] != '-') {
            m_cmds.cmds.push_back(linkCommand(protocol, arg));
            continue;
        }
        const std::string word = lower(arg);
        if (word == "-quitmeeting" || word == "-endmeeting") {
            m_cmds.cmds.push_back(makeCmd(eCmdReset, word.substr(1)));
        } else if (word == "-timerquit") {
            m_cmds.cmds.push_back(makeCmd(eCmdQuitApp, word.substr(1)));
        } else if (word == "-login" || word == "-joinmeeting" || word == "-startmeeting") {
            const int type = word == "-login"
                                 ? eCmdLogin
                                 : (word == "-joinmeeting" ? eCmdJoinMeeting : eCmdStartMeeting);
            if (i + 2 >= args.size()) {
                m_cmds.cmds.push_back(unknown("format error"));
                i = args.size();
                continue;
            }
            const std::string kind = lower(args[i + 1]);
            const std::string &value = args[i + 2];
            i += 2;
            std::string json;
            if (kind == "json") {
                json = value;
            } else if (kind == "jsonfile") {
                if (!readFile(value, &json)) {
                    m_cmds.cmds.push_back(unknown("format error"));
                    continue;
                }
            } else {
                m_cmds.cmds.push_back(unknown("format error"));
                continue;
            }
            std::string data;
            const bool ok = type == eCmdLogin ? canonical<slothjson::RCmdLoginData_t>(json, &data)
                                              : canonical<slothjson::RCmdConfData_t>(json, &data);
            m_cmds.cmds.push_back(ok ? makeCmd(type, word.substr(1), data)
                                     : unknown("format error"));
        } else {
            m_cmds.cmds.push_back(unknown("unknown command"));
        }
    }
}
