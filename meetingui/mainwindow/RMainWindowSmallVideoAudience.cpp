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
    m_smallVideoFrames.store(dynamic_cast<Zq::RAbstractRenderCallback *>(smallVideo));
    // The window is a child of this one and goes with it; should it go
    // earlier, frames stop reaching it first.
    connect(smallVideo, &QObject::destroyed, this, [this] { m_smallVideoFrames.store(nullptr); });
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
    if (Zq::RAbstractRenderCallback *frames = m_smallVideoFrames.load())
        frames->renderFrame(y, u, v, width, height);
}

} // namespace Zq::RDaveVOView
