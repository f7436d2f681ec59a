/*
 * Builds the box on the first show and reuses it afterwards; later calls only change the message
 * and bring the window to the front. The button handlers hide the box instead of deleting it, so
 * it normally lasts until the destructor deletes it. If something else destroys it earlier, the
 * QPointer turns null and the next show builds a new one.
 */
#include "programs/main/bridge/RMeetingCrashNotice.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/RConfirmBox.h"

RMeetingCrashNotice::RMeetingCrashNotice(std::function<void()> rejoin, QObject *parent)
    : QObject(parent)
    , m_rejoin(std::move(rejoin))
{}

// The box has no parent (a window of its own over whatever is in front).
RMeetingCrashNotice::~RMeetingCrashNotice()
{
    delete m_box.data();
}

void RMeetingCrashNotice::withdraw()
{
    if (m_box && m_box->isVisible()) {
        rtraceLog(2, "RMeetingCrashNotice: withdrawn");
        m_box->hide();
    }
}

RConfirmBox *RMeetingCrashNotice::box() const
{
    return m_box.data();
}

void RMeetingCrashNotice::show(const QString &meetNumber)
{
    rtraceLog(2, "RMeetingCrashNotice: meeting {0} ended unexpectedly", meetNumber.toStdString());
    // The handlers are connected only when the box is built, so repeated shows don't stack them
    // and one click rejoins once.
    if (!m_box) {
        m_box = new RConfirmBox();
        m_box->setObjectName(QStringLiteral("meetingCrashNotice"));
        m_box->setWindowFlags(m_box->windowFlags() | Qt::WindowStaysOnTopHint);
        m_box->setTitleText(tr("Meeting ended"));
        m_box->setOkButtonText(tr("Join again"));
        m_box->setCancleButtonText(tr("Close"));
        connect(m_box.data(), &RConfirmBox::okButtonClicked, this, [this] {
            // Hidden before the callback runs, so a notice shown from within the callback isn't
            // hidden again here.
            m_box->hide();
            rtraceLog(2, "RMeetingCrashNotice: the user joins again");
            if (m_rejoin)
                m_rejoin();
        });
        connect(m_box.data(), &RConfirmBox::cancleButtonClicked, m_box.data(), &QWidget::hide);
        connect(m_box.data(), &RConfirmBox::closeButtonClicked, m_box.data(), &QWidget::hide);
    }
    // The number is the one the user joined: shown as plain text.
    m_box->setMessageText(
        meetNumber.isEmpty()
            ? tr("The meeting ended unexpectedly. Join it again?")
            : tr("The meeting %1 ended unexpectedly. Join it again?").arg(meetNumber));
    m_box->show();
    m_box->raise();
    m_box->activateWindow();
}
