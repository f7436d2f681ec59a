// The meeting window's part in the audience page: the video library's
// audience view, found by name so that this library does not link it, fed
// with the audience stream's frames and told the stream's name. Without the
// view (a build or a test without the video library) the page keeps an
// empty widget and frames are dropped.
#include "meetingui/mainwindow/RMainWindow.h"
#include "platform/corelib/RLog.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "render/RAbstractRenderCallback.h"

namespace Zq::RDaveVOView {

QWidget *RMainWindow::createAudienceRenderWidget()
{
    RReflectBase *object = RReflectFactory::getInstance().getObject("RAudienceRenderWidget");
    auto *widget = dynamic_cast<QWidget *>(object);
    if (!widget) {
        rtraceLog(3, "RMainWindow: no \"RAudienceRenderWidget\"; the audience page stays empty");
        delete object;
        return new QWidget;
    }
    // Set before any frame can arrive: the presenters reach the window only
    // once it is built.
    {
        Zq::RMutexLocker lock(m_audienceFramesLock);
        m_audienceSink = dynamic_cast<Zq::RAbstractRenderCallback *>(object);
        m_hasAudienceView = m_audienceSink != nullptr;
    }
    connect(widget, SIGNAL(signal_sizeChanged(int, int)), this,
            SLOT(slot_audienceSizeChanged(int, int)));
    return widget;
}

void RMainWindow::renderFrame(const unsigned char *y, const unsigned char *u,
                              const unsigned char *v, int width, int height)
{
    // Under the lock: the view cannot start to go while a frame is on its
    // way to it.
    Zq::RMutexLocker lock(m_audienceFramesLock);
    if (m_audienceSink)
        m_audienceSink->renderFrame(y, u, v, width, height);
}

void RMainWindow::dropAudienceFrameInput()
{
    Zq::RMutexLocker lock(m_audienceFramesLock);
    m_audienceSink = nullptr;
}

RRect RMainWindow::getAudienceRenderRect()
{
    if (!m_pAudienceRenderWidget)
        return RRect();
    const QRect r = m_pAudienceRenderWidget->geometry();
    return RRect(r.x(), r.y(), r.width(), r.height());
}

void RMainWindow::setAudienceDisplay(const std::string &stream, bool visible)
{
    // The small window takes the audience flag and shows or drops its stream
    // whether or not the audience view exists yet.
    handSmallVideoAudience(visible);
    if (!m_hasAudienceView)
        return;
    updateCasStreamState(stream);
    QMetaObject::invokeMethod(m_pAudienceRenderWidget, "updateCasStreamNameVisible",
                              Qt::DirectConnection, Q_ARG(bool, visible));
    QMetaObject::invokeMethod(m_pAudienceRenderWidget, "updateIncomingRenderRect",
                              Qt::DirectConnection);
}

void RMainWindow::updateCasStreamState(const std::string &stream)
{
    if (!m_hasAudienceView)
        return;
    QMetaObject::invokeMethod(m_pAudienceRenderWidget, "updateCasStreamState", Qt::DirectConnection,
                              Q_ARG(std::string, stream));
}

void RMainWindow::clearAudienceRenderWidget()
{
    if (m_hasAudienceView)
        QMetaObject::invokeMethod(m_pAudienceRenderWidget, "clear", Qt::DirectConnection);
}

void RMainWindow::slot_audienceSizeChanged(int width, int height)
{
    emit m_screenSignals.signal_sizeChanged(width, height);
}

void RMainWindow::slot_audienceSizeChanged2(int width, int height, int pri, bool)
{
    signal_audienceSizeChanged(width, height, pri);
}

} // namespace Zq::RDaveVOView
