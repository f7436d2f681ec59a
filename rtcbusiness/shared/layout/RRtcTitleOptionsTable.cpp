#include "rtcbusiness/shared/layout/RRtcTitleOptionsTable.h"

#include "messages/RTitleBarOptions_t.h"

namespace Zq::RRtc {

RRtcTitleOptionsTable::RRtcTitleOptionsTable()
{
    clear();
}

RRtcTitleOptionsTable::~RRtcTitleOptionsTable() = default;

std::string RRtcTitleOptionsTable::defaultText()
{
    slothjson::RTitleBarOptions_t o;
    o.logoLabel.size.minWidth = 19;
    o.logoLabel.size.minHeight = 20;
    o.logoLabel.size.maxWidth = 19;
    o.logoLabel.size.maxHeight = 20;
    o.titleLabel.text.color = "rgb(255,255,255)";
    for (auto *b : {&o.minBtn, &o.maxBtn, &o.normalBtn, &o.closeBtn}) {
        b->size.minWidth = 26;
        b->size.minHeight = 26;
        b->size.maxWidth = 26;
        b->size.maxHeight = 26;
    }
    std::string text;
    slothjson::dump_to_string(o, text);
    return text;
}

void RRtcTitleOptionsTable::clear()
{
    const std::string text = defaultText();
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_options = text;
}

void RRtcTitleOptionsTable::setTitlebarOptions(const std::string &options)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_options = options;
}

std::string RRtcTitleOptionsTable::selectTitlebarOptions() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_options;
}

} // namespace Zq::RRtc
