#pragma once

#include <QDialog>

#include "mivarexwindow_export.h"

// A small accept-or-reject dialog of the chat views.
class MIVAREXWINDOW_EXPORT GIRChatClearDlg : public QDialog
{
    Q_OBJECT
public:
    explicit GIRChatClearDlg(QWidget *parent = nullptr);
    ~GIRChatClearDlg() override;

Q_SIGNALS:
    void signal_applyShare();
    void signal_closeApplyShareDlg();

public Q_SLOTS:
    // Reports the acceptance once, then closes.
    void slot_accept();
    void slot_reject();
};
