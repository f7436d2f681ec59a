#pragma once

#include <QDialog>

#include "bellquin_export.h"

class QLabel;
class QLineEdit;
class QPushButton;

// A small frameless dialog asking for one text (a meeting password, a new
// display name): a title, a tip, a close button, the field and an OK button.
class BELLQUIN_EXPORT RInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RInputDialog(QWidget *parent = nullptr);

    // Typed characters are hidden (password echo).
    void setLineEditEchoMode();
    void setTitleText(const QString &text);
    void setPlaceholderText(const QString &text);
    void setokBtnText(const QString &text);
    // A line above the field (hidden while empty).
    void setTipText(const QString &text);
    // Whether spaces may be typed (allowed by default).
    void setSpaceInputEnable(bool enable);
    // At most this many characters; 0 or less: no limit of its own.
    void setMaxInputChars(const int &count);
    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void okButtonClicked();
    void closeButtonClicked();

private:
    QLabel *m_title = nullptr;
    QLabel *m_tip = nullptr;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_close = nullptr;
};
