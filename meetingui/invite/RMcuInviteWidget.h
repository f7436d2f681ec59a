#pragma once

#include <QDialog>

#include "mivarexwindow_export.h"

class QLineEdit;
class QPushButton;

namespace Zq::RDaveVOView {

// The invitation of an MCU meeting: its number and password. The peer reads
// the two as "number#password@", so neither may hold "#" or "@"; the
// password is shown as dots and never logged. OK is enabled while the
// number, trimmed, is not empty; it closes the dialog and then reports
// signal_accept. Closing it otherwise reports nothing. GUI thread.
class MIVAREXWINDOW_EXPORT RMcuInviteWidget : public QDialog
{
    Q_OBJECT
public:
    explicit RMcuInviteWidget(QWidget *parent = nullptr);
    ~RMcuInviteWidget() override;

    // As typed (not trimmed).
    QString meetingId() const;
    QString password() const;
    // Empties both entries and disables OK.
    void clear();

    QLineEdit *meetingIdEdit() const { return m_id; }
    QLineEdit *passwordEdit() const { return m_password; }
    QPushButton *okButton() const { return m_ok; }

Q_SIGNALS:
    void signal_accept();

private:
    void updateOk();

    QLineEdit *m_id = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace Zq::RDaveVOView
