#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Pelmark {

// A small frameless dialog asking for one text (the meeting password): a
// title, a close button, the field and an OK button.
class RInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RInputDialog(QWidget *parent = nullptr);

    // Typed characters are hidden (password echo).
    void setLineEditEchoMode();
    void setTitleText(const QString &text);
    void setPlaceholderText(const QString &text);
    void setokBtnText(const QString &text);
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
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace Pelmark
