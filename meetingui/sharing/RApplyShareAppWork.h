#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/system/IWindowSource.h"

#include <QObject>
#include <QPixmap>

#include <atomic>
#include <vector>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

// The chooser's window lister: enumerates the shareable application windows
// on the chooser's worker thread and serves the tiles their pictures, icons
// and states on the GUI thread. Reads the desktop only through the window
// source, which never moves a foreign window.
//
// Threads: initRthumbnail runs on the worker's thread; every other
// operation on the GUI thread. The window list is guarded by m_lock.
class MIVAREXWINDOW_EXPORT RApplyShareAppWork : public QObject
{
    Q_OBJECT
public:
    // `source` is not owned and outlives the worker.
    explicit RApplyShareAppWork(Zq::IWindowSource *source, QObject *parent = nullptr);
    ~RApplyShareAppWork() override;

    // A copy of the list, after the windows that are gone have been dropped.
    std::vector<Zq::RWindowEntry> getWindowsList() ZQ_EXCLUDES(m_lock);
    QImage captureWindowThumbnail(quint64 window, QSize size);
    // The window's icon, or the application's own when it has none.
    QPixmap getWindowIcon(quint64 window);
    bool isWindowMinimized(quint64 window);
    void showWindowToFront(quint64 window);
    // The window as it reports itself now; false when it is gone.
    bool describe(quint64 window, Zq::RWindowEntry &entry);
    // How many listings have been finished and announced.
    int listings() const { return m_listings.load(); }

public Q_SLOTS:
    void initRthumbnail() ZQ_EXCLUDES(m_lock);

Q_SIGNALS:
    void sig_getWindowsInfo();

private:
    Zq::IWindowSource *const m_source;
    Zq::RMutex m_lock;
    std::vector<Zq::RWindowEntry> m_windows ZQ_GUARDED_BY(m_lock);
    std::atomic<int> m_listings{0};
};

} // namespace Zq::RDaveVOView
