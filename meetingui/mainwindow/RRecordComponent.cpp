#include "meetingui/mainwindow/RRecordComponent.h"

#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipLiveDialog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"
#include "rtcrecords/RResult.h"

#include <QApplication>
#include <QEvent>
#include <QSettings>
#include <QStyle>
#include <QTextCodec>

namespace Zq::RDaveVOView {

namespace {

RReflectBase *createRecordComponent()
{
    return static_cast<RIRecordView *>(new RRecordComponent);
}

const Reflector g_reflector("RRecordComponent", &createRecordComponent);

constexpr Qt::WindowFlags kDialogFlags =
    Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::Tool;

} // namespace

RRecordComponent::RRecordComponent(QObject *parent)
    : IComponent(parent)
{
    m_scale = Wendrill::displayRadio();
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini"));
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    m_buttonSetting = settings.value(QStringLiteral("/TestControlBtn/BtnRecord"), 0).toInt();
    m_countTimer.setInterval(1000);
    connect(&m_countTimer, &QTimer::timeout, this, &RRecordComponent::slot_OnTimeNumRunning);
    // One restartable hide timer: a tip shown again is not hidden early by
    // the previous showing's.
    m_tipTimer.setSingleShot(true);
    m_tipTimer.setInterval(3000);
    connect(&m_tipTimer, &QTimer::timeout, this, &RRecordComponent::slot_onHideTipWidget);
}

RRecordComponent::~RRecordComponent()
{
    m_countTimer.stop();
    m_tipTimer.stop();
    delete m_tip;
    delete m_notice;
}

QWidget *RRecordComponent::getHomePageButton(QWidget *parent)
{
    if (!m_button) {
        m_button = new RGraphicButton(parent);
        m_button->setObjectName(QStringLiteral("btnRecord"));
        m_button->setAccessibleName(QStringLiteral("m_btnRecord"));
        m_button->setProperty("CurStyle", 0);
        m_button->setAttribute(Qt::WA_StyledBackground);
        m_button->setStyle(QApplication::style());
        m_button->setStretchList({33, 20});
        m_button->setOrientation(Qt::Vertical);
        m_button->setLayoutMargins(
            QMargins(0, static_cast<int>(4 * m_scale), 0, static_cast<int>(4 * m_scale)));
        m_button->setTextAndAutoResize(tr("Cloud Record"));
        connect(m_button, &RGraphicButton::signal_clicked, this,
                &RRecordComponent::slot_recordClicked);
        // The window shows every tool-bar button when it leaves the
        // audience page: a button the settings leave out stays hidden.
        m_button->installEventFilter(this);
        if (m_buttonSetting == 0)
            m_button->hide();
    }
    m_button->setFixedWidth(static_cast<int>(80 * m_scale));
    return m_button;
}

bool RRecordComponent::eventFilter(QObject *watched, QEvent *event)
{
    // The event's type is asked first: while the button is being destroyed
    // its child-removed events still come here, and reading the guarded
    // pointer then would cast an object that is no button any longer.
    if (event->type() == QEvent::Show && m_buttonSetting == 0 && watched == m_button)
        m_button->hide();
    return IComponent::eventFilter(watched, event);
}

void RRecordComponent::setRecordState(bool recording, bool)
{
    // The room confirms the state again with every roster and record
    // answer: a restyle of the button (its sheet matched again for it and
    // its parts) and a new text for each was the roster's costliest step,
    // for a look that had not changed.
    if (!m_button || m_button->property("CurStyle").toInt() == (recording ? 1 : 0))
        return;
    m_button->setProperty("CurStyle", recording ? 1 : 0);
    m_button->setStyle(QApplication::style());
    m_button->setTextAndAutoResize(recording ? tr("Stop Record") : tr("Cloud Record"));
}

void RRecordComponent::setRecordButtonVisible(bool visible)
{
    if (!m_button)
        return;
    m_button->setVisible(visible && m_buttonSetting != 0);
    if (m_tip && m_tip->isVisible())
        m_tip->hide();
}

void RRecordComponent::hideRecordMenus()
{
    if (m_tip && m_tip->isVisible())
        m_tip->hide();
    if (m_notice && m_notice->isVisible())
        m_notice->hide();
}

void RRecordComponent::onRecordResult(rudvane::RResult result)
{
    if (!result.bSuccess && !result.strErrorReason.empty())
        showTip(QString::fromStdString(result.strErrorReason));
}

void RRecordComponent::slot_recordClicked()
{
    if (m_reconnecting && m_reconnecting())
        return;
    signal_recordClicked();
}

void RRecordComponent::centre(QWidget *dialog) const
{
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("RMainWindow")) {
            const QPoint at = widget->mapToGlobal(QPoint(0, 0));
            dialog->move(at.x() + (widget->width() - dialog->width()) / 2,
                         at.y() + (widget->height() - dialog->height()) / 2);
            return;
        }
}

void RRecordComponent::showTip(const QString &text)
{
    if (m_tip && !m_tip->isVisible()) {
        signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_tip->winId()), false);
        delete m_tip;
        m_tip = nullptr;
    }
    if (!m_tip) {
        m_tip = new RTipDialog(nullptr, 0);
        m_tip->setLevel(3);
        m_tip->setWindowFlags(kDialogFlags);
    }
    m_tip->setTipMessage(text);
    centre(m_tip);
    m_tip->show();
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_tip->winId()), true);
    m_tipTimer.start();
}

void RRecordComponent::slot_onHideTipWidget()
{
    // The notice's countdown runs on: it has a timer of its own.
    if (m_tip && m_tip->isVisible())
        m_tip->hide();
}

void RRecordComponent::setNoticeButtonText()
{
    m_noticeButtonText = tr("Got it") + tr("( %1s)").arg(m_countdown);
    if (m_notice)
        m_notice->setBtnText(m_noticeButtonText);
}

void RRecordComponent::showRecordingNotice()
{
    if (m_notice && !m_notice->isVisible()) {
        signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_notice->winId()), false);
        delete m_notice;
        m_notice = nullptr;
    }
    if (!m_notice) {
        m_notice = new RTipLiveDialog(nullptr);
        m_notice->setWindowFlags(kDialogFlags);
        m_notice->setModal(true);
        connect(m_notice, &RTipLiveDialog::signal_close, this,
                &RRecordComponent::slot_onTipLiveDialogClose);
    }
    m_countdown = 3;
    m_notice->setTipMessage(tr("The host has started recording the meeting. If you remain in the "
                               "meeting, you agree to the recording"));
    setNoticeButtonText();
    centre(m_notice);
    m_notice->show();
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_notice->winId()), true);
    m_countTimer.start();
}

void RRecordComponent::slot_onTipLiveDialogClose()
{
    m_countTimer.stop();
}

void RRecordComponent::slot_OnTimeNumRunning()
{
    if (m_notice)
        setNoticeButtonText();
    if (m_countdown == 0) {
        m_countTimer.stop();
        if (m_notice)
            m_notice->closeWidget();
    }
    --m_countdown;
}

} // namespace Zq::RDaveVOView
