#pragma once

#include "messages/RRazUvodaItemState_t.h"
#include "rtcrecords/RLayoutRecords.h"

#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QWidget>

#include <list>
#include <vector>

#include "mivarexwindow_export.h"

class GIRLineEdit;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;

namespace rudvane {
struct RUserInfo;
}

// The look of one tile of the member page: a member (head icon, name,
// terminal) or a fixed source (icon, name).
class MIVAREXWINDOW_EXPORT DisplayMemberItem : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayMemberItem(QWidget *parent = nullptr);
    ~DisplayMemberItem() override;

    void setPageIndex(int index);
    void setMemberName(const QString &name);
    void setTerminalState(int userType);
    void setStandIcon(int kind);
    void setStandName(const QString &name);
    void setHoverState(int state);
    // The member's camera mark: shown for a member with several cameras,
    // who can then be shown by one of them.
    void setCameraIconShown(bool shown);
    // Where the camera mark is on the tile, laid out as last filled; empty
    // while it is hidden.
    QRect cameraIconRect();
    int hoverState() const { return m_hover; }
    QString memberName() const;
    QString terminalText() const;
    QString standName() const;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    float m_scale = 1.0f;
    int m_hover = 0;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_terminal = nullptr;
    QLabel *m_camIcon = nullptr;
    QLabel *m_standIcon = nullptr;
    QLabel *m_standName = nullptr;
    QLabel *m_shareName = nullptr;
    QLabel *m_shareTerminal = nullptr;
};

// Paints every tile with one hidden tile widget: fills it from the row,
// grabs it and draws the picture; no widget per row.
class MIVAREXWINDOW_EXPORT DisplaymemberItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DisplaymemberItemDelegate(QStandardItemModel *model, QObject *parent);
    ~DisplaymemberItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The tile's size (what the skin's item rule would give).
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    DisplayMemberItem *tile() const { return m_tile; }
    // Where the row's camera mark is inside its tile; empty when the row
    // shows none.
    QRect cameraIconRect(const QModelIndex &index) const;

private:
    void fillTile(QStandardItem *item, int hover) const;

    QStandardItemModel *m_model = nullptr;
    DisplayMemberItem *m_tile = nullptr;
};

// The page "Select display member": the fixed sources (automatic, polling,
// speaker, shared content, as configured) and the online members by user
// id, searchable; a choice is reported as signal_selectItem. GUI thread.
class MIVAREXWINDOW_EXPORT LayoutDisplayMember : public QWidget
{
    Q_OBJECT
public:
    // Row data.
    enum Role {
        RoleUserId = Qt::UserRole,
        RoleKind = Qt::UserRole + 1,
        RoleOnline,
        RoleUserType,
        RoleVideoCount,
        RoleProScreen,
        // The member's videos: a list of maps {"id", "name", "open"}, kept
        // as data so that no name can break it.
        RoleVideos
    };
    enum Kind {
        KindAuto = 0,
        KindPolling = 1,
        KindPollList = 2,
        KindShare = 3,
        KindMember = 4,
        KindSpeaker = 6
    };

    explicit LayoutDisplayMember(QWidget *parent = nullptr);
    ~LayoutDisplayMember() override;

    void setMemberList(const std::list<rudvane::RUserInfo> &members,
                       const std::vector<rudvane::RPollInfo> &polls = {});
    void updateMember(const rudvane::RUserInfo &member);
    void removeMember(int userId);
    void renameMember(int userId, const std::string &name);
    void setShareState(bool active, const QString &name);
    int defaultType() const;
    // The cell type of the first configured fixed entry (3, 6 or 1).
    static int configuredDefaultType();
    void clearSearchText();

    // The configured fixed entries ("/Layout/itemDefaultText"), written back
    // when absent.
    static QStringList itemDefaultTexts();

    QStandardItemModel *model() const { return m_model; }
    QListView *listView() const { return m_list; }
    GIRLineEdit *searchEdit() const { return m_search; }
    DisplaymemberItemDelegate *delegate() const { return m_delegate; }

Q_SIGNALS:
    void signal_returnButtonClick();
    void signal_selectItem(int suid, int videoId, QString nickname, int rectType,
                           int contentType = 0);
    // A member's camera mark was clicked: the member as a terminal record
    // with every camera of the roster (none has a priority there, so each
    // counts as one that can be chosen).
    void signal_selectMemberCameras(const slothjson::RRazUvodaItemState_t &member);

public Q_SLOTS:
    void slot_WgtMinClose(int flag);
    void slot_lineeditsearchTextchanged(const QString &text);
    void slot_onItemSelectChanged(const QItemSelection &selected, const QItemSelection &deselected);

    // The terminal record a member's row stands for.
    static slothjson::RRazUvodaItemState_t memberRecord(const QStandardItem *item);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onCameraIcon(const QPoint &viewportPos, QModelIndex *index) const;
    QPersistentModelIndex m_cameraPress;
    void fillMemberItem(QStandardItem *item, const rudvane::RUserInfo &member) const;
    void addFixedItems();
    QStandardItem *fixedItem(int kind) const;
    int rowOf(int role, int value) const;
    void removeRow(int row);
    bool matches(const QString &name) const;
    void applySearch(int row);

    float m_scale = 1.0f;
    DisplaymemberItemDelegate *m_delegate = nullptr;
    QStandardItemModel *m_model = nullptr;
    bool m_shareActive = false;
    bool m_removing = false;
    QString m_shareName;
    QListView *m_list = nullptr;
    GIRLineEdit *m_search = nullptr;
    QPushButton *m_return = nullptr;
};
