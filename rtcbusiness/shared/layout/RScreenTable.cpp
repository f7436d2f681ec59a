#include "rtcbusiness/shared/layout/RScreenTable.h"

namespace Zq::RRtc {

RScreenTable::RScreenTable()
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    // An empty table claims no screens, unlike the record's own default.
    m_screens.max_count = 0;
}

RScreenTable::RScreenTable(const RScreenTable &other)
{
    slothjson::RRtcPadScreenInfos_t infos;
    slothjson::RScreens_t screens;
    slothjson::RModes_t modes;
    {
        Zq::RMutexLocker lock(other.m_lock);
        infos = other.m_screenInfos;
        screens = other.m_screens;
        modes = other.m_modes;
    }
    RRevisionMutexLocker lock(m_lock, m_revision);
    m_screenInfos = infos;
    m_screens = screens;
    m_modes = modes;
}

RScreenTable &RScreenTable::operator=(const RScreenTable &other)
{
    if (this == &other)
        return *this;
    slothjson::RRtcPadScreenInfos_t infos;
    slothjson::RScreens_t screens;
    slothjson::RModes_t modes;
    {
        Zq::RMutexLocker lock(other.m_lock);
        infos = other.m_screenInfos;
        screens = other.m_screens;
        modes = other.m_modes;
    }
    RRevisionMutexLocker lock(m_lock, m_revision);
    m_screenInfos = infos;
    m_screens = screens;
    m_modes = modes;
    return *this;
}

slothjson::RScreens_t RScreenTable::selectScreens() const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    return m_screens;
}

slothjson::RModes_t RScreenTable::selectModes() const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    return m_modes;
}

slothjson::RRtcPadScreenInfos_t RScreenTable::selectScreenInfos() const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    return m_screenInfos;
}

int RScreenTable::selectScreenCount() const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    return static_cast<int>(m_screenInfos.screens.size());
}

slothjson::RScreen_t RScreenTable::selectScreenById(int id) const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (const auto &s : m_screens.screens) {
        if (s.id == id)
            return s;
    }
    return slothjson::RScreen_t();
}

slothjson::RScreen_t RScreenTable::selectScreenByModeId(int modeId) const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (const auto &s : m_screens.screens) {
        if (s.options.modeid == modeId)
            return s;
    }
    return slothjson::RScreen_t();
}

slothjson::RMode_t RScreenTable::selectModeByModeId(int modeId) const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (const auto &m : m_modes.modes) {
        if (m.options.modeId == modeId)
            return m;
    }
    return slothjson::RMode_t();
}

void RScreenTable::readShownModes(std::list<int> &into) const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    auto next = into.begin();
    for (const auto &screen : m_screens.screens) {
        if (screen.options.is_hidden)
            continue;
        if (next != into.end())
            *next++ = screen.options.modeid;
        else
            into.push_back(screen.options.modeid);
    }
    into.erase(next, into.end());
}

slothjson::RMode_t RScreenTable::selectModeByPri(int pri) const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (const auto &m : m_modes.modes) {
        if (m.options.pri == pri)
            return m;
    }
    return slothjson::RMode_t();
}

slothjson::RViewOptions_t RScreenTable::selectViewByModeAndPri(int modeId, int pri) const
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (const auto &m : m_modes.modes) {
        if (m.options.modeId != modeId)
            continue;
        for (const auto &v : m.options.views) {
            if (v.pri == pri)
                return v;
        }
        break;
    }
    return slothjson::RViewOptions_t();
}

std::string RScreenTable::selectScreensStr() const
{
    const slothjson::RScreens_t screens = selectScreens();
    std::string text;
    if (!slothjson::dump_to_string(screens, text))
        return std::string();
    return text;
}

int RScreenTable::removeScreen(int modeId)
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (auto &s : m_screens.screens) {
        if (s.options.modeid == modeId) {
            s.options.is_hidden = true;
            s.options.is_init = false;
            return 0;
        }
    }
    return -1;
}

void RScreenTable::updateAllScreens(const slothjson::RScreens_t &screens)
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    m_screens = screens;
}

void RScreenTable::updateAllModes(const slothjson::RModes_t &modes)
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    m_modes = modes;
}

void RScreenTable::updateScreenInfos(const slothjson::RRtcPadScreenInfos_t &infos)
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    m_screenInfos = infos;
}

void RScreenTable::updateScreen(const slothjson::RScreen_t &screen)
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (auto &s : m_screens.screens) {
        if (s.id == screen.id) {
            s = screen;
            return;
        }
    }
    m_screens.screens.push_back(screen);
}

void RScreenTable::updateModeByPri(int pri, const slothjson::RMode_t &mode)
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (auto &m : m_modes.modes) {
        if (m.options.pri == pri) {
            m = mode;
            return;
        }
    }
    m_modes.modes.push_back(mode);
}

void RScreenTable::updateModeStyleByModeId(int modeId, Zq::eRtcLayoutStyle style)
{
    RRevisionMutexLocker lock(m_lock, m_revision);
    for (auto &m : m_modes.modes) {
        if (m.modeid == modeId) {
            m.options.style = style;
            return;
        }
    }
}

} // namespace Zq::RRtc
