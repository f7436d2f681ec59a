#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/system/IWindowSource.h"

#include <QColor>

#include <map>

namespace Zq {

// A desktop held in memory, for the tests of what shows windows: windows
// are added, minimised and closed by the test, pictures are plain colours.
class RFakeWindowSource : public IWindowSource
{
public:
    struct Window
    {
        RWindowEntry entry;
        QColor colour;
        QImage icon;
    };

    void setSupported(bool supported) ZQ_EXCLUDES(m_lock);
    void add(const Window &window) ZQ_EXCLUDES(m_lock);
    void close(quint64 window) ZQ_EXCLUDES(m_lock);
    void setMinimized(quint64 window, bool minimized) ZQ_EXCLUDES(m_lock);
    // The id handed to another program's window.
    void reuse(quint64 window, qint64 pid, const QString &appClass) ZQ_EXCLUDES(m_lock);
    quint64 front() const ZQ_EXCLUDES(m_lock);

    bool supported() override ZQ_EXCLUDES(m_lock);
    std::vector<RWindowEntry> list() override ZQ_EXCLUDES(m_lock);
    bool isAlive(quint64 window) override ZQ_EXCLUDES(m_lock);
    QImage thumbnail(quint64 window, QSize size) override ZQ_EXCLUDES(m_lock);
    QImage icon(quint64 window) override ZQ_EXCLUDES(m_lock);
    bool isMinimized(quint64 window) override ZQ_EXCLUDES(m_lock);
    bool bringToFront(quint64 window) override ZQ_EXCLUDES(m_lock);
    bool describe(quint64 window, RWindowEntry &entry) override ZQ_EXCLUDES(m_lock);

private:
    mutable Zq::RMutex m_lock;
    bool m_supported ZQ_GUARDED_BY(m_lock) = true;
    // In stacking order, bottom first.
    std::vector<Window> m_windows ZQ_GUARDED_BY(m_lock);
    quint64 m_front ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace Zq
