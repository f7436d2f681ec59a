#pragma once

#include <QWidget>

class QLabel;

namespace Pelmark {

// The "advanced option" toggle of the meeting options: a text and an icon.
// Each release reports the state the next view should take (true first:
// open), and flips the icon's "CurStyle" between 1 (open) and 0 (closed).
class scheduleMeetingClickedWgt : public QWidget
{
    Q_OBJECT
public:
    explicit scheduleMeetingClickedWgt(QWidget *parent = nullptr);

    // The label is made exactly as wide as the text at 14 scaled pixels.
    void setText(const QString &text);
    QLabel *textLabel() const { return m_text; }
    QLabel *iconLabel() const { return m_icon; }

Q_SIGNALS:
    void signal_clicked(bool m_pexpand);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showIconState(int style);

    QLabel *m_text = nullptr;
    QLabel *m_icon = nullptr;
    bool m_expand = true;
    float m_ratio = 1.0f;
};

} // namespace Pelmark
