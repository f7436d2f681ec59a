#include "plugins/invitation/ZorbaniLeftWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RAvatar.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipDialog.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

// The roles of every row: its id (address book, group or member), its kind,
// whether rows of groups or of members were added under it, and the address
// book it belongs to (an address book's own id).
constexpr int kIdRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kHasSubGroupsRole = Qt::UserRole + 2;
constexpr int kRosterRole = Qt::UserRole + 3;
constexpr int kHasMembersRole = Qt::UserRole + 4;
// Whether a row's sub-groups have been read (absent: not yet).
constexpr int kLoadedRole = Qt::UserRole + 5;
// The kind of the row that says a group's sub-groups are being read.
constexpr int kKindLoading = 3;

// The rows' pictures, drawn as a row is painted rather than stored in each
// of a big book's rows: a company or department icon, and for a person a
// round head picture with the name's first character.
class RowPictures : public QStyledItemDelegate
{
public:
    RowPictures(float ratio, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_side(int(20 * ratio))
    {
        const QSize size(m_side, m_side);
        const RSkinIcon::Colours grey{QColor(0x63, 0x65, 0x6A), {}, {}, {}};
        m_book = RSkinIcon::icon(QStringLiteral("addressbook-company"), size, grey);
        m_group = RSkinIcon::icon(QStringLiteral("addressbook-department"), size, grey);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(m_side, m_side);
        switch (index.data(kKindRole).toInt()) {
        case ZorbaniLeftWidget::KindRoster:
            option->icon = m_book;
            break;
        case ZorbaniLeftWidget::KindGroup:
            option->icon = m_group;
            break;
        default:
            option->icon = head(index.data(Qt::DisplayRole).toString());
            break;
        }
    }

private:
    QIcon head(const QString &name) const
    {
        const QString initial = avatarInitial(name);
        auto known = m_heads.constFind(initial);
        if (known != m_heads.constEnd())
            return known.value();
        QIcon icon;
        for (qreal dpr : {1.0, 2.0})
            icon.addPixmap(avatarPixmap(name, m_side, QColor(0x25, 0x76, 0xFF), dpr));
        m_heads.insert(initial, icon);
        return icon;
    }

    int m_side;
    QIcon m_book;
    QIcon m_group;
    mutable QHash<QString, QIcon> m_heads; // by initial; painted on the GUI thread only
};

} // namespace

RMemberFilterModel::RMemberFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
}

void RMemberFilterModel::setMemberFilter(const QString &text)
{
    m_text = text.trimmed();
    invalidateFilter();
}

bool RMemberFilterModel::nameMatches(const QString &name) const
{
    return m_text.isEmpty() || name.contains(m_text, Qt::CaseInsensitive);
}

bool RMemberFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_text.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // Members are matched by their names; a group shows when a member below
    // it does (the recursive filtering of the base). A group with nothing
    // below it yet (its members not read) is matched by its own name, so
    // that the search still leads to it.
    const int kind = index.data(kKindRole).toInt();
    if (kind == ZorbaniLeftWidget::KindMember ||
        (kind == ZorbaniLeftWidget::KindGroup && !sourceModel()->hasChildren(index)))
        return nameMatches(index.data(Qt::DisplayRole).toString());
    return false;
}

ZorbaniLeftWidget::ZorbaniLeftWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZorbaniLeftWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchLineEdit"));
    m_search->setClearButtonEnabled(true);
    m_searchButton = new QPushButton(tr("Search"), this);
    m_searchButton->setObjectName(QStringLiteral("btnSearch"));
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_searchButton);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("treeView"));
    m_view->setHeaderHidden(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setUniformRowHeights(true);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Found by name by tests and assistive tools.
    m_search->setAccessibleName(QStringLiteral("searchEdit"));
    m_view->setAccessibleName(QStringLiteral("treeView"));
    const float ratio = Lomadex::displayRadio();
    m_view->setIconSize(QSize(20, 20) * ratio);
    m_view->setItemDelegate(new RowPictures(ratio, m_view));
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("labelLoadError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addLayout(searchRow);
    layout->addWidget(m_error);
    layout->addWidget(m_view, 1);

    m_model = new QStandardItemModel(this);
    m_proxy = new RMemberFilterModel(this);
    m_proxy->setSourceModel(m_model);
    // The view shows the filtered model from the start, whatever loads first.
    m_view->setModel(m_proxy);
    connect(m_model, &QStandardItemModel::itemChanged, this,
            &ZorbaniLeftWidget::slot_ItemCheckChanged);
    connect(m_view, &QTreeView::expanded, this, &ZorbaniLeftWidget::slot_onExpandedChanged);
    connect(m_view, &QTreeView::collapsed, this, &ZorbaniLeftWidget::slot_collapsed);
    connect(m_searchButton, &QPushButton::clicked, this, [this] { slot_Search(m_search->text()); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { slot_Search(m_search->text()); });
    connect(m_search, &QLineEdit::textChanged, this, &ZorbaniLeftWidget::slot_TextChanged);
    m_searchButton->hide();
}

ZorbaniLeftWidget::~ZorbaniLeftWidget()
{
    // The tip has no parent (it is centred on the screen, not the pane).
    delete m_rosterErrorTip.data();
}

void ZorbaniLeftWidget::setSearchPlaceholderText(const QString &text)
{
    m_search->setPlaceholderText(text);
}

void ZorbaniLeftWidget::clearSearchText()
{
    m_search->clear();
    m_proxy->setMemberFilter(QString());
}

void ZorbaniLeftWidget::setShowState(bool flag)
{
    m_bClearOnShow = flag != m_bShowState || flag;
    if (flag != m_bShowState)
        m_view->expandToDepth(0);
    m_bShowState = flag;
}

void ZorbaniLeftWidget::resetTreeState()
{
    clearTree();
    m_bTreeModelSet = false;
    clearSearchText();
}

void ZorbaniLeftWidget::clearTree()
{
    // Reads under way answer for rows that are gone.
    m_subGroupReads.clear();
    m_updating = true;
    if (m_model->rowCount() > 0)
        m_model->removeRows(0, m_model->rowCount());
    m_model->clear();
    m_updating = false;
    m_members.clear();
    m_ticked.clear();
    m_names.clear();
    m_saved.clear();
    m_lastReported.clear();
    m_errorReason.clear();
    m_error->hide();
    const int mysuid = m_treeData.mysuid;
    m_treeData = slothjson::RRostersTreeData_t();
    m_treeData.mysuid = mysuid;
    m_terminals = slothjson::RRostersMapData_t();
}

void ZorbaniLeftWidget::clearTickedList()
{
    m_ticked.clear();
}

void ZorbaniLeftWidget::showRosterErrorTip(const std::string &text)
{
    // The reason stays until the user closes it; a later one replaces it.
    if (m_rosterErrorTip)
        m_rosterErrorTip->deleteLater();
    m_rosterErrorTip = new RTipDialog(nullptr, 0);
    m_rosterErrorTip->setAttribute(Qt::WA_DeleteOnClose);
    m_rosterErrorTip->setLevel(3);
    // The business's texts are UTF-8 whatever the locale.
    m_rosterErrorTip->setTipMessage(QString::fromStdString(text));
    m_rosterErrorTip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowMinimizeButtonHint | Qt::Tool);
    m_rosterErrorTip->adjustSize();
    if (QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        m_rosterErrorTip->move(area.x() + area.width() / 2 - m_rosterErrorTip->width() / 2,
                               area.y() + area.height() / 2 - m_rosterErrorTip->height() / 2);
    }
    m_rosterErrorTip->show();
}

RTipDialog *ZorbaniLeftWidget::rosterErrorTip() const
{
    return m_rosterErrorTip.data();
}

void ZorbaniLeftWidget::setRosterErrorText(const std::string &reason)
{
    m_errorReason = QString::fromStdString(reason);
}

QString ZorbaniLeftWidget::loadErrorText() const
{
    return m_error->isVisibleTo(const_cast<ZorbaniLeftWidget *>(this)) ? m_error->text()
                                                                       : QString();
}

void ZorbaniLeftWidget::saveInviteKey2ItemMap()
{
    m_saved = m_ticked;
}

QStandardItem *ZorbaniLeftWidget::newRosterRow(int32_t id, const std::string &name) const
{
    auto *book = new QStandardItem(QString::fromStdString(name));
    book->setData(id, kIdRole);
    book->setData(int(KindRoster), kKindRole);
    book->setData(0, kHasSubGroupsRole);
    book->setData(id, kRosterRole);
    book->setData(0, kHasMembersRole);
    book->setCheckable(true);
    book->setCheckState(Qt::Unchecked);
    book->setEditable(false);
    return book;
}

QStandardItem *ZorbaniLeftWidget::createRosterItem(int32_t id, const std::string &name)
{
    QStandardItem *book = newRosterRow(id, name);
    m_model->appendRow(book);
    return book;
}

QStandardItem *ZorbaniLeftWidget::createSubItem(QStandardItem *pParent, int32_t rosterId, int type,
                                                int32_t id, const std::string &name)
{
    if (!pParent)
        return nullptr;
    // Set once: each change of a row in the model is a change the view and
    // the filter hear of.
    const int flag = type == KindMember ? kHasMembersRole : kHasSubGroupsRole;
    if (pParent->data(flag).toInt() != 1)
        pParent->setData(1, flag);
    // Every row of a kind and book carries the same roles but its id and
    // text: a copy of one prepared row sets them in one allocation instead of
    // growing each row's role list six times (50,000 rows in a big book).
    if (!m_rowPrototype || m_rowPrototype->data(kKindRole).toInt() != type ||
        m_rowPrototype->data(kRosterRole).toInt() != rosterId) {
        m_rowPrototype = std::make_unique<QStandardItem>();
        m_rowPrototype->setData(0, kIdRole);
        m_rowPrototype->setData(type, kKindRole);
        m_rowPrototype->setData(0, kHasSubGroupsRole);
        m_rowPrototype->setData(rosterId, kRosterRole);
        m_rowPrototype->setData(0, kHasMembersRole);
        m_rowPrototype->setCheckable(true);
        m_rowPrototype->setCheckState(Qt::Unchecked);
        m_rowPrototype->setEditable(false);
        m_rowPrototype->setText(QString());
    }
    QStandardItem *item = m_rowPrototype->clone();
    item->setData(id, kIdRole);
    item->setText(QString::fromStdString(name));
    pParent->appendRow(item);
    if (type == KindMember)
        m_members.insert(id, item); // its name is the row's text
    return item;
}

QStandardItem *ZorbaniLeftWidget::findChild(QStandardItem *parent, int id, int kind) const
{
    const int rows = parent ? parent->rowCount() : m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem *child = parent ? parent->child(row) : m_model->item(row);
        if (child && child->data(kIdRole).toInt() == id && child->data(kKindRole).toInt() == kind)
            return child;
    }
    return nullptr;
}

QList<QStandardItem *> ZorbaniLeftWidget::findItemsByIdAndType(int id, int kind) const
{
    QList<QStandardItem *> items;
    if (m_model->rowCount() == 0)
        return items;
    const QModelIndexList hits = m_model->match(m_model->index(0, 0), kIdRole, id, -1,
                                                Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &hit : hits)
        if (hit.data(kKindRole).toInt() == kind)
            items.append(m_model->itemFromIndex(hit));
    return items;
}

QStandardItem *ZorbaniLeftWidget::findItemByIdAndType(int id, int kind) const
{
    if (m_model->rowCount() == 0)
        return nullptr;
    const QModelIndexList hits = m_model->match(m_model->index(0, 0), kIdRole, id, -1,
                                                Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &hit : hits)
        if (hit.data(kKindRole).toInt() == kind)
            return m_model->itemFromIndex(hit);
    return nullptr;
}

void ZorbaniLeftWidget::addMember(QStandardItem *parent, int rosterId,
                                  const slothjson::RRosterMemberNew_t &member, int mysuid)
{
    // Hidden members and the user's own entry are never offered; a member
    // is listed once per group (by parent and id).
    if (member.options.invisible != 0 || member.id <= 0 || member.id == mysuid)
        return;
    // Looked up through the member index: a scan of the group's rows per
    // member made big groups quadratic.
    for (auto it = m_members.constFind(member.id); it != m_members.cend() && it.key() == member.id;
         ++it)
        if (it.value()->parent() == parent)
            return;
    createSubItem(parent, rosterId, KindMember, member.id, member.options.name);
}

void ZorbaniLeftWidget::updateGroupsAndMembers(
    QStandardItem *parent, int rosterId, const slothjson::RRosterGroupsMembers_treeData_t &node,
    int mysuid)
{
    // A group lists its members first, then its sub-groups.
    for (const auto &member : node.members.member_list)
        addMember(parent, rosterId, member, mysuid);
    addGroups(parent, rosterId, node, mysuid);
}

void ZorbaniLeftWidget::addGroups(QStandardItem *parent, int rosterId,
                                  const slothjson::RRosterGroupsMembers_treeData_t &node,
                                  int mysuid)
{
    if (!node.groups.group_list.empty())
        parent->setData(true, kLoadedRole);
    for (const auto &group : node.groups.group_list) {
        QStandardItem *item = findChild(parent, group.id, KindGroup);
        if (!item)
            item = createSubItem(parent, rosterId, KindGroup, group.id, group.name);
        auto child = node.child.find(std::to_string(group.id));
        if (child != node.child.end())
            updateGroupsAndMembers(item, rosterId, child->second, mysuid);
    }
}

void ZorbaniLeftWidget::initRostersTreeData(const slothjson::RRostersTreeData_t &data)
{
    if (m_model->rowCount() > 0 && data == m_treeData) {
        Q_EMIT signal_getdeleteParticipantlist(true);
        return;
    }
    // The reason the business gave for an empty download outlives the
    // rebuild it explains.
    const QString reason = m_errorReason;
    clearTree();
    m_errorReason = reason;
    m_treeData = data;
    rtraceLog(2, "ZorbaniLeftWidget::initRostersTreeData: rosters {0}", data.rosters.list.size());
    if (data.rosters.list.empty()) {
        if (!m_errorReason.isEmpty()) {
            m_error->setText(m_errorReason);
            m_error->show();
            showRosterErrorTip(m_errorReason.toStdString());
        }
        m_bTreeModelSet = true;
        Q_EMIT signal_getdeleteParticipantlist(false);
        return;
    }
    m_updating = true;
    // Each book is filled before it enters the model: one insertion per book
    // for the model, the filter and the view instead of one per row.
    QList<QStandardItem *> books;
    QHash<int, QStandardItem *> bookById;
    for (const auto &roster : data.rosters.list) {
        QStandardItem *book = bookById.value(roster.id);
        if (!book) {
            book = newRosterRow(roster.id, roster.name);
            bookById.insert(roster.id, book);
            books.append(book);
        }
        auto node = data.datas.find(std::to_string(roster.id));
        if (node == data.datas.end())
            continue;
        // The book's own node lists its first-level groups; their members
        // and sub-groups hang in its child nodes.
        updateGroupsAndMembers(book, roster.id, node->second, data.mysuid);
    }
    for (QStandardItem *book : books)
        m_model->appendRow(book);
    m_updating = false;
    m_view->expandToDepth(0);
    m_bTreeModelSet = true;
    Q_EMIT signal_getdeleteParticipantlist(false);
}

void ZorbaniLeftWidget::initRostersInfo(const slothjson::RRostersRestful_Response_t &books)
{
    clearTree();
    if (books.addrbooks.empty())
        return;
    m_updating = true;
    for (const auto &book : books.addrbooks) {
        QStandardItem *item = findChild(nullptr, book.id, KindRoster);
        if (!item)
            item = createRosterItem(book.id, book.name);
        item->setEnabled(false);
    }
    m_updating = false;
    m_view->expandToDepth(0);
    Q_EMIT signal_getdeleteParticipantlist(false);
}

void ZorbaniLeftWidget::initStanderdInfo(const slothjson::RRostersMapData_t &terminals)
{
    if (m_model->rowCount() > 0 && terminals == m_terminals) {
        Q_EMIT signal_getdeleteParticipantlist(true);
        return;
    }
    const QString reason = m_errorReason;
    clearTree();
    m_terminals = terminals;
    if (terminals.rosters.list.empty() && !reason.isEmpty())
        showRosterErrorTip(reason.toStdString());
    m_updating = true;
    for (const auto &roster : terminals.rosters.list) {
        QStandardItem *book = findChild(nullptr, roster.id, KindRoster);
        if (!book)
            book = createRosterItem(roster.id, roster.name);
        auto level = terminals.datas.find(std::to_string(roster.id));
        if (level == terminals.datas.end())
            continue;
        book->setData(1, kHasSubGroupsRole);
        QHash<int, QStandardItem *> groups;
        updateStanderdGroupsAndMembers(roster.id, book, {QStringLiteral("0")}, level->second,
                                       groups);
        // Groups whose parent group the book does not hold would hang
        // nowhere: they stand at the book's top level instead of vanishing.
        std::set<std::string> groupKeys;
        for (const auto &parentLevel : level->second.map)
            for (const auto &entry : parentLevel.second.map)
                groupKeys.insert(std::to_string(entry.second.group.id));
        QStringList orphans;
        for (const auto &parentLevel : level->second.map)
            if (parentLevel.first != "0" && !groupKeys.count(parentLevel.first))
                orphans.append(QString::fromStdString(parentLevel.first));
        for (const QString &key : orphans)
            updateStanderdGroupsAndMembers(roster.id, book, {key}, level->second, groups);
    }
    m_updating = false;
    m_view->expandToDepth(0);
    m_bTreeModelSet = true;
    Q_EMIT signal_getdeleteParticipantlist(false);
}

void ZorbaniLeftWidget::updateStanderdGroupsAndMembers(
    int rosterId, QStandardItem *parent, const QStringList &parentIds,
    const slothjson::RTerminalTreeLevel_t &levels, QHash<int, QStandardItem *> &groups)
{
    // Level by level: the groups under each parent id, then the groups under
    // those. A given parent takes the first ids; later levels hang under the
    // book's own groups of those ids.
    for (const QString &key : parentIds) {
        const auto level = levels.map.find(key.toStdString());
        if (level == levels.map.end())
            continue;
        QStandardItem *under = parent ? parent : groups.value(key.toInt());
        if (!under)
            continue;
        QStringList next;
        for (const auto &entry : level->second.map) {
            const auto &node = entry.second;
            QStandardItem *group = under;
            if (node.group.id > 0) {
                // A group stands once in its book: a second place for it (or
                // one under itself) would walk the same levels again.
                if (groups.contains(node.group.id))
                    continue;
                group = createSubItem(under, rosterId, KindGroup, node.group.id, node.group.name);
                groups.insert(node.group.id, group);
                next.append(QString::number(node.group.id));
            }
            for (const auto &member : node.members) {
                const auto &options = member.second;
                if (options.invisible > 0 || options.id <= 0 ||
                    findChild(group, options.id, KindMember))
                    continue;
                createSubItem(group, rosterId, KindMember, options.id, options.name);
            }
        }
        updateStanderdGroupsAndMembers(rosterId, nullptr, next, levels, groups);
    }
}

void ZorbaniLeftWidget::initAttendeeDate(const std::vector<slothjson::RRosterGroups_t> &groups)
{
    if (groups.empty())
        return;
    m_updating = true;
    for (const auto &entry : groups) {
        QStandardItem *book = findChild(nullptr, entry.rosterInfo.id, KindRoster);
        if (!book)
            book = createRosterItem(entry.rosterInfo.id, entry.rosterInfo.name);
        book->setEnabled(true);
        for (const auto &record : entry.subGroups) {
            QStandardItem *parent = record.curGroup.parentId > 0
                                        ? findItemByIdAndType(record.curGroup.parentId, KindGroup)
                                        : book;
            if (!parent)
                parent = book;
            parent->setData(true, kLoadedRole);
            QStandardItem *group = findChild(parent, record.curGroup.id, KindGroup);
            if (!group)
                group = createSubItem(parent, entry.rosterInfo.id, KindGroup, record.curGroup.id,
                                      record.curGroup.name);
            group->setEnabled(true);
            for (const auto &member : record.curMembers)
                addMember(group, entry.rosterInfo.id, member, m_treeData.mysuid);
            // The group's first sub-group stands for the rest until the group
            // is read: it gives the group its expander. No id (-1, or none
            // sent) means the group has none.
            if (record.subGroup.id > 0) {
                QStandardItem *sub = findChild(group, record.subGroup.id, KindGroup);
                if (!sub)
                    sub = createSubItem(group, entry.rosterInfo.id, KindGroup, record.subGroup.id,
                                        record.subGroup.name);
                sub->setEnabled(true);
            }
        }
    }
    // The rows read show the choice as it stands: a chosen member's new row
    // ticked, and the groups that gained rows following what they hold.
    applyChecks(m_ticked, Qt::Checked);
    refreshGroupStates(nullptr);
    m_updating = false;
    m_bTreeModelSet = true;
    Q_EMIT signal_getdeleteParticipantlist(false);
}

quint64 ZorbaniLeftWidget::beginSubGroupRead(int groupId)
{
    const quint64 mark = ++m_subGroupMark;
    m_subGroupReads[groupId] = mark;
    QStandardItem *group = findItemByIdAndType(groupId, KindGroup);
    if (group && group->rowCount() == 0) {
        auto *loading = new QStandardItem(tr("Loading..."));
        loading->setData(kKindLoading, kKindRole);
        loading->setEnabled(false);
        loading->setSelectable(false);
        m_updating = true;
        group->appendRow(loading);
        m_updating = false;
    }
    return mark;
}

void ZorbaniLeftWidget::takeSubGroupRead(int groupId, quint64 mark,
                                         const std::vector<slothjson::RRosterGroups_t> &groups)
{
    const auto read = m_subGroupReads.find(groupId);
    if (read == m_subGroupReads.end() || read->second != mark)
        return;
    m_subGroupReads.erase(read);
    if (QStandardItem *group = findItemByIdAndType(groupId, KindGroup)) {
        endLoading(group);
        // Read, also when it holds nothing: expanding it again asks no more.
        m_updating = true;
        group->setData(true, kLoadedRole);
        m_updating = false;
    }
    initAttendeeDate(groups);
}

void ZorbaniLeftWidget::endLoading(QStandardItem *group)
{
    m_updating = true;
    for (int row = group->rowCount() - 1; row >= 0; --row)
        if (group->child(row) && group->child(row)->data(kKindRole).toInt() == kKindLoading)
            group->removeRow(row);
    m_updating = false;
}

void ZorbaniLeftWidget::slot_collapsed(const QModelIndex &proxyIndex)
{
    QStandardItem *item = m_model->itemFromIndex(m_proxy->mapToSource(proxyIndex));
    if (item && item->data(kKindRole).toInt() == KindGroup &&
        m_subGroupReads.erase(item->data(kIdRole).toInt()) > 0)
        endLoading(item);
}

void ZorbaniLeftWidget::collectMembers(QStandardItem *item, bool onlyShown, QList<int> &ids) const
{
    if (!item)
        return;
    if (item->data(kKindRole).toInt() == KindMember) {
        if (!onlyShown || m_proxy->nameMatches(item->text())) {
            const int id = item->data(kIdRole).toInt();
            if (!ids.contains(id))
                ids.append(id);
        }
        return;
    }
    for (int row = 0; row < item->rowCount(); ++row)
        collectMembers(item->child(row), onlyShown, ids);
}

Qt::CheckState ZorbaniLeftWidget::stateOf(QStandardItem *item) const
{
    return item ? item->checkState() : Qt::Unchecked;
}

Qt::CheckState ZorbaniLeftWidget::stateFromChildren(const QStandardItem *item) const
{
    // A group is ticked when all its members are, partly when some are.
    int checked = 0;
    int partial = 0;
    int counted = 0;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem *child = item->child(row);
        if (child->data(kKindRole).toInt() != KindMember && child->rowCount() == 0)
            continue; // an empty group says nothing about its parent
        ++counted;
        if (child->checkState() == Qt::Checked)
            ++checked;
        else if (child->checkState() == Qt::PartiallyChecked)
            ++partial;
    }
    if (counted > 0 && checked == counted)
        return Qt::Checked;
    return checked > 0 || partial > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

void ZorbaniLeftWidget::refreshGroupStates(QStandardItem *item)
{
    // Post-order: every group below item (the whole tree for null) after its
    // children.
    const int rows = item ? item->rowCount() : m_model->rowCount();
    for (int row = 0; row < rows; ++row)
        refreshGroupStates(item ? item->child(row) : m_model->item(row));
    if (!item || item->data(kKindRole).toInt() == KindMember)
        return;
    const Qt::CheckState state = stateFromChildren(item);
    if (item->checkState() != state)
        item->setCheckState(state);
}

void ZorbaniLeftWidget::UpdateParent(QStandardItem *item)
{
    // The rows above item follow what lies below them; the changes made here
    // are no one's ticks, so they do not come back as changes.
    const bool updating = m_updating;
    m_updating = true;
    for (QStandardItem *parent = item ? item->parent() : nullptr; parent;
         parent = parent->parent()) {
        const Qt::CheckState state = stateFromChildren(parent);
        if (parent->checkState() != state)
            parent->setCheckState(state);
    }
    m_updating = updating;
}

QList<int> ZorbaniLeftWidget::UpdateChild(QStandardItem *item)
{
    QList<int> affected;
    if (!item)
        return affected;
    // A click on a partly ticked group ticks it whole; a group ticks only the
    // members the filter shows.
    const Qt::CheckState state = item->checkState() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
    const int kind = item->data(kKindRole).toInt();
    collectMembers(item, kind != KindMember && !m_proxy->memberFilter().isEmpty(), affected);
    const bool updating = m_updating;
    m_updating = true;
    for (int id : affected) {
        if (state == Qt::Unchecked)
            m_ticked.removeAll(id);
        else if (!m_ticked.contains(id))
            m_ticked.append(id);
    }
    // Every row of those members, in whichever group, and the groups below
    // item.
    applyChecks(affected, state);
    refreshGroupStates(item);
    m_updating = updating;
    return affected;
}

void ZorbaniLeftWidget::applyChecks(const QList<int> &ids, Qt::CheckState state)
{
    for (int id : ids)
        for (auto it = m_members.constFind(id); it != m_members.cend() && it.key() == id; ++it)
            if (it.value()->checkState() != state)
                it.value()->setCheckState(state);
}

void ZorbaniLeftWidget::slot_ItemCheckChanged(QStandardItem *item)
{
    if (m_updating || !item || !item->isCheckable())
        return;
    const int kind = item->data(kKindRole).toInt();
    m_updating = true;
    if (item->checkState() != Qt::Unchecked) {
        QList<int> affected;
        collectMembers(item, kind != KindMember && !m_proxy->memberFilter().isEmpty(), affected);
        int added = 0;
        for (int id : affected)
            if (!m_ticked.contains(id))
                ++added;
        // Only a tick that adds members can go beyond the limit: a meeting's
        // own members may be more than it allows.
        if (added > 0 && m_ticked.size() + added > kMaxMembers) {
            // Refused as a whole: the tree goes back to the chosen set.
            item->setCheckState(Qt::Unchecked);
            refreshGroupStates(nullptr);
            m_updating = false;
            showLimitTip();
            return;
        }
    }
    // Down to the members under item, then up from every row that changed:
    // item's and those of the same members in other groups.
    const QList<int> affected = UpdateChild(item);
    UpdateParent(item);
    for (int id : affected)
        for (auto it = m_members.constFind(id); it != m_members.cend() && it.key() == id; ++it)
            UpdateParent(it.value());
    m_updating = false;
    report();
}

RConfirmBox *ZorbaniLeftWidget::limitNotice() const
{
    return m_limitNotice.data();
}

void ZorbaniLeftWidget::showLimitTip()
{
    if (m_limitNotice)
        m_limitNotice->deleteLater();
    m_limitNotice = new RConfirmBox(this);
    m_limitNotice->setTitleText(tr("tip"));
    m_limitNotice->setMessageText(tr("max num 999"));
    m_limitNotice->setOkButtonText(tr("ok"));
    m_limitNotice->setCancleButtonVisible(false);
    m_limitNotice->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_limitNotice->setWindowModality(Qt::WindowModal);
    connect(m_limitNotice, &RConfirmBox::okButtonClicked, m_limitNotice, &QWidget::close);
    m_limitNotice->adjustSize();
    if (QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        m_limitNotice->move(area.x() + area.width() / 2 - m_limitNotice->width() / 2,
                            area.y() + area.height() / 2 - m_limitNotice->height() / 2);
    }
    m_limitNotice->show();
    m_limitNotice->raise();
    m_limitNotice->activateWindow();
    Q_EMIT signal_limitReached();
}

slothjson::RParticipants_t ZorbaniLeftWidget::checkedMembers() const
{
    slothjson::RParticipants_t out;
    // By member id, whatever order they were chosen in.
    QList<int> ids = m_ticked;
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        slothjson::RParticipant_t p;
        p.id = id;
        // A listed member's name is its row's; one chosen before the tree
        // listed it keeps the name it came with.
        const auto row = m_members.constFind(id);
        p.nickName =
            (row != m_members.cend() ? row.value()->text() : m_names.value(id)).toStdString();
        out.participants.push_back(p);
    }
    return out;
}

void ZorbaniLeftWidget::report()
{
    std::string text;
    slothjson::dump_to_string(checkedMembers(), text);
    if (text == m_lastReported)
        return;
    m_lastReported = text;
    rtraceLog(2, "ZorbaniLeftWidget: {0} members chosen", m_ticked.size());
    Q_EMIT signal_selectItem(text);
}

void ZorbaniLeftWidget::setschedulemeetingmembers(const slothjson::RParticipants_t &participants)
{
    setschedulemeetingmembers_V4(participants);
}

void ZorbaniLeftWidget::setschedulemeetingmembers_V4(const slothjson::RParticipants_t &participants)
{
    m_updating = true;
    applyChecks(m_members.uniqueKeys(), Qt::Unchecked);
    m_ticked.clear();
    for (const auto &p : participants.participants) {
        // The meeting's own members are all kept, however many it holds: a
        // confirmation that touched none of them must not drop any. The
        // limit is for the members a tick adds.
        if (p.id <= 0 || m_ticked.contains(p.id))
            continue;
        m_ticked.append(p.id);
        if (!m_names.contains(p.id))
            m_names.insert(p.id, QString::fromStdString(p.nickName));
    }
    applyChecks(m_ticked, Qt::Checked);
    refreshGroupStates(nullptr);
    m_updating = false;
    m_saved = m_ticked;
    std::string text;
    slothjson::dump_to_string(checkedMembers(), text);
    m_lastReported = text;
}

void ZorbaniLeftWidget::slot_clear()
{
    m_updating = true;
    applyChecks(m_members.uniqueKeys(), Qt::Unchecked);
    refreshGroupStates(nullptr);
    m_updating = false;
    m_view->setCurrentIndex(QModelIndex());
    m_ticked.clear();
    std::string text;
    slothjson::dump_to_string(checkedMembers(), text);
    m_lastReported = text;
}

void ZorbaniLeftWidget::slot_deleUpdateItemCheckState(int memberid)
{
    // A chosen participant need not be in this tree (a meeting's participant
    // from elsewhere); it leaves the chosen set all the same, or the next
    // report would bring it back.
    if (!m_ticked.contains(memberid))
        return;
    m_updating = true;
    m_ticked.removeAll(memberid);
    applyChecks({memberid}, Qt::Unchecked);
    for (QStandardItem *row : m_members.values(memberid))
        UpdateParent(row);
    m_updating = false;
    report();
}

void ZorbaniLeftWidget::slot_TextChanged(const QString &text)
{
    if (text.isEmpty()) {
        applyFilter(QString());
        m_searchButton->hide();
    } else {
        m_searchButton->show();
    }
}

void ZorbaniLeftWidget::slot_Search(const QString &text)
{
    applyFilter(text);
}

void ZorbaniLeftWidget::applyFilter(const QString &text)
{
    // The text as it is, in any case: a pattern made of it could match
    // nothing ("(") or take the GUI thread for ever over a big book.
    m_proxy->setMemberFilter(text);
    if (m_proxy->memberFilter().isEmpty())
        m_view->expandToDepth(0);
    else
        m_view->expandAll();
}

void ZorbaniLeftWidget::slot_clicked(const QModelIndex &index)
{
    qDebug() << "id:" << index.data(kHasMembersRole).toInt();
}

void ZorbaniLeftWidget::slot_onCollapsedChanged(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QModelIndex row = index.sibling(index.row(), 0);
    if (row.model() == m_model)
        row = m_proxy->mapFromSource(row);
    if (row.model() == m_proxy)
        m_view->collapse(row);
}

void ZorbaniLeftWidget::slot_onExpandedChanged(const QModelIndex &proxyIndex)
{
    const QModelIndex index = m_proxy->mapToSource(proxyIndex);
    QStandardItem *item = m_model->itemFromIndex(index);
    if (!item || item->data(kKindRole).toInt() != KindGroup || item->data(kLoadedRole).toBool() ||
        item->rowCount() > 0)
        return;
    // A group not read yet that shows no rows asks the window for its
    // sub-groups and members.
    Q_EMIT signal_updateAndGetSub(QString::number(item->data(kRosterRole).toInt()),
                                  QString::number(item->data(kIdRole).toInt()));
}
