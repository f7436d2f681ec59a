/*
 * A dialog whose two slots both close it, the accepting one after emitting a signal first.
 */
#include "meetingui/chat/GIRChatClearDlg.h"

GIRChatClearDlg::GIRChatClearDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GIRChatClearDlg"));
}

GIRChatClearDlg::~GIRChatClearDlg() = default;

void GIRChatClearDlg::slot_accept()
{
    Q_EMIT signal_applyShare();
    close();
}

void GIRChatClearDlg::slot_reject()
{
    close();
}
