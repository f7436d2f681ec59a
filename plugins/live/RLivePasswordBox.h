#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Lives {

// Asks the password of a protected live; stays open on a wrong one, with
// its hint shown, until the owner closes it.
class RLivePasswordBox : public QDialog
{
    Q_OBJECT
public:
    explicit RLivePasswordBox(QWidget *parent = nullptr);

    void setHintVisible(bool visible);
    void reset();
    void clearInput();

    QLineEdit *input() const { return m_input; }
    QLabel *hint() const { return m_hint; }
    QPushButton *okButton() const { return m_ok; }

Q_SIGNALS:
    void signal_password(const QString &strPassword);

private:
    QLineEdit *m_input = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace Lives
