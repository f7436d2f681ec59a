/*
 * Keeps a list of the desktop's windows, filled on the worker's thread and read on the GUI thread,
 * and passes questions about one window straight to the window source. A listing replaces the
 * whole list under m_lock and then announces itself; the receiver fetches the result with
 * getWindowsList. Without a source the list stays empty and each question gets a fallback answer.
 */
#include "meetingui/sharing/RApplyShareAppWork.h"

#include "platform/corelib/RLog.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <algorithm>

namespace Zq::RDaveVOView {

RApplyShareAppWork::RApplyShareAppWork(Zq::IWindowSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source)
{}

RApplyShareAppWork::~RApplyShareAppWork() = default;

void RApplyShareAppWork::initRthumbnail()
{
    // The listing talks to the display outside the lock; only the exchange
    // of the finished list holds it.
    std::vector<Zq::RWindowEntry> windows;
    if (m_source)
        windows = m_source->list();
    {
        Zq::RMutexLocker guard(m_lock);
        m_windows = std::move(windows);
    }
    // Emitted with m_lock released, so a receiver that calls getWindowsList at once does not have
    // to wait for this method.
    Q_EMIT sig_getWindowsInfo();
    // Counted after the announcement, whose queued answers are then posted.
    ++m_listings;
}

std::vector<Zq::RWindowEntry> RApplyShareAppWork::getWindowsList()
{
    std::vector<Zq::RWindowEntry> windows;
    {
        // Only the copying holds the lock; the isAlive calls below, one for each window, then do
        // not hold up a listing on the worker's thread.
        Zq::RMutexLocker guard(m_lock);
        windows = m_windows;
    }
    if (!m_source)
        return {};
    windows.erase(
        std::remove_if(windows.begin(), windows.end(),
                       [this](const Zq::RWindowEntry &e) { return !m_source->isAlive(e.id); }),
        windows.end());
    Zq::RMutexLocker guard(m_lock);
    // Only windows still listed are kept: a newer listing made meanwhile wins.
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                   [&windows](const Zq::RWindowEntry &e) {
                                       return std::none_of(windows.begin(), windows.end(),
                                                           [&e](const Zq::RWindowEntry &k) {
                                                               return k.id == e.id;
                                                           });
                                   }),
                    m_windows.end());
    // This is the list as copied above, less the dead windows; a listing finished meanwhile is
    // announced by its own signal.
    return windows;
}

QImage RApplyShareAppWork::captureWindowThumbnail(quint64 window, QSize size)
{
    return m_source ? m_source->thumbnail(window, size) : QImage();
}

QPixmap RApplyShareAppWork::getWindowIcon(quint64 window)
{
    const QImage icon = m_source ? m_source->icon(window) : QImage();
    if (!icon.isNull())
        return QPixmap::fromImage(icon);
    return QApplication::style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(16, 16);
}

bool RApplyShareAppWork::isWindowMinimized(quint64 window)
{
    return m_source && m_source->isMinimized(window);
}

void RApplyShareAppWork::showWindowToFront(quint64 window)
{
    if (m_source && window != 0 && !m_source->bringToFront(window))
        rtraceLog(2, "RApplyShareAppWork::showWindowToFront window {0} is gone", window);
}

bool RApplyShareAppWork::describe(quint64 window, Zq::RWindowEntry &entry)
{
    return m_source && m_source->describe(window, entry);
}

} // namespace Zq::RDaveVOView
