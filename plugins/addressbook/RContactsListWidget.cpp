/*
 * Shows the members of one department as painted rows under a clickable path.
 * slot_showContactsCurDepartment stores the path, labels its levels and sets the roster id. A
 * click on a level emits a signal that this object also handles itself: it hides the deeper levels
 * and emits signal_getMembersByGroupId with the ids to load. setMemberList takes a member list,
 * empties the model and starts addBatch, which scrolling to the bottom calls again. The roster id
 * is copied into each row as its batch is built, so the path has to be set before the list. The
 * delegate paints rows through one reused hidden widget.
 */
#include "plugins/addressbook/RContactsListWidget.h"

#include "plugins/addressbook/RContactItem.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "plugins/addressbook/BelvordPages.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

using Lomadex::displayRadio;
using Lomadex::getAppUiStyleQss;

namespace {

// A path label that reports a click (press and release on it).
class PathLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // A press of another button while the left one is held clears the flag, so that gesture no
        // longer counts as a click.
        m_pressed = event->button() == Qt::LeftButton;
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Worked out before the flag is cleared. The label still gets the release after the mouse
        // was dragged off it, so the rect test lets the user cancel by moving away.
        const bool click =
            m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
        m_pressed = false;
        QLabel::mouseReleaseEvent(event);
        // The callback may be unset. It runs last, after the label's own state is settled, since
        // the handler changes the path's widgets.
        if (click && onClick)
            onClick();
    }

private:
    bool m_pressed = false;
};

} // namespace

RContactListModel::RContactListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

RContactListModel::~RContactListModel() = default;

int RContactListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would be a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RContactListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_rows.size()))
        return QVariant();
    const ContactItemData &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.strName;
    // The account and the member id are the extra roles offered here; the delegate and the press
    // handler take the whole record from contactAt instead.
    case Qt::UserRole:
        return row.strAccount;
    case Qt::UserRole + 1:
        return row.strMemberId;
    default:
        return QVariant();
    }
}

void RContactListModel::addContacts(const std::vector<ContactItemData> &rows)
{
    // An empty batch would give beginInsertRows a last row before its first, for example 0 and -1,
    // which Qt does not allow.
    if (rows.empty())
        return;
    const int first = int(m_rows.size());
    // The range is inclusive: with 201 rows present and 98 added it is 201 to 298. The vector may
    // change only between the begin and end calls, or attached views lose step with it.
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    endInsertRows();
}

void RContactListModel::clearContacts()
{
    // A reset makes the view drop its selection and its indexes, which would otherwise point at
    // rows of the former list.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

ContactItemData RContactListModel::contactAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return ContactItemData();
    return m_rows[std::size_t(row)];
}

// The stamp is created without a parent, so the destructor has to dispose of it.
RContactListDelegate::RContactListDelegate(QObject *parent, float displayRatio)
    : QStyledItemDelegate(parent)
    , m_stamp(new RContactItem(nullptr, displayRatio))
{}

RContactListDelegate::~RContactListDelegate()
{
    // The deletion happens when the event loop next handles deferred deletes, not within this
    // call.
    m_stamp->deleteLater();
}

void RContactListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // Needs the list's own model for contactAt; an index of another model, such as a proxy, gets
    // the standard painting.
    const auto *model = qobject_cast<const RContactListModel *>(index.model());
    if (index.column() != 0 || !model || index.row() < 0 || index.row() >= model->rowCount()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const ContactItemData row = model->contactAt(index.row());
    // One stamp serves all rows, so what the previous row left in it must be replaced before the
    // grab.
    m_stamp->setNickName(row.strName);
    m_stamp->setAccount(row.strAccount);
    m_stamp->setPhone(row.strPhone);
    m_stamp->setMail(row.strEmail);
    m_stamp->resize(option.rect.size());
    m_stamp->setItemStyle(option.state & (QStyle::State_MouseOver | QStyle::State_Selected) ? 1
                                                                                            : 0);
    // A size of -1 by -1 grabs from the top left corner to the widget's edges. The grab comes
    // after the resize and the style, so the picture has the row's size and look.
    const QPixmap picture = m_stamp->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
    // Save and restore keep the render hint from reaching whatever is painted next with this
    // painter.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(option.rect, picture);
    painter->restore();
}

QSize RContactListDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // The height is the same for every index, which setUniformItemSizes in the list widget relies
    // on.
    Q_UNUSED(index)
    return QSize(option.rect.width(), 56);
}

RContactsListWidget::RContactsListWidget(QWidget *parent)
    : QWidget(parent)
{
    // Registers the signal argument types by name, so that queued connections can store and copy
    // them.
    qRegisterMetaType<ContactItemData>("ContactItemData");
    qRegisterMetaType<eDepartmentLevel>("eDepartmentLevel");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RContactsListWidget"));
    resize(751, 651);
    m_displayRatio = displayRadio();
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_7"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_titleBar = makeBelvordTitleBar(this);
    outer->addWidget(m_titleBar);

    auto *path = new QWidget(this);
    path->setObjectName(QStringLiteral("wgtDepartGroup"));
    auto *pathLayout = new QHBoxLayout(path);
    pathLayout->setContentsMargins(int(20 * m_displayRatio), int(10 * m_displayRatio), 0,
                                   int(10 * m_displayRatio));
    pathLayout->setSpacing(int(10 * m_displayRatio));
    // Five labels with a separator before each but the first: separator i is kept at m_splits[i -
    // 1]. Code that hides or shows label i has to treat that separator with it.
    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            auto *split = new PathLabel(QStringLiteral(">"), path);
            split->setObjectName(QStringLiteral("lbsplit_%1").arg(i));
            split->setAlignment(Qt::AlignTop);
            // A separator acts for the level to its right, the same as a click on label i.
            split->onClick = [this, i] {
                Q_EMIT signal_currentDepartmentLevelChanged(eDepartmentLevel(i));
            };
            m_splits[i - 1] = split;
            pathLayout->addWidget(split);
        }
        auto *label = new PathLabel(path);
        label->setObjectName(QStringLiteral("lbdepartment_%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignBottom);
        label->setCursor(Qt::PointingHandCursor);
        label->onClick = [this, i] {
            Q_EMIT signal_currentDepartmentLevelChanged(eDepartmentLevel(i));
        };
        m_departments[i] = label;
        pathLayout->addWidget(label);
        // Must follow the assignment to m_departments[i], because setLevelStyle reads the label
        // from that array.
        setLevelStyle(i, 0);
    }
    pathLayout->addStretch(1);
    // Before the first path nothing is shown: a click there has no roster.
    for (QLabel *l : m_departments)
        l->hide();
    for (QLabel *l : m_splits)
        l->hide();

    auto *list = new QWidget(this);
    list->setObjectName(QStringLiteral("wgtList"));
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setObjectName(QStringLiteral("verticalLayout"));
    listLayout->setContentsMargins(0, 0, 0, int(2 * m_displayRatio));
    listLayout->setSpacing(0);
    m_listView = new QListView(list);
    m_listView->setObjectName(QStringLiteral("listView"));
    // Shares the layout with the list view; setMemberList shows one of the two and hides the
    // other.
    m_noItem = new BelvordBackGround(list);
    m_noItem->setObjectName(QStringLiteral("noitemwidget"));
    m_noItem->hide();
    listLayout->addWidget(m_listView, 1);
    listLayout->addWidget(m_noItem, 1);

    outer->addWidget(path);
    outer->addWidget(list, 1);

    m_model = new RContactListModel(this);
    m_delegate = new RContactListDelegate(this, m_displayRatio);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView->setUniformItemSizes(true);
    // Without tracking, the view would get mouse moves only while a button is held, and rows would
    // not light up on hover.
    m_listView->setMouseTracking(true);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter switches the scroll bar policy when the mouse enters or leaves the view.
    m_listView->installEventFilter(this);

    connect(m_listView, &QListView::pressed, this, &RContactsListWidget::slot_currentRowPressed);
    // The widget listens to its own signal, so label and separator clicks go through one handler
    // and outside listeners can follow the same signal.
    connect(this, &RContactsListWidget::signal_currentDepartmentLevelChanged, this,
            &RContactsListWidget::slot_currentDepartmentLevelChanged);
    connect(m_listView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &RContactsListWidget::slot_onScrollBarValueChanged);
}

RContactsListWidget::~RContactsListWidget() = default;

bool RContactsListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listView) {
        if (event->type() == QEvent::Enter)
            m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        else if (event->type() == QEvent::Leave)
            m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The filter just observes; the base result lets the view handle the event as usual.
    return QWidget::eventFilter(watched, event);
}

void RContactsListWidget::setLabelName(QLabel *label, const std::string &name)
{
    const QString text = QString::fromStdString(name);
    // The limit grows with the display ratio: 108 pixels at 1.0, 162 at 1.5. A name narrower than
    // that is shown whole.
    const int limit = int(108 * m_displayRatio);
    const QFontMetrics metrics(label->font());
    const QString shown = metrics.horizontalAdvance(text) < limit
                              ? text
                              : metrics.elidedText(text, Qt::ElideRight, limit);
    label->setText(shown);
    label->setToolTip(shown.size() < text.size() ? text : QString());
}

void RContactsListWidget::setLevelStyle(int level, int style)
{
    if (level < 0 || level > 4)
        return;
    QLabel *label = m_departments[level];
    label->setProperty("CurStyle", style);
    // A style sheet rule that depends on a dynamic property is not evaluated again when the
    // property changes; unpolish and polish force it.
    label->style()->unpolish(label);
    label->style()->polish(label);
}

void RContactsListWidget::slot_showContactsCurDepartment(
    const std::vector<std::pair<std::string, std::string>> &mapList, const std::string &bookId)
{
    m_pathList = mapList;
    const std::size_t n = mapList.size();
    // A path that is empty or too long for the five labels hides them all and leaves the roster id
    // as it was. The stored path then makes slot_currentDepartmentLevelChanged return early.
    if (n == 0 || n > 5) {
        for (QLabel *l : m_departments)
            l->hide();
        for (QLabel *l : m_splits)
            l->hide();
        return;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const bool shown = i < n;
        m_departments[i]->setVisible(shown);
        if (i > 0)
            m_splits[i - 1]->setVisible(shown);
        // The path starts at the open department while the labels start at the top, so the order
        // is reversed: with three entries, label 0 shows entry 2 and label 2 shows entry 0.
        if (shown)
            setLabelName(m_departments[i], mapList[n - 1 - i].first);
    }
    // Without a separate book id, the topmost entry of the path supplies it.
    m_strRosterId = QString::fromStdString(bookId.empty() ? mapList.back().second : bookId);
}

void RContactsListWidget::slot_currentDepartmentLevelChanged(eDepartmentLevel nLevel)
{
    const int level = int(nLevel);
    if (level < 0 || level > 4)
        return;
    // Before any path there is no roster to ask.
    if (m_pathList.empty() || m_pathList.size() > 5)
        return;
    // Hides the levels below the clicked one with their separators. The stored path stays whole,
    // so the index below still counts from its full length.
    for (int i = level + 1; i < 5; ++i) {
        m_departments[i]->hide();
        m_splits[i - 1]->hide();
    }
    setLevelStyle(level, level == LevelFive ? 0 : 1);
    std::string groupId;
    // Level 0 is the top of the path and sends an empty group id. With three entries, level 1
    // takes entry 1 and level 2 entry 0. The size test keeps the unsigned subtraction from
    // wrapping at a level beyond the path.
    if (level > 0 && m_pathList.size() >= std::size_t(level) + 1)
        groupId = m_pathList[m_pathList.size() - 1 - std::size_t(level)].second;
    Q_EMIT signal_getMembersByGroupId(nLevel, m_strRosterId.toStdString(), groupId);
}

void RContactsListWidget::setMemberList(const slothjson::RMemberListNew_t &list)
{
    // Skips the copy when the same list comes again; the rows are rebuilt either way.
    if (!(list == m_memberList))
        m_memberList = list;
    m_model->clearContacts();
    if (list.member_list.empty()) {
        m_listView->hide();
        m_noItem->setTips(false, QString());
        m_noItem->show();
        m_noItem->hideTitleWidget();
    } else {
        m_listView->show();
        m_noItem->hide();
    }
    // addBatch continues from this position, so a new list has to start at zero, with the model
    // already emptied.
    m_nextMember = 0;
    addBatch();
}

bool RContactsListWidget::addBatch()
{
    std::vector<ContactItemData> rows;
    const auto &members = m_memberList.member_list;
    while (m_nextMember < members.size() && int(rows.size()) < kBatch) {
        // The position moves on before the visibility test, so a skipped member is not examined
        // again and does not count towards the batch. 500 visible members arrive as 201, 201 and
        // 98 rows.
        const auto &member = members[m_nextMember++];
        if (member.options.invisible != 0)
            continue;
        ContactItemData row;
        row.strName = QString::fromStdString(member.options.name);
        row.strAccount = QString::fromStdString(member.options.account);
        row.strMemberId = QString::number(member.id);
        row.strRosterId = m_strRosterId;
        row.strGroupId = QString::number(member.options.groupId);
        row.strPhone = QString::fromStdString(member.options.phone);
        row.strEmail = QString::fromStdString(member.options.email);
        rows.push_back(std::move(row));
    }
    m_model->addContacts(rows);
    // The batch that reaches the end still returns true if it added rows; the call after it
    // returns false.
    return !rows.empty();
}

void RContactsListWidget::slot_onScrollBarValueChanged(int value)
{
    // The second test stops further batches once the position has reached the end of the list.
    if (value == m_listView->verticalScrollBar()->maximum() &&
        m_nextMember < m_memberList.member_list.size())
        addBatch();
}

void RContactsListWidget::slot_currentRowPressed(const QModelIndex &current)
{
    if (!m_model || !current.isValid())
        return;
    const int row = current.sibling(current.row(), 0).row();
    if (row < 0 || row >= m_model->rowCount())
        return;
    // contactAt returns a copy, so the record sent out does not depend on the model's rows.
    Q_EMIT signal_showSelectedContactDetailInfo(m_model->contactAt(row));
}
