#pragma once

#include <QWidget>

class QFrame;
class QPushButton;

namespace Pelmark {

class PelmarkTitleBarWidget;

// The list page's head while it shows its lists: the page's title bar and
// two tabs ("Meet List(n)", "I arranged(n)") with an underline under the
// chosen one. It remembers the tab chosen last, so that a refill of the
// lists or a return from a detail comes back to it.
class MeetListHead : public QWidget
{
    Q_OBJECT
public:
    explicit MeetListHead(QWidget *parent = nullptr);

    void hideTabs();
    void showTabs(bool enabled);
    void setTabTexts(const QString &first, const QString &second);
    void reselectTab();
    int currentTabFlag() const { return currentTab; }

    PelmarkTitleBarWidget *titleBar() const { return m_titleBar; }
    QPushButton *tabButton(int tab) const { return tab == 0 ? pushButton_22 : pushButton_4; }
    QFrame *underline(int tab) const { return tab == 0 ? line_2 : line_3; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_templeButtonClicked(int flag);

public Q_SLOTS:
    void slot_Button(int flag);

private Q_SLOTS:
    void setselected(bool bSelected);

private:
    PelmarkTitleBarWidget *m_titleBar = nullptr;
    QPushButton *pushButton_22 = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *pushButton_4 = nullptr;
    QPushButton *pushButton_3 = nullptr;
    QFrame *line_2 = nullptr;
    QFrame *line_3 = nullptr;
    QFrame *line = nullptr;
    int currentTab = 0;
};

} // namespace Pelmark
