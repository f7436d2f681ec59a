// The meeting window's audience waiting page: the participants' page an
// audience member sees while moving between the audience and the guest
// seats, kept in the window's page stack.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/participants/RAudientWait.h"

#include <QLabel>
#include <QStackedWidget>

namespace Zq::RDaveVOView {

void RMainWindow::setAudientWaitWidget(QWidget *)
{
    if (m_pAudientWait)
        return;
    m_pAudientWait = new RAudientWait(this, m_fRadio);
    m_mainStackedWidget->addWidget(m_pAudientWait);
}

RAudientWait *RMainWindow::audientWaitPage() const
{
    return m_pAudientWait;
}

void RMainWindow::setAudientWaitPageText(zqview::eAudientToGuestState state)
{
    if (m_pAudientWait)
        m_pAudientWait->setFixedSize(width(), height() - m_titleBar->height());
    QString text;
    switch (static_cast<int>(state)) {
    case 0:
        text = tr("Successful application, entering the guest seat");
        break;
    case 1:
        showShowTipWidget(tr("You are rejected").toStdString());
        return;
    case 2:
        text = tr("You have been promoted as a guest, switching");
        break;
    case 3:
        text = tr("You have been moved to audience, switching");
        break;
    default:
        return;
    }
    if (!m_pAudientWait)
        return;
    // The page brings itself up with its text; while another page of the
    // stack is current it only keeps the text, or it would be drawn over
    // that page.
    if (m_mainStackedWidget->currentWidget() == m_pAudientWait)
        m_pAudientWait->setTipText(text);
    else
        m_pAudientWait->tipLabel()->setText(text);
}

} // namespace Zq::RDaveVOView
