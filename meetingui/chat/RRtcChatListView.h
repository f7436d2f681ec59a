#pragma once

#include "platform/guikit/RRowStoreModel.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QWidget>

#include <string>
#include <vector>

#include "mivarexwindow_export.h"

class QLabel;
class QListView;

// A meeting member as the chat window lists it.
struct RChatUserInfo
{
    int userId = 0;
    std::string name;
    bool isHandup = false;
    bool isOnLine = false;
    bool isProScreen = false;
    int audioState = 0;
    int videoState = 0;
    int userType = 0;
    int eGroupType = 0;
};

enum RChatMemberRole {
    MemberIdRole = Qt::UserRole,
    MemberSuidRole = Qt::UserRole + 1,
    MemberOnlineRole = Qt::UserRole + 2,
    MemberUnreadRole = Qt::UserRole + 3,
};

// The values of one member row, each read under its role.
struct RChatMemberRow
{
    QString name;
    int id = 0;
    int suid = 0;
    bool online = false;
    int unread = 0;
};

// The member rows, found by MemberSuidRole; every change is told with the
// roles it touched. GUI thread only.
class MIVAREXWINDOW_EXPORT RChatMemberModel
    : public Zq::RRowStoreModel<RChatMemberRow, &RChatMemberRow::suid>
{
public:
    explicit RChatMemberModel(QObject *parent = nullptr);
    ~RChatMemberModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Every role a row holds, in one piece.
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;

    // The rows online first, each group in its order (what a stable
    // descending sort by the online mark gives).
    void sortOnlineFirst();
};

// The hidden template every member row is painted through.
class MIVAREXWINDOW_EXPORT RRtcChatItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RRtcChatItemWidget(QWidget *parent = nullptr);
    ~RRtcChatItemWidget() override;

    void setItemData(const QString &name, int unread, bool online, bool selectable);
    void setHeadState(int state);
    void setHighlighted(bool highlighted);

    QLabel *headLabel() const { return m_head; }
    QLabel *nameLabel() const { return m_name; }
    QWidget *background() const { return m_background; }

private:
    QWidget *m_background = nullptr;
    QLabel *m_head = nullptr;
    QLabel *m_name = nullptr;
    float m_ratio = 1.0f;
};

// Paints a member row: head state from online and unread, highlighted
// while selected or under the mouse.
class MIVAREXWINDOW_EXPORT RRtcChatDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RRtcChatDelegate(QAbstractItemModel *model, QObject *parent = nullptr);
    ~RRtcChatDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // A row as high as its name's line with the row's margins: the styled
    // size hint alone is one bare line, which cut the names and let the
    // rows run into each other where no skin sheet sizes them.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    RRtcChatItemWidget *templateWidget() const { return m_item; }

private:
    QAbstractItemModel *m_model = nullptr;
    RRtcChatItemWidget *m_item = nullptr;
};

// The chat window's member list: one row per member, online members first.
// The rows of new members wait, in the order they came, until the next turn
// of the event loop or the next look at the rows, and go into the model in
// one insertion: a large room's joins come in bursts, and an insertion a
// member (the view's and the index's work on each) was most of their cost.
class MIVAREXWINDOW_EXPORT RRtcChatListView : public QWidget
{
    Q_OBJECT
public:
    explicit RRtcChatListView(QWidget *parent = nullptr);
    ~RRtcChatListView() override;

    void setMembers(const QList<RChatUserInfo> &members);
    void addOrUpdateMember(const RChatUserInfo &member);
    bool removeMemberRow(int id);
    void setMemberHidden(int id, bool hidden);
    void setMemberOnline(int id, bool online);
    void updateMemberName(int id, const QString &name);
    // Case-insensitive: the same match the window uses for rows it adds.
    void filterMembers(const QString &text);
    void clearMembers();
    QModelIndex indexBySuid(int id) const;
    QModelIndex indexById(int id) const;
    // The rows as they stand (the new members' rows put in first).
    RChatMemberModel *model() const;
    void setCurrentIndex(const QModelIndex &index);
    QListView *listView() const { return m_list; }
    bool isMemberHidden(int id) const;

Q_SIGNALS:
    void signal_currentRowChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    int rowOf(int role, int id) const;
    static RChatMemberRow newRow(const RChatUserInfo &member);
    // The rows are kept online first, each group in the order its members
    // came (what a stable descending sort by the online mark gives): a new
    // member's row is placed there, and only a change of the mark sorts.
    void sort();
    int onlineRowCount() const;
    // Puts the waiting rows of new members into the model: the online ones
    // after the last online row, the others after every row, each in the
    // order they came (where one at a time would have placed them).
    void flushNewRows();

    QListView *m_list = nullptr;
    RChatMemberModel *m_model = nullptr;
    RRtcChatDelegate *m_delegate = nullptr;
    // The rows of new members not in the model yet, in their order, and
    // each one's place among them by id; a flush is posted while any wait.
    std::vector<RChatMemberRow> m_newRows;
    Zq::RIdRowTable m_newRowOf;
};
