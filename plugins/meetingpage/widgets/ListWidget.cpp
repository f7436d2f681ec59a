/*
 * Wraps a QListWidget whose rows show tiles and turns a pick into a row number. addItem appends a
 * tile both to the list and to m_buttons, so the two share one index. Clicked and entered items go
 * through slot_itemClicked, which emits itemClicked; setCurrentIndex changes the selection without
 * emitting it.
 */
#include "plugins/meetingpage/widgets/ListWidget.h"

#include "plugins/meetingpage/widgets/CustomButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QListWidget>

namespace Pelmark {

ListWidget::ListWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ListWidget"));
    resize(109, 720);
    setMinimumSize(0, 0);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setWindowTitle(tr("HomePage"));
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    // Keeps the list from scrolling by itself while the pointer is dragged near its edge.
    m_list->setAutoScroll(false);
    m_list->setProperty("showDropIndicator", QVariant(false));
    row->addWidget(m_list);

    m_list->setResizeMode(QListView::Adjust);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setSpacing(0);
    m_list->setFrameShape(QFrame::NoFrame);

    // These connections are matched by text at run time: renaming the slot alone still compiles
    // but leaves the click unconnected.
    connect(m_list, SIGNAL(itemClicked(QListWidgetItem *)), this,
            SLOT(slot_itemClicked(QListWidgetItem *)));
    // Without mouse tracking an item is entered only while a button is held:
    // dragging over the tiles picks each one passed, as a click would.
    connect(m_list, SIGNAL(itemEntered(QListWidgetItem *)), this,
            SLOT(slot_itemClicked(QListWidgetItem *)));
}

ListWidget::~ListWidget() = default;

void ListWidget::slot_itemClicked(QListWidgetItem *item)
{
    const int index = m_list->row(item);
    qDebug() << "slot_itemClicked==========================" << index;
    Q_EMIT itemClicked(index);
}

int ListWidget::addItem(const QString &iconPath, const QString &text)
{
    auto *item = new QListWidgetItem;
    auto *button = new CustomButton;
    button->setIcon(iconPath);
    button->setText(text);
    // The item must be in the list before setItemWidget can attach a tile to it; the list then
    // owns both.
    m_list->addItem(item);
    m_list->setItemWidget(item, button);
    m_buttons.append(button);
    return m_list->count() - 1;
}

void ListWidget::setCurrentIndex(int row)
{
    m_list->setCurrentRow(row);
    if (QListWidgetItem *item = m_list->item(row))
        item->setSelected(true);
}

int ListWidget::count() const
{
    return m_list->count();
}

CustomButton *ListWidget::button(int row) const
{
    // Rests on m_buttons keeping the list's order, so rows must not be removed or reordered
    // through listWidget().
    return row >= 0 && row < m_buttons.size() ? m_buttons[row] : nullptr;
}

void ListWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void ListWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

} // namespace Pelmark
