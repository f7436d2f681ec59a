// The meeting window's speaker label: the small label over the video area
// that names who speaks. The window makes it on first use through the
// program's factory (the label is the video library's, which this library
// does not link), names the speaker, hides it where the layout already shows
// who speaks, and sets it back to "none" three seconds after each name. A
// drag of the label moves it within the video area.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "platform/corelib/RLog.h"

#include <QMetaObject>
#include <QTimer>

namespace Zq::RDaveVOView {

namespace {

constexpr int kVoiceNameMs = 3000;
constexpr int kSpeakerLayout = 104;

int scaledBy(double value, float ratio)
{
    return static_cast<int>(value * ratio);
}

} // namespace

void RMainWindow::setVoiceWidgetName(const QString &name)
{
    if (m_pVoiceWgt)
        QMetaObject::invokeMethod(m_pVoiceWgt, "setSpeakerName", Qt::DirectConnection,
                                  Q_ARG(QString, name));
}

void RMainWindow::setVoiceWgtSpeakerName(bool visible, std::string name)
{
    if (!m_pVoiceWgt) {
        if (!m_voiceWidgetFactory)
            return;
        m_pVoiceWgt = m_voiceWidgetFactory(this);
        if (!m_pVoiceWgt)
            return;
        m_pVoiceWgt->setFixedSize(scaledBy(240, m_fRadio), scaledBy(38, m_fRadio));
        m_voiceWgtPos = QPoint(width() - m_pVoiceWgt->width() - 12, scaledBy(100, m_fRadio));
        m_voiceWgtFullPos =
            QPoint(getScreenSize().width() - m_pVoiceWgt->width() - 12, scaledBy(100, m_fRadio));
        m_pVoiceWgt->move(m_voiceWgtPos);
        connect(m_pVoiceWgt, SIGNAL(signal_smallVideoWidgetMove(QPoint)), this,
                SLOT(slot_moveVoiceWidget(QPoint)));
    }
    if (!m_pVoiceWgtTimer) {
        m_pVoiceWgtTimer = new QTimer(this);
        m_pVoiceWgtTimer->setInterval(kVoiceNameMs);
        connect(m_pVoiceWgtTimer, &QTimer::timeout, this, &RMainWindow::onVoiceWgtTimerOut);
    }
    const QString text = QString::fromStdString(name);
    setVoiceWidgetName(text.isEmpty() ? QString() : geteElidedText(text, scaledBy(190, m_fRadio)));
    // Where the layout already shows who speaks, the label stays away: the
    // speaker layout, a share of ours or the projector's, and a layout that
    // keeps the participants without video.
    rudvane::LurmontConfigType mode = rudvane::LurmontConfigType(0);
    signal_getLayoutConfigType(mode);
    bool projector = false;
    signal_getIsProjector(projector);
    bool proScreen = false;
    signal_getIsProScreenUser(proScreen);
    bool filter = false;
    signal_getLayoutFilter(filter);
    if (!visible || proScreen || projector || int(mode) == kSpeakerLayout || !filter) {
        m_pVoiceWgt->hide();
    } else {
        m_pVoiceWgt->show();
        m_pVoiceWgtTimer->start();
    }
    m_pVoiceWgt->raise();
}

void RMainWindow::onVoiceWgtTimerOut()
{
    if (m_pVoiceWgtTimer)
        m_pVoiceWgtTimer->stop();
    if (m_pVoiceWgt && m_pVoiceWgt->isVisible())
        setVoiceWidgetName(QString());
}

void RMainWindow::setUserSpeakisVisible(bool visible)
{
    if (m_pVoiceWgt)
        m_pVoiceWgt->setVisible(visible);
}

void RMainWindow::slot_moveVoiceWidget(QPoint point)
{
    QWidget *voice = m_pVoiceWgt;
    if (!voice)
        return;
    point.setX(qBound(0, point.x(), width() - voice->width()));
    if (m_bFullScreen) {
        if (point.y() + voice->height() > height())
            point.setY(height() - voice->height());
        else if (point.y() < y())
            point.setY(y());
    } else {
        const int bottom = height() - controlBarHeight();
        const int top = (m_titleBar ? m_titleBar->height() : 0) +
                        (m_pMainTopBarWidget ? m_pMainTopBarWidget->height() : 0);
        if (point.y() + voice->height() > bottom)
            point.setY(bottom - voice->height());
        else if (point.y() < top)
            point.setY(top);
    }
    voice->move(point);
    (m_bFullScreen ? m_voiceWgtFullPos : m_voiceWgtPos) = point;
}

} // namespace Zq::RDaveVOView
