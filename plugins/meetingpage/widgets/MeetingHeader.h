#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace Pelmark {

// Title-bar button codes the pages pass on as a plain int.
enum eButtonFlags {
    eButtonSetting = 1,
    eButtonMin = 2,
    eButtonClose = 4,
};

// The header of a meeting page: its title on the left and the window's
// minimise and close buttons on the right.
class MeetingHeader : public QWidget
{
    Q_OBJECT
public:
    explicit MeetingHeader(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setRatio(float ratio);

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);

private:
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace Pelmark
