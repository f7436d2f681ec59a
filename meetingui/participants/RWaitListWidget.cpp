#include "meetingui/participants/RWaitListWidget.h"

#include "meetingui/participants/rwaitListDelegate.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

RWaitListWidget::RWaitListWidget(QWidget *parent, float ratio)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RWaitListWidget"));
    resize(400, 300);
    const float r = ratio > 0 ? ratio : Wendrill::displayRadio();
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_listView);
    setWindowTitle(tr("Form"));
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_model = new QStandardItemModel(m_listView);
    m_delegate = new rwaitListDelegate(m_model, this, r);
    connect(m_delegate, &rwaitListDelegate::signal_waititemBtnClicked, this,
            &RWaitListWidget::signal_waititemBtnClicked);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(m_delegate);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->verticalScrollBar()->setSingleStep(5);
    m_listView->setMouseTracking(true);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // At least the side panel's width; in a wider panel the rows span it,
    // as the attendees' do, so the answers stand at the row's right edge.
    m_listView->setMinimumWidth(int(440 * r));
}

RWaitListWidget::~RWaitListWidget() = default;

void RWaitListWidget::fill(QStandardItem *item, const rudvane::RUserInfo &user)
{
    item->setData(QString::fromStdString(user.userName), Qt::EditRole);
    item->setData(user.userId, UserIdRole);
    item->setData(user.isOnLine, OnlineRole);
    item->setData(uint(user.videoState), VideoStateRole);
    item->setData(uint(user.audioState), AudioStateRole);
    item->setData(user.isHandup, HandUpRole);
    item->setData(user.isProScreen, SpecialTerminalRole);
    item->setData(uint(user.userType), TerminalTypeRole);
    item->setData(false, FocusVideoRole);
    item->setData(false, ChairRole);
    item->setData(false, SelfRole);
    item->setData(1, WaitingRole);
    item->setData(false, CheckedRole);
    item->setEditable(false);
}

void RWaitListWidget::setWaitUserList(const std::list<rudvane::RUserInfo> &users)
{
    m_model->removeRows(0, m_model->rowCount());
    for (const rudvane::RUserInfo &user : users) {
        auto *item = new QStandardItem;
        fill(item, user);
        m_model->appendRow(item);
    }
    m_model->setSortRole(VideoStateRole);
    m_model->sort(0, Qt::DescendingOrder);
    filterRows(m_filter);
}

int RWaitListWidget::rowOf(int userId) const
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row)->data(UserIdRole).toInt() == userId)
            return row;
    return -1;
}

void RWaitListWidget::addOrUpdateWaitUser(const rudvane::RUserInfo &user, int, int, int)
{
    const int row = rowOf(user.userId);
    if (row >= 0) {
        fill(m_model->item(row), user);
    } else {
        auto *item = new QStandardItem;
        fill(item, user);
        m_model->appendRow(item);
    }
    m_model->sort(0, Qt::DescendingOrder);
    filterRows(m_filter);
}

bool RWaitListWidget::removeWaitUser(int userId)
{
    const int row = rowOf(userId);
    if (row < 0)
        return false;
    m_model->removeRow(row);
    filterRows(m_filter);
    return true;
}

void RWaitListWidget::renameUser(int userId, int, const std::string &name)
{
    const int row = rowOf(userId);
    if (row >= 0)
        m_model->item(row)->setData(QString::fromStdString(name), Qt::EditRole);
}

void RWaitListWidget::setSelectMode(bool on)
{
    m_delegate->setCheckMode(on);
    m_listView->viewport()->update();
}

void RWaitListWidget::filterRows(const QString &text)
{
    m_filter = text;
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_listView->setRowHidden(row, !text.isEmpty() && !m_model->item(row)->text().contains(
                                                             text, Qt::CaseInsensitive));
    m_listView->viewport()->update();
}

std::list<int> RWaitListWidget::checkedVisibleUserIds() const
{
    std::list<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (!m_listView->isRowHidden(row) && m_model->item(row)->data(CheckedRole).toBool())
            ids.push_back(m_model->item(row)->data(UserIdRole).toInt());
    return ids;
}

void RWaitListWidget::clearChecks()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setData(false, CheckedRole);
    m_listView->viewport()->update();
}

QList<int> RWaitListWidget::rowUserIds() const
{
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        ids << m_model->item(row)->data(UserIdRole).toInt();
    return ids;
}

QList<int> RWaitListWidget::visibleUserIds() const
{
    QList<int> ids;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (!m_listView->isRowHidden(row))
            ids << m_model->item(row)->data(UserIdRole).toInt();
    return ids;
}

} // namespace Zq::RDaveVOView
