#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace Pelmark {

// A clickable chip with an icon and a text: the "Clean" and "Add" of a
// chooser box. Every release on it is a click.
class ParticipantClickedWgt : public QWidget
{
    Q_OBJECT
public:
    explicit ParticipantClickedWgt(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    QLabel *iconLabel() const { return m_icon; }
    QLabel *textLabel() const { return m_text; }

Q_SIGNALS:
    void signal_clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QFrame *m_frame = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
};

} // namespace Pelmark
