// Renaming from the context menu: a prompt for the new display name, asked
// in place (no nested event loop); its confirmation asks the presenters to
// rename the participant the menu was opened for.
#include "meetingui/mainwindow/RMainWindow.h"
#include "qtcore/helpers/UiHelpers.h"

namespace Zq::RDaveVOView {

void RMainWindow::openRenameDialog()
{
    if (!m_pRenameDialog) {
        m_pRenameDialog = new RInputDialog(this);
        m_pRenameDialog->setWindowFlags(m_pRenameDialog->windowFlags() | Qt::Tool);
        m_pRenameDialog->setTitleText(tr("Rename"));
        m_pRenameDialog->setTipText(tr("Please enter a new display name here:"));
        m_pRenameDialog->setPlaceholderText(tr("Please enter a nickname"));
        m_pRenameDialog->setSpaceInputEnable(true);
        m_pRenameDialog->setokBtnText(tr("Confirm"));
        m_pRenameDialog->setMaxInputChars(30);
        connect(m_pRenameDialog, &RInputDialog::okButtonClicked, this,
                &RMainWindow::slot_onRenameAccept);
    }
    Wendrill::moveWidgetCenter(m_pRenameDialog, this);
    m_pRenameDialog->show();
    m_pRenameDialog->raise();
    m_pRenameDialog->activateWindow();
    appendExcludedWin(m_pRenameDialog->winId(), true);
}

void RMainWindow::slot_onRenameAccept()
{
    if (!m_pRenameDialog)
        return;
    const QString name = m_pRenameDialog->text().trimmed();
    // Nothing typed: the prompt stays for a name.
    if (name.isEmpty())
        return;
    if (m_pContextMenu)
        m_pContextMenu->close();
    appendExcludedWin(m_pRenameDialog->winId(), false);
    signal_renameUser(name.toStdString(), m_renameUserId);
}

} // namespace Zq::RDaveVOView
