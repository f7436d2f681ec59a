#pragma once

#include <QWidget>

class QPushButton;

namespace Pelmark {

class PelmarkTitleBarWidget;

// The bar above a meeting's detail and its editor: the page's title bar and
// return, share, edit and delete. It decides nothing: each action is one
// value on signal_pageButton (0 return, 1 share, 2 edit, 3 delete).
class MeetingPageHead : public QWidget
{
    Q_OBJECT
public:
    enum Action { Return = 0, Share = 1, Edit = 2, Delete = 3 };

    explicit MeetingPageHead(QWidget *parent = nullptr);

    void setButtonsEnabled(bool enabled);
    void setActionButtonsVisible(bool visible);
    void setOwnerButtonsVisible(bool visible);
    void retranslate();

    PelmarkTitleBarWidget *titleBar() const { return widget; }
    // The text button of an action (the icon button when `icon`).
    QPushButton *actionButton(int action, bool icon = false) const;

Q_SIGNALS:
    void signal_pageButton(int bt);
    void signal_titleBarButtonClicked(int flag);

private Q_SLOTS:
    void slot_pageButton(int bt);

private:
    PelmarkTitleBarWidget *widget = nullptr;
    QPushButton *returnbuttonIcon = nullptr, *returnbutton = nullptr;
    QPushButton *sharebuttonIcon = nullptr, *sharebutton = nullptr;
    QPushButton *editbuttonIcon = nullptr, *editbutton = nullptr;
    QPushButton *deletebuttonIcon = nullptr, *deletebutton = nullptr;
};

} // namespace Pelmark
