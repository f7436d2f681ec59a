#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;

namespace Pelmark {

class PelmarkTitleBarWidget;

// Title-bar button codes the pages pass on as a plain int.
enum eButtonFlags {
    eButtonSetting = 1,
    eButtonMin = 2,
    eButtonClose = 4,
};

// The header of a meeting page: the window's title bar on top, whose minimise
// and close buttons only report their clicks (the page relays them to the page
// host), the page's title under it and a thin line at the bottom.
class MeetingHeader : public QWidget
{
    Q_OBJECT
public:
    explicit MeetingHeader(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // The line under the title (the schedule form makes it transparent).
    void setBottomLineStyleSheet(const QString &styleSheet);
    void setRatio(float ratio);
    PelmarkTitleBarWidget *titleBar() const { return m_titleBar; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);

private:
    PelmarkTitleBarWidget *m_titleBar = nullptr;
    QHBoxLayout *m_titleRow = nullptr;
    QLabel *m_title = nullptr;
    QFrame *m_bottomLine = nullptr;
};

} // namespace Pelmark
