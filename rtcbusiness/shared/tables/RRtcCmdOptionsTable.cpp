/*
 * Holds a command option list as JSON text behind a lock and builds the default list with a
 * streaming writer. The constructor goes through the same reset as later callers, so the text
 * starts as the default rather than empty. Text given to the setter is not parsed or checked.
 */
#include "rtcbusiness/shared/tables/RRtcCmdOptionsTable.h"

namespace Zq::RRtc {

RRtcCmdOptionsTable::RRtcCmdOptionsTable()
{
    clear();
}

RRtcCmdOptionsTable::~RRtcCmdOptionsTable() = default;

void RRtcCmdOptionsTable::setCmdOptions(const std::string &text)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_text = text;
}

std::string RRtcCmdOptionsTable::selectCmdOptions() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_text;
}

void RRtcCmdOptionsTable::clear()
{
    // Built before the lock is taken, so other threads wait only for the assignment.
    const std::string text = defaultText();
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_text = text;
}

} // namespace Zq::RRtc

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

std::string Zq::RRtc::RRtcCmdOptionsTable::defaultText()
{
    struct Item
    {
        int id;
        const char *longName, *shortName, *description;
    };
    // The descriptions are UTF-8, so the text is valid JSON.
    static const Item items[] = {
        {1, "-login", "-l", "登录"},
        {2, "-joinmeeting", "-j", "加入会议"},
        {3, "-startmeeting", "-s", "开始会议"},
        {4, "-quitmeeting", "-q", "退出会议"},
        {5, "-login", "-l", "登录"},
        {6, "-endmeeting", "-e", "结束会议"},
        {7, "-timerquit", "-te", "定时退出程序"},
    };
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    const auto writeItem = [&w](const Item &i) {
        w.StartObject();
        w.Key("id");
        w.Int(i.id);
        w.Key("longName");
        w.String(i.longName);
        w.Key("shortName");
        w.String(i.shortName);
        w.Key("description");
        w.String(i.description);
        w.EndObject();
    };
    w.StartObject();
    w.Key("cmdLists");
    w.StartArray();
    // Both types get the seven shared items, and type 1 gets one more: 7 entries for type 0, 8 for
    // type 1. The extra entry repeats id 2, so an id does not identify an entry within a list.
    for (int type = 0; type < 2; ++type) {
        w.StartObject();
        w.Key("type");
        w.Int(type);
        w.Key("itemList");
        w.StartArray();
        for (const auto &i : items)
            writeItem(i);
        if (type == 1)
            writeItem({2, "joinmeeting", "jm", "入会"});
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    // The returned string copies the characters before the local buffer is destroyed.
    return buffer.GetString();
}
