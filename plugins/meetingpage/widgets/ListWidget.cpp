#include "plugins/meetingpage/widgets/ListWidget.h"

#include "plugins/meetingpage/MeetingStyle.h"

#include <QDebug>

namespace Pelmark {

ListWidget::ListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("listWidget"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QListWidget::itemClicked, this, &ListWidget::slot_itemClicked);
    // Without mouse tracking an item is entered only while a button is held:
    // dragging over the tiles picks each one passed, as a click would.
    connect(this, &QListWidget::itemEntered, this, &ListWidget::slot_itemClicked);
}

void ListWidget::slot_itemClicked(QListWidgetItem *item)
{
    const int index = row(item);
    qDebug() << "slot_itemClicked==========================" << index;
    Q_EMIT itemClicked(index);
}

int ListWidget::addItem(const QString &key, const QString &title, float ratio)
{
    auto *item = new QListWidgetItem(MeetingStyle::entryIcon(key, int(20 * ratio)), title);
    item->setSizeHint(QSize(int(236 * ratio), int(52 * ratio)));
    item->setData(Qt::UserRole, key);
    QListWidget::addItem(item);
    setIconSize(QSize(int(20 * ratio), int(20 * ratio)));
    return count() - 1;
}

void ListWidget::setCurrentIndex(int row)
{
    if (row >= 0 && row < count())
        setCurrentRow(row);
}

void ListWidget::setTitle(int row, const QString &title)
{
    if (QListWidgetItem *it = item(row))
        it->setText(title);
}

} // namespace Pelmark
