// The meeting window's part in the small video window's audience mode: the
// audience flag and the window's visibility follow the audience display, and
// the audience stream's frames reach the small window's frame input. The
// small window belongs to the video library, which this one does not link:
// it is reached through its meta-object and its frame-input face.
#include "meetingui/mainwindow/RMainWindow.h"
#include "render/RAbstractRenderCallback.h"

namespace Zq::RDaveVOView {

void RMainWindow::adoptSmallVideoFrameInput(QWidget *smallVideo)
{
    {
        Zq::RMutexLocker lock(m_smallVideoFramesLock);
        m_smallVideoFrames = dynamic_cast<Zq::RAbstractRenderCallback *>(smallVideo);
    }
    // The frame input must be forgotten before the window's destructor starts:
    // by the time destroyed() is sent its members (the channel's lock among
    // them) are gone, and a frame that came in between would reach them. The
    // small window says when it starts to go; destroyed() stays for a window
    // that does not.
    if (smallVideo->metaObject()->indexOfSignal("signal_frameInputClosing()") >= 0)
        connect(smallVideo, SIGNAL(signal_frameInputClosing()), this,
                SLOT(slot_smallVideoFrameInputClosing()), Qt::DirectConnection);
    connect(smallVideo, &QObject::destroyed, this, [this] { dropSmallVideoFrameInput(); });
}

void RMainWindow::dropSmallVideoFrameInput()
{
    Zq::RMutexLocker lock(m_smallVideoFramesLock);
    m_smallVideoFrames = nullptr;
}

void RMainWindow::slot_smallVideoFrameInputClosing()
{
    dropSmallVideoFrameInput();
}

void RMainWindow::handSmallVideoAudience(bool display)
{
    QWidget *smallVideo = m_pSmallVideoWidget;
    if (!smallVideo)
        return;
    QMetaObject::invokeMethod(smallVideo, "setIsAudience", Qt::DirectConnection,
                              Q_ARG(bool, m_bIsAudience));
    if (isMinimized())
        return;
    if (display) {
        smallVideo->show();
        if (!m_bIsAudience)
            resetSmallVideoWidgetPosEx();
    } else {
        QMetaObject::invokeMethod(smallVideo, "resetState", Qt::DirectConnection);
    }
}

void RMainWindow::audienceRenderFrame(const unsigned char *y, const unsigned char *u,
                                      const unsigned char *v, int width, int height)
{
    // Under the lock: the small window cannot start to go while a frame is on
    // its way to it (its own forwarding is as short).
    Zq::RMutexLocker lock(m_smallVideoFramesLock);
    if (m_smallVideoFrames)
        m_smallVideoFrames->renderFrame(y, u, v, width, height);
}

} // namespace Zq::RDaveVOView
