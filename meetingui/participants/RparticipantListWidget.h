#pragma once

#include "meetingui/participants/RParticipantRoles.h"
#include "meetingui/participants/RParticipantRowModel.h"
#include "rtcrecords/RCallBackRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <functional>
#include <list>
#include <vector>

#include "mivarexwindow_export.h"

class QListView;
class QTimer;

namespace Zq::RDaveVOView {

class RparticipantDelegate;

// What the list asks the meeting about: a user's own record (its co-host
// flag wins over the one a join carries) and the room's list of type 5,
// whose online users are pinned after the self and chair rows. Both answer
// nothing until the meeting sets them.
struct RParticipantListContext
{
    std::function<bool(int userId, rudvane::RUserInfo &info)> userInfo;
    std::function<std::list<rudvane::RUserInfo>()> userListType5;
};

// The participants of the meeting, one row per user in a fixed pinned order
// (self, chair, the type-5 list, focus, special terminals, then online
// before offline), shown or hidden by a filter type (0 all, 1 online, 2 hand
// raised) and a search text, with the current speaker's microphone
// animated. Rows are found by user id; the list never hands out a row that
// may have gone: the last pressed row is kept as its user's id. GUI thread
// only.
class MIVAREXWINDOW_EXPORT RparticipantListWidget : public QWidget
{
    Q_OBJECT
public:
    // How many animation ticks the speaker's microphone moves before it
    // rests (100 ms each).
    static constexpr int kAnimationTicks = 3000;

    explicit RparticipantListWidget(QWidget *parent = nullptr);
    ~RparticipantListWidget() override;

    void setContext(RParticipantListContext context) { m_context = std::move(context); }

    void setUserList(const std::list<rudvane::RUserInfo> &users, int selfId, int chairId,
                     int focusId);
    void addOrUpdateUser(const rudvane::RUserInfo &user, int selfId, int chairId, int focusId);
    bool removeUser(int userId);
    void setUserOffline(int userId);
    void setUserHandUp(int userId, bool up);
    void setUserAudioState(int userId, uint state);
    void setUserVideoState(int userId, uint state);
    void setUserTerminalType(int userId, const rudvane::RSameUserChangeInfo &info);
    void renameUser(int userId, int unused, const std::string &name);
    void setFocusUser(int userId, bool focus);
    void transferChair(int oldChairId, int newChairId);
    void setUserCoHost(unsigned long long userId, bool coHost);
    void setUserVideoPowerConfirm(unsigned long long userId, int videoPower);
    void setUserVideoControlState(int userId, int state);
    int userVideoControlState(int userId) const;
    void setUserVoiceLevel(int userId, int level);
    void putAllHandsDown();
    void setAllAudioState(bool muted);
    void applyForceMute(bool forced);
    void setSearchText(const QString &text);
    void setFilterType(int type);
    int filterType() const { return m_filterType; }
    QString searchText() const { return m_searchText; }
    void refreshHandUpFilter();
    void clearAll();
    void clearRows();

    // The user of the row whose button was pressed last, and its row now
    // (invalid when that row has gone).
    int lastClickedUserId() const { return m_lastClickedUserId; }
    QModelIndex lastClickedIndex() const;

    QModelIndex findIndexByUserId(int userId) const;
    // The rows as they stand, in their order (a burst of joins is laid out
    // first).
    RParticipantRowModel *model() const
    {
        const_cast<RparticipantListWidget *>(this)->flushRelayout();
        return m_model;
    }
    QListView *listView() const { return m_listView; }
    RparticipantDelegate *delegate() const { return m_delegate; }
    // The user ids of the rows from the top, and of the rows shown.
    QList<int> rowUserIds() const;
    QList<int> visibleUserIds() const;
    int speakerId() const { return m_speakerId; }
    bool animating() const;

    // Whether a row with this text, online and hand flags shows under the
    // filter type and search text: type 0 finds the text in any letter case,
    // types 1 and 2 only in the same case.
    static bool rowMatches(int filterType, const QString &search, const QString &text, bool online,
                           bool handUp);

Q_SIGNALS:
    // The row's user id travels with the button: the row item may move.
    void signal_attendeeButton(int userId, Zq::RDaveVOView::eAttendeeButton button);
    void signal_getConfState(bool &bMaster, bool &bHaveFouse, bool &bHaveShare, bool &bChairMode,
                             bool &bRollaCall);

public Q_SLOTS:
    void slot_currentModelIndex(Zq::RDaveVOView::eAttendeeButton button, QModelIndex index);
    void slot_wgthide();
    void slot_timeOut();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The row of the user in the model (the burst's rows put in first), or
    // -1.
    int rowOf(int userId) const;
    // Writes a value into the user's row, if he has one; whether he has.
    bool setValue(int userId, int role, const QVariant &value);
    static void fillRow(RParticipantRow &row, const rudvane::RUserInfo &user, int selfId,
                        int chairId, int focusId, int videoControl);
    void sortRows();
    void pinRows();
    void applyFilter();
    void applyHidden();
    void scheduleRelayout();
    void flushRelayout();
    // Puts the rows of the joins since the last look into the model.
    void flushNewRows();
    void repaint();
    void resetSpeakerRow(int userId);

    QListView *m_listView = nullptr;
    RParticipantRowModel *m_model = nullptr;
    RparticipantDelegate *m_delegate = nullptr;
    QTimer *m_timer = nullptr;
    RParticipantListContext m_context;
    int m_filterType = 1;
    QString m_searchText;
    int m_lastClickedUserId = 0;
    int m_speakerId = -1;
    int m_runCounter = 0;
    bool m_relayoutPending = false;
    QMap<int, int> m_videoControl;
    // The rows of new users not yet in the model, in their order, and each
    // one's place among them by id.
    std::vector<RParticipantRow> m_newRows;
    Zq::RIdRowTable m_newRowOf;
};

} // namespace Zq::RDaveVOView
