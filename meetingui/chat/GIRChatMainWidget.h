#pragma once

#include "meetingui/chat/RRtcChatListView.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>

#include "mivarexwindow_export.h"

class GIRChatListWidget;
class GIRChatTextEdit;
class GIRHeadPortraitLabel;
class GIRLineEdit;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStackedLayout;
class RConfirmBox;
class RTipDialog;
class RTipTitleBar;

// The in-meeting chat window: the group conversation and one private
// conversation per member talked with, unread marks on the member rows and
// on "All participants", a 288-character input sent by the Send button or by
// Enter / Ctrl+Enter (kept in "config/zqapp.ini" "/chat/entersend").
class MIVAREXWINDOW_EXPORT GIRChatMainWidget : public QDialog
{
    Q_OBJECT
public:
    explicit GIRChatMainWidget(QWidget *parent = nullptr);
    ~GIRChatMainWidget() override;

    // False: the message was dropped (empty, or its sender is not listed).
    bool receiveMessage(int userId, const QString &text, bool isGroup);
    int currentChatId() const { return m_current; }
    void resetChat(bool keepGroupMark);
    void clearAllChats();
    void hidePopups();
    void clearCache();
    void setLocalUser(int userId, const QString &name);
    void setMemberList(const QList<RChatUserInfo> &members);
    void addMember(const RChatUserInfo &member);
    void renameMember(int userId, const std::string &name);
    void setMemberOffline(int userId);
    bool removeMember(int userId);
    void focusInput();
    // The program's logo on the title bar: iconPath is below the program
    // folder (the meeting's custom title icon); its rule is appended to the
    // dialog's sheet, 14 x 15 pixels at ratio 1.0, 21 to 22 square otherwise.
    void setTitleLogo(const QString &iconPath);

    // For the window's own checks.
    RRtcChatListView *memberList() const { return m_members; }
    GIRChatTextEdit *input() const { return m_input; }
    GIRChatListWidget *pageOf(int conversation) const { return m_pages.value(conversation); }
    GIRChatListWidget *shownPage() const;
    GIRHeadPortraitLabel *allPeopleLabel() const { return m_allPeople; }
    QFrame *allPeopleFrame() const { return m_allPeopleFrame; }
    QLabel *counterLabel() const { return m_counter; }
    QLabel *conversationLabel() const { return m_nickName; }
    GIRLineEdit *searchEdit() const { return m_search; }
    QPushButton *sendButton() const { return m_send; }
    QPushButton *clearButton() const { return m_clear; }
    QMenu *sendKeyMenu() const { return m_menu; }
    RConfirmBox *confirmBox() const { return m_confirm; }
    // The meeting window the chat's boxes open over.
    void setMeetingWindow(QWidget *window) { m_meetingWindow = window; }
    RTipDialog *tipDialog() const { return m_tip; }
    bool enterSends() const { return m_enterSends; }
    static QString settingsFile();

Q_SIGNALS:
    void signal_sendMsg(int to_Suid, int type, QString &strMsg);
    void signal_itemChanged(int itemSuid);
    void signal_appendExcludedWin(WId winid, bool bShow);

public Q_SLOTS:
    void slot_textChanged(const QString &text);
    void slot_sendClicked();
    void slot_clearContent();
    void slot_sendItemShotcut(bool isclicked = false);
    void slot_sendItemCShotcut(bool isclicked = false);
    void slot_clear();
    void slot_notclear();
    void slot_editTextChanged();
    void slot_onItemClicked(const QModelIndex &current, const QModelIndex &previous);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    bool addMsgs(int userId, const QString &text, bool isGroup);
    void switchToGroupChat();
    void setOfflineState(int state);
    void escapeAndSend(int conversation, int type, const QString &text);
    void showTip(const QString &text);
    static bool readEnterSend();
    static void writeEnterSend(bool enterSends);
    QString elideName(const QString &text, int width) const;
    void setMaxLength(int n);
    void retranslate();
    GIRChatListWidget *newPage();

    RTipTitleBar *m_title = nullptr;
    GIRLineEdit *m_search = nullptr;
    QFrame *m_allPeopleFrame = nullptr;
    GIRHeadPortraitLabel *m_allPeople = nullptr;
    QLabel *m_allPeopleName = nullptr;
    RRtcChatListView *m_members = nullptr;
    QLabel *m_nickName = nullptr;
    QPushButton *m_clear = nullptr;
    QWidget *m_chatMain = nullptr;
    GIRChatTextEdit *m_input = nullptr;
    QLabel *m_counter = nullptr;
    QPushButton *m_send = nullptr;
    QPushButton *m_sendMenuButton = nullptr;

    QMenu *m_menu = nullptr;
    QAction *m_enterAction = nullptr;
    QAction *m_ctrlEnterAction = nullptr;
    QStackedLayout *m_stack = nullptr;
    QMap<int, GIRChatListWidget *> m_pages;
    bool m_groupPending = false;
    bool m_enterSends = false;
    int m_current = 0;
    int m_localId = -1;
    QString m_localName;
    RConfirmBox *m_confirm = nullptr;
    QPointer<QWidget> m_meetingWindow;
    RTipDialog *m_tip = nullptr;
    float m_ratio = 1.0f;
    int m_selected = 0;
    int m_limit = 288;
};
