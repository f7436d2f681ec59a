#pragma once

#include "messages/RMemberListNew_t.h"
#include "messages/RParticipants_t.h"
#include "messages/RRosterGroups_t.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RRostersRestful_Response_t.h"
#include "messages/RRostersTreeData_t.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifndef QUENLOR_STD_STRING_METATYPE
#define QUENLOR_STD_STRING_METATYPE
Q_DECLARE_METATYPE(std::string)
#endif

class QLabel;
class RConfirmBox;
class RTipDialog;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// Keeps members whose name contains the filter text (plain text, any case),
// with every ancestor of a hit; without a filter everything shows.
class RMemberFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit RMemberFilterModel(QObject *parent = nullptr);
    void setMemberFilter(const QString &text);
    QString memberFilter() const { return m_text; }
    // Whether a member's name passes the present filter.
    bool nameMatches(const QString &name) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_text;
};

// One roster tree of the invitation window: address books, groups and members
// (or terminals) with check boxes. A tick on a group ticks its members (those
// the filter shows), a member ticked in one group is ticked in every group,
// groups show the partial state of their members, and at most 999 members are
// chosen; every change of the chosen set is reported once as participant
// JSON.
class ZorbaniLeftWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxMembers = 999;
    enum Kind { KindRoster = 0, KindGroup = 1, KindMember = 2 };

    explicit ZorbaniLeftWidget(QWidget *parent = nullptr);
    ~ZorbaniLeftWidget() override;

    QLineEdit *searchEdit() const { return m_search; }
    void setSearchPlaceholderText(const QString &text);
    void clearSearchText();
    QStandardItemModel *model() const { return m_model; }
    RMemberFilterModel *filterModel() const { return m_proxy; }
    QTreeView *treeView() const { return m_view; }

    // Whether a load has built this tree (the window reloads the address
    // book while it has not, and forgets it on a logout).
    bool isTreeModelSet() const { return m_bTreeModelSet; }
    void setTreeModelSet(bool set) { m_bTreeModelSet = set; }
    // The window's show flag: a change of it, or a show, marks the ticks to
    // be cleared before the pane shows next; a change folds the tree.
    void setShowState(bool flag);
    bool clearOnShow() const { return m_bClearOnShow; }
    void setClearOnShow(bool clear) { m_bClearOnShow = clear; }
    void resetTreeState();
    void clearTree();
    void clearTickedList();
    void setRosterErrorText(const std::string &reason);
    // Why the address book could not be read, in a tip in the middle of the
    // screen that stays until the user closes it.
    void showRosterErrorTip(const std::string &text);
    // The last such tip while it is open; null otherwise.
    RTipDialog *rosterErrorTip() const;
    QString loadErrorText() const;
    void saveInviteKey2ItemMap();

    // The address book, rebuilt only from data that differs from what it
    // holds; the current user and invisible members are left out.
    void initRostersTreeData(const slothjson::RRostersTreeData_t &data);
    void initRostersInfo(const slothjson::RRostersRestful_Response_t &books);
    void initStanderdInfo(const slothjson::RRostersMapData_t &terminals);
    // Adds the groups and members of a sub-group answer under their parents.
    void initAttendeeDate(const std::vector<slothjson::RRosterGroups_t> &groups);
    // A group's sub-groups and members are being read: a loading row shows
    // under the group until the answer. Returns the read's mark.
    quint64 beginSubGroupRead(int groupId);
    // The answer of the read `mark`: added unless the group was collapsed,
    // the tree reset or the group read again meanwhile.
    void takeSubGroupRead(int groupId, quint64 mark,
                          const std::vector<slothjson::RRosterGroups_t> &groups);
    bool subGroupReadPending() const { return !m_subGroupReads.empty(); }
    // Ticks exactly the given participants, all of them (the limit is for
    // the members a tick adds).
    void setschedulemeetingmembers(const slothjson::RParticipants_t &participants);
    void setschedulemeetingmembers_V4(const slothjson::RParticipants_t &participants);
    // The check states passed on down from item: its members (those the
    // filter shows, for a group) are chosen or not as item is ticked, in
    // every group they stand in, and the groups below item follow. Returns
    // those members. The limit is the caller's to keep.
    QList<int> UpdateChild(QStandardItem *item);
    // The rows above item take the states of what lies below them.
    void UpdateParent(QStandardItem *item);
    // Every row of that id and kind, depth first in row order.
    QList<QStandardItem *> findItemsByIdAndType(int id, int kind) const;
    // The chosen set, by member id.
    slothjson::RParticipants_t checkedMembers() const;
    Qt::CheckState stateOf(QStandardItem *item) const;
    QList<QStandardItem *> memberItems(int id) const { return m_members.values(id); }
    // The notice of the last refused tick; null before the first.
    RConfirmBox *limitNotice() const;

public Q_SLOTS:
    // The row factories: an address book at the top of the tree, and a group
    // (type 1) or member (type 2) under pParent, which learns that it has
    // sub-groups or members. Null without a parent.
    QStandardItem *createRosterItem(int32_t id, const std::string &name);
    QStandardItem *createSubItem(QStandardItem *pParent, int32_t rosterId, int type, int32_t id,
                                 const std::string &name);
    void slot_clear();
    void slot_deleUpdateItemCheckState(int memberid);
    // Typing only shows the search button (and an emptied line shows the
    // whole tree again); the button applies the filter.
    void slot_TextChanged(const QString &text);
    // Writes whether the row has members to the debug output.
    void slot_clicked(const QModelIndex &index);
    // Folds the row of index (of the view's model or of the tree's own).
    void slot_onCollapsedChanged(const QModelIndex &index);
    void slot_Search(const QString &text);

Q_SIGNALS:
    void signal_selectItem(const std::string &data);
    void signal_getdeleteParticipantlist(bool bLocalHandle);
    void signal_updateAndGetSub(const QString &rosterId, const QString &groupId);
    void signal_limitReached();

private Q_SLOTS:
    void slot_ItemCheckChanged(QStandardItem *item);
    void slot_onExpandedChanged(const QModelIndex &proxyIndex);
    void slot_collapsed(const QModelIndex &proxyIndex);

private:
    QStandardItem *newRosterRow(int32_t id, const std::string &name) const;
    void applyFilter(const QString &text);
    QStandardItem *findItemByIdAndType(int id, int kind) const;
    QStandardItem *findChild(QStandardItem *parent, int id, int kind) const;
    void updateGroupsAndMembers(QStandardItem *parent, int rosterId,
                                const slothjson::RRosterGroupsMembers_treeData_t &node, int mysuid);
    // The terminal groups under the given parent ids (under parent, or under
    // the book's groups of those ids when it is null), and the levels below.
    void updateStanderdGroupsAndMembers(int rosterId, QStandardItem *parent,
                                        const QStringList &parentIds,
                                        const slothjson::RTerminalTreeLevel_t &levels,
                                        QHash<int, QStandardItem *> &groups);
    void addGroups(QStandardItem *parent, int rosterId,
                   const slothjson::RRosterGroupsMembers_treeData_t &node, int mysuid);
    void addMember(QStandardItem *parent, int rosterId, const slothjson::RRosterMemberNew_t &member,
                   int mysuid);
    void collectMembers(QStandardItem *item, bool onlyShown, QList<int> &ids) const;
    void applyChecks(const QList<int> &ids, Qt::CheckState state);
    void refreshGroupStates(QStandardItem *item);
    Qt::CheckState stateFromChildren(const QStandardItem *item) const;
    void report();
    void showLimitTip();
    void endLoading(QStandardItem *group);

    QLineEdit *m_search = nullptr;
    QPushButton *m_searchButton = nullptr;
    QTreeView *m_view = nullptr;
    QLabel *m_error = nullptr;
    QStandardItemModel *m_model = nullptr;
    RMemberFilterModel *m_proxy = nullptr;
    bool m_updating = false;
    bool m_bTreeModelSet = false;
    bool m_bShowState = false;
    bool m_bClearOnShow = false;
    // Groups whose sub-groups are being read, each with its latest read's
    // mark; an answer that finds no mark (or another) is dropped.
    std::map<int, quint64> m_subGroupReads;
    quint64 m_subGroupMark = 0;
    QString m_errorReason;
    QPointer<RConfirmBox> m_limitNotice;
    QPointer<RTipDialog> m_rosterErrorTip;
    slothjson::RRostersTreeData_t m_treeData;
    slothjson::RRostersMapData_t m_terminals;
    // Member items by id (a member may sit in several groups).
    QMultiHash<int, QStandardItem *> m_members;
    // The chosen members in the order of choosing, and the names of those
    // chosen that no row lists.
    QList<int> m_ticked;
    QHash<int, QString> m_names;
    // The row copied for each new row (see createSubItem).
    std::unique_ptr<QStandardItem> m_rowPrototype;
    QList<int> m_saved;
    std::string m_lastReported;
};
