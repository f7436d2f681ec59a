#pragma once

#include <QDialog>
#include <QString>

#include "bellquin_export.h"

class QLabel;
class QPushButton;

// A small note: an icon by its level (0 information, 1 success, 2 warning)
// beside a message shown as plain text, and an OK button that closes it.
class BELLQUIN_EXPORT RTipDialog : public QDialog
{
    Q_OBJECT
public:
    RTipDialog(QWidget *parent, int type);
    ~RTipDialog() override;

    void setLevel(const int &level);
    void setTipMessage(const QString &text);
    // The closing button's text ("OK" unless set).
    void setButtonText(const QString &text);
    QString buttonText() const;

    int level() const;
    QString tipMessage() const;

private:
    const float m_ratio;
    int m_level = 0;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_ok = nullptr;
};
