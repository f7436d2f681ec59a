#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include "bellquin_export.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// A frameless message dialog with a title strip and a close button, a message
// and an optional note, run with exec. It comes in two forms:
// - the question (five texts): 400 wide, a cancel and an ok button at the
//   right, every text plain;
// - the notice (four texts): 480 wide, one centred button; its note may hold
//   a link, which closes the dialog and, when it is an http or https
//   address, opens in the browser (any other link is logged and ignored).
// The close button ends it with 3; the other buttons (and the note's link)
// only close it, so exec gives 0 and a caller tells the buttons apart by
// their own clicked signals. Any mouse button drags it, except to within the
// drag distance of the screen's origin. It deletes itself when closed.
class BELLQUIN_EXPORT RMessageBox : public QDialog
{
    Q_OBJECT
public:
    // The question.
    RMessageBox(QWidget *parent, const QString &title, const QString &message, const QString &note,
                const QString &cancelText, const QString &okText);
    // The notice.
    RMessageBox(QWidget *parent, const QString &title, const QString &message, const QString &note,
                const QString &buttonText);
    ~RMessageBox() override;

    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_message; }
    QLabel *noteLabel() const { return m_note; }
    QToolButton *closeButton() const { return m_close; }
    // The left button; the notice's only one.
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *button() const { return m_cancel; }
    // Null in the notice.
    QPushButton *okButton() const { return m_ok; }

public Q_SLOTS:
    void on_close_button();
    void on_left_button();
    void on_right_button();

private Q_SLOTS:
    void closeWidget(QString strText);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Form;
    void build(const Form &form, const QString &title, const QString &message, const QString &note,
               const QString &cancelText, const QString &okText);

    QWidget *m_titleBar = nullptr;
    QWidget *m_bottom = nullptr;
    QHBoxLayout *m_titleLayout = nullptr;
    QVBoxLayout *m_bottomLayout = nullptr;
    QVBoxLayout *m_textLayout = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    QLabel *m_title = nullptr;
    QToolButton *m_close = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    float m_ratio = 1.0f;
};
