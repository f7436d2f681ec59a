/*
 * Reads the sharing settings from an ini file and writes them back, so that values missing from
 * the file appear there with their defaults. Loading parses the file into a tree, reading copies
 * the tree into the members, and writing edits the file's own text instead of printing the tree. A
 * file that exists but cannot be parsed yields defaults and is not written. The image-saving flag
 * can later be read again by itself.
 */
#include "screencapture/RShareConfigV2.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"

#include <boost/property_tree/ini_parser.hpp>

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <locale>
#include <sstream>

namespace Zq {

namespace {
std::string defaultPath()
{
    return RApp::appDir() + RDir::separator() + "config" + RDir::separator() + "davevo.ini";
}

// Runs of blanks count as one separator: "a  b" gives two items, and blank text gives an empty
// list.
std::vector<std::string> splitSpaces(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string item;
    while (in >> item)
        out.push_back(item);
    return out;
}
} // namespace

RShareConfigV2::RShareConfigV2()
    : RShareConfigV2(defaultPath())
{}

RShareConfigV2::RShareConfigV2(std::string configPath)
    : m_strConfigPath(std::move(configPath))
{
    // The order matters: readConfigFromFile takes its values from the tree that load fills.
    load();
    readConfigFromFile();
}

RShareConfigV2::~RShareConfigV2() = default;

void RShareConfigV2::load()
{
    m_readFailed = false;
    m_ptree.clear();
    // A missing file is no failure: m_readFailed stays false, so the write that follows may create
    // the file.
    if (!QFile::exists(QString::fromStdString(m_strConfigPath)))
        return;
    try {
        boost::property_tree::ini_parser::read_ini(m_strConfigPath, m_ptree, std::locale());
    } catch (const std::exception &) {
        rtraceLog(3, "RShareConfigV2::read_ini exception");
        m_ptree.clear();
        m_readFailed = true;
    }
}

void RShareConfigV2::readConfigFromFile()
{
    // One row per setting: either flag or number is set, the other is null, and the null test on
    // flag selects the type to read.
    struct Scalar
    {
        const char *key;
        bool *flag;
        int *number;
        int fallback;
    };
    bool isOutput = false;
    const Scalar scalars[] = {
        {"desktopcapture.filtrateEnable", &m_bFiltrateEnable, nullptr, 0},
        {"desktopcapture.fluencyEnable", &m_bFluencyEnable, nullptr, 0},
        {"desktopcapture.fluencyFps", nullptr, &m_nFluencyFps, 35},
        {"desktopcapture.lowfluencyFps", nullptr, &m_nLowFluencyFps, 6},
        {"desktopcapture.fps", nullptr, &m_nFps, 10},
        {"desktopcapture.lowFps", nullptr, &m_nLowFps, 5},
        {"desktopcapture.captureType", nullptr, &m_nCaptureType, 1},
        {"desktopcapture.isoutput", &isOutput, nullptr, 0},
    };
    const bool exists = QFile::exists(QString::fromStdString(m_strConfigPath));
    for (const Scalar &s : scalars) {
        // The default goes in first because get throws before assigning: with "fluencyFps=abc" the
        // member keeps 35.
        if (s.flag)
            *s.flag = s.fallback != 0;
        else
            *s.number = s.fallback;
        if (!exists)
            continue;
        try {
            if (s.flag)
                *s.flag = m_ptree.get<bool>(s.key);
            else
                *s.number = m_ptree.get<int>(s.key);
        } catch (const std::exception &) {
            rtraceLog(3, "RShareConfigV2::readConfigFromFile {0} not exist", s.key);
        }
    }
    m_bIsOutput = isOutput;
    m_shareResolution.clear();
    m_lowFpsResolution.clear();
    if (exists) {
        for (auto [key, list] :
             {std::pair{"desktopcapture.shareResolution", &m_shareResolution},
              std::pair{"desktopcapture.lowFpsResolution", &m_lowFpsResolution}}) {
            if (auto text = m_ptree.get_optional<std::string>(key))
                *list = splitSpaces(*text);
            else
                rtraceLog(3, "RShareConfigV2::readConfigFromFile {0} not exist", key);
        }
    }
    // The eight scalar settings are written back; the two resolution lists are only read.
    writeConfigToFile();
}

void RShareConfigV2::writeConfigToFile()
{
    if (m_readFailed) {
        rtraceLog(3, "RShareConfigV2::writeConfigToFile unreadable file left unchanged");
        return;
    }
    const std::pair<const char *, QString> values[] = {
        {"filtrateEnable", m_bFiltrateEnable ? "true" : "false"},
        {"fluencyEnable", m_bFluencyEnable ? "true" : "false"},
        {"fluencyFps", QString::number(m_nFluencyFps)},
        {"lowfluencyFps", QString::number(m_nLowFluencyFps)},
        {"fps", QString::number(m_nFps)},
        {"lowFps", QString::number(m_nLowFps)},
        {"captureType", QString::number(m_nCaptureType)},
        {"isoutput", m_bIsOutput.load() ? "true" : "false"},
    };
    // The tree is updated too, so readSaveImageFromTree sees the same values as the file.
    for (const auto &v : values)
        m_ptree.put(std::string("desktopcapture.") + v.first, v.second.toStdString());

    // Line by line: only the eight keys of [desktopcapture] change; other
    // sections, keys, comments and their order stay as they were, byte for
    // byte. (Read as text, a line was cut at a zero byte and an invalid
    // UTF-8 sequence replaced: a line "key\0=value" lost its '=' and the
    // whole file no longer read.)
    const QString path = QString::fromStdString(m_strConfigPath);
    QList<QByteArray> lines;
    {
        QFile in(path);
        if (in.open(QIODevice::ReadOnly))
            lines = in.readAll().split('\n');
        // Text ending in a newline splits into one extra empty item. Left in, it would add a blank
        // line at every write, since the join below appends a newline itself.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    // The section is found as the reader finds it: the name between the
    // '[' and the first ']', trimmed, whatever follows. A header the reader
    // took for [desktopcapture] ("[desktopcapture]x]", "[ desktopcapture ]")
    // and this writer did not gained a second one, which the reader refuses:
    // the whole file no longer read.
    int sectionStart = -1, sectionEnd = int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray t = lines[i].trimmed();
        if (t.startsWith('[')) {
            if (sectionStart >= 0) {
                sectionEnd = i;
                break;
            }
            const int close = int(t.indexOf(']'));
            // For "[desktopcapture]" close is 15, so the 14 characters after the bracket are
            // compared. Without a closing bracket it is -1 and the line is passed over.
            if (close > 0 && t.mid(1, close - 1).trimmed() == "desktopcapture")
                sectionStart = i;
        }
    }
    // A new section goes at the end, set off by a blank line, and starts empty, so all eight keys
    // are inserted below.
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QByteArray();
        lines << "[desktopcapture]";
        sectionStart = int(lines.size()) - 1;
        sectionEnd = int(lines.size());
    }
    // New keys go after the section's last non-blank line, ahead of the blank lines before the
    // next header. With the header at 0, "fps=10" at 1, a blank at 2 and the next header at 3,
    // insertAt is 2.
    int insertAt = sectionStart + 1;
    for (int i = sectionStart + 1; i < sectionEnd; ++i)
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    for (const auto &v : values) {
        bool found = false;
        for (int i = sectionStart + 1; i < sectionEnd; ++i) {
            const int eq = int(lines[i].indexOf('='));
            // The whole trimmed name must match: "lowFps=5" is not taken for fps, nor is a
            // commented ";fps=10".
            if (eq > 0 && lines[i].left(eq).trimmed() == v.first) {
                lines[i] = QByteArray(v.first) + '=' + v.second.toUtf8();
                found = true;
                break;
            }
        }
        if (!found) {
            lines.insert(insertAt++, QByteArray(v.first) + '=' + v.second.toUtf8());
            // The insertion moved the next header down by one; the end must follow, or later
            // searches would miss the section's last line.
            ++sectionEnd;
        }
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous file in
    // place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        rtraceLog(3, "RShareConfigV2::writeConfigToFile cannot write {0}", m_strConfigPath);
        return;
    }
    out.write(lines.join('\n') + '\n');
    if (!out.commit())
        rtraceLog(3, "RShareConfigV2::writeConfigToFile cannot write {0}", m_strConfigPath);
}

void RShareConfigV2::readSaveImageToFile()
{
    try {
        // Parsing into a local tree keeps m_ptree as it was when the file cannot be read; the flag
        // then turns false. The other settings' members are not refreshed here.
        boost::property_tree::ptree tree;
        boost::property_tree::ini_parser::read_ini(m_strConfigPath, tree, std::locale());
        m_ptree = tree;
        m_bIsOutput = m_ptree.get<bool>("desktopcapture.isoutput");
    } catch (const std::exception &) {
        m_bIsOutput = false;
        rtraceLog(3, "RShareConfigV2::readConfigFromFile desktopcapture.isoutput not exist");
    }
}

// Looks at the tree in memory, not the file. An absent value and one that does not convert to bool
// both give the fallback.
bool RShareConfigV2::readSaveImageFromTree(bool fallback) const
{
    auto v = m_ptree.get_optional<bool>("desktopcapture.isoutput");
    return v ? *v : fallback;
}

} // namespace Zq
