#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace Lives {

// The live list's own frameless message dialog: a title with a close
// button, a message, an optional note that may hold a link, and one centred
// button. Run modal with exec(); it deletes itself when closed. exec()
// answers 3 for the close button and 0 (rejected) for the button or the
// note's link, which opens in the browser first.
class RMessageBox : public QDialog
{
    Q_OBJECT
public:
    RMessageBox(QWidget *parent, const QString &title, const QString &text, const QString &note,
                const QString &buttonText);
    ~RMessageBox() override;

    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_message; }
    QLabel *noteLabel() const { return m_note; }
    QToolButton *closeButton() const { return m_close; }
    QPushButton *button() const { return m_button; }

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
    const QString m_titleText;
    const QString m_text;
    const QString m_noteText;
    const QString m_buttonText;
    float m_ratio = 1.0f;
    bool m_dragging = false;
    QPoint m_offset;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_note = nullptr;
    QToolButton *m_close = nullptr;
    QPushButton *m_button = nullptr;
};

} // namespace Lives
