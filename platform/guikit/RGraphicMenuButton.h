#pragma once

#include <QWidget>

#include "bellquin_export.h"

class QLabel;

// A menu row button: a main text and a second, dimmer text beside it (a
// shortcut, a current value). The state (0 normal, 1 usable with both
// texts, 3 disabled look) reaches the style sheet as "CurStyle".
// signal_clicked reports a completed left click on an enabled button.
class BELLQUIN_EXPORT RGraphicMenuButton : public QWidget
{
    Q_OBJECT
public:
    explicit RGraphicMenuButton(QWidget *parent = nullptr);
    ~RGraphicMenuButton() override;

    void setText(const int state, const QString &text, const QString &secondText);
    QString text() const;
    QString secondText() const;
    int state() const { return m_state; }

Q_SIGNALS:
    void signal_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_text = nullptr;
    QLabel *m_second = nullptr;
    int m_state = 0;
    bool m_pressed = false;
};
