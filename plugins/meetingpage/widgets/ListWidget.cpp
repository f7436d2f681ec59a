#include "plugins/meetingpage/widgets/ListWidget.h"

#include "plugins/meetingpage/MeetingStyle.h"

namespace Pelmark {

ListWidget::ListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("listWidget"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT itemClicked(row(item)); });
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
