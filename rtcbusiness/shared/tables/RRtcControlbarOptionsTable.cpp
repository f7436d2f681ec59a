/*
 * Turns control bar JSON into a record and back, answering an empty string when dumping fails. The
 * constructor runs clear(), so the exit button has its defaults before a text is set.
 */
#include "rtcbusiness/shared/tables/RRtcControlbarOptionsTable.h"

namespace Zq::RRtc {

RRtcControlbarOptionsTable::RRtcControlbarOptionsTable()
{
    clear();
}

RRtcControlbarOptionsTable::~RRtcControlbarOptionsTable() = default;

void RRtcControlbarOptionsTable::setControlbarOptions(const std::string &text)
{
    // Parsing into a local keeps a half-filled record out of m_options when the text fails midway.
    slothjson::RControlbarOptions_t parsed;
    if (!slothjson::load_from_string(text, parsed))
        return;
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_options = parsed;
}

std::string RRtcControlbarOptionsTable::selectControlbarOptions() const
{
    slothjson::RControlbarOptions_t copy;
    {
        Zq::RRecursiveMutexLocker lock(m_lock);
        copy = m_options;
    }
    std::string text;
    return slothjson::dump_to_string(copy, text) ? text : std::string();
}

void RRtcControlbarOptionsTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // Assigns these four fields rather than a fresh record, so any other field keeps its value.
    m_options.existBtn.text = "结束";
    m_options.existBtn.normalImg = "start_end_normal.png";
    m_options.existBtn.hoverImg = "start_end_hover.png";
    m_options.existBtn.isExistMeet = true;
}

} // namespace Zq::RRtc
