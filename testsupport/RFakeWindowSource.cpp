#include "testsupport/RFakeWindowSource.h"

#include <algorithm>

namespace Zq {

void RFakeWindowSource::setSupported(bool supported)
{
    Zq::RMutexLocker guard(m_lock);
    m_supported = supported;
}

void RFakeWindowSource::add(const Window &window)
{
    Zq::RMutexLocker guard(m_lock);
    m_windows.push_back(window);
}

void RFakeWindowSource::close(quint64 window)
{
    Zq::RMutexLocker guard(m_lock);
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                   [window](const Window &w) { return w.entry.id == window; }),
                    m_windows.end());
}

void RFakeWindowSource::setMinimized(quint64 window, bool minimized)
{
    Zq::RMutexLocker guard(m_lock);
    for (Window &w : m_windows)
        if (w.entry.id == window)
            w.entry.minimized = minimized;
}

void RFakeWindowSource::reuse(quint64 window, qint64 pid, const QString &appClass)
{
    Zq::RMutexLocker guard(m_lock);
    for (Window &w : m_windows)
        if (w.entry.id == window) {
            w.entry.pid = pid;
            w.entry.appClass = appClass;
        }
}

quint64 RFakeWindowSource::front() const
{
    Zq::RMutexLocker guard(m_lock);
    return m_front;
}

bool RFakeWindowSource::supported()
{
    Zq::RMutexLocker guard(m_lock);
    return m_supported;
}

std::vector<RWindowEntry> RFakeWindowSource::list()
{
    Zq::RMutexLocker guard(m_lock);
    std::vector<RWindowEntry> entries;
    if (!m_supported)
        return entries;
    for (const Window &w : m_windows)
        entries.push_back(w.entry);
    return entries;
}

bool RFakeWindowSource::isAlive(quint64 window)
{
    RWindowEntry entry;
    return describe(window, entry);
}

QImage RFakeWindowSource::thumbnail(quint64 window, QSize size)
{
    Zq::RMutexLocker guard(m_lock);
    for (const Window &w : m_windows)
        if (w.entry.id == window && !w.entry.minimized && !size.isEmpty()) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(w.colour);
            return image;
        }
    return QImage();
}

QImage RFakeWindowSource::icon(quint64 window)
{
    Zq::RMutexLocker guard(m_lock);
    for (const Window &w : m_windows)
        if (w.entry.id == window)
            return w.icon;
    return QImage();
}

bool RFakeWindowSource::isMinimized(quint64 window)
{
    RWindowEntry entry;
    return describe(window, entry) && entry.minimized;
}

bool RFakeWindowSource::bringToFront(quint64 window)
{
    Zq::RMutexLocker guard(m_lock);
    for (Window &w : m_windows)
        if (w.entry.id == window) {
            w.entry.minimized = false;
            m_front = window;
            return true;
        }
    return false;
}

bool RFakeWindowSource::describe(quint64 window, RWindowEntry &entry)
{
    Zq::RMutexLocker guard(m_lock);
    for (const Window &w : m_windows)
        if (w.entry.id == window) {
            entry = w.entry;
            return true;
        }
    return false;
}

} // namespace Zq
