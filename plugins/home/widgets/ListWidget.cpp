/*
 * Shows a vertical, frameless list whose rows are icon buttons, and turns a click on a row into
 * itemClicked(row). Adding and removing entries changes m_list and m_entries together, so that an
 * index means the same row in both. A mouse press passes through the button to the list, whose
 * click signal reaches slot_itemClicked(); that slot updates the button states before it tells
 * listeners.
 */
#include "plugins/home/widgets/ListWidget.h"

#include "foundation/ui/UiHelpers.h"

#include "plugins/home/widgets/CustomButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QListWidget>

namespace {

// The list pointer is taken by reference because the widget is created here and handed back to the
// caller's member. The owner's layout and parenthood keep it alive.
void buildList(QWidget *owner, QListWidget *&list)
{
    owner->resize(109, 720);
    owner->setMinimumSize(0, 0);
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *layout = new QHBoxLayout(owner);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    list = new QListWidget(owner);
    list->setObjectName(QStringLiteral("listWidget"));
    list->setAutoScroll(false);
    list->setProperty("showDropIndicator", false);
    layout->addWidget(list);
    // Set on the owner, the rule cascades to the list inside it.
    owner->setStyleSheet(QStringLiteral("QListWidget::item{border:0px;}"));
    list->setResizeMode(QListView::Adjust);
    list->setFlow(QListView::TopToBottom);
    list->setSpacing(0);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
}

} // namespace

ListWidget::ListWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ListWidget"));
    buildList(this, m_list);
    setWindowTitle(tr("HomePage"));
    connect(m_list, &QListWidget::itemClicked, this, &ListWidget::slot_itemClicked);
}

ListWidget::~ListWidget() = default;

// Names are unique: a known name gets new icons, which also clears its selection, and its existing
// row is returned. A new name is appended and gets the last row.
int ListWidget::addItem(QList<QIcon> icons, QString name)
{
    for (int row = 0; row < m_list->count(); ++row) {
        auto *button = qobject_cast<CustomButton *>(m_list->itemWidget(m_list->item(row)));
        if (button && button->name() == name) {
            button->setIcons(icons);
            return row;
        }
    }
    auto *item = new QListWidgetItem;
    auto *button = new CustomButton;
    const float ratio = Lomadex::displayRadio();
    const QSize size(int(64 * ratio), int(54 * ratio));
    // The size comes before the icons because setIcons() derives the icon size from it. At ratio
    // 1.25 the button is 80 by 67, since 67.5 is cut off.
    button->setFixedSize(size);
    button->setIcons(icons);
    button->setName(name);
    item->setSizeHint(size);
    m_list->addItem(item);
    // The item must already be in the list when its widget is set; from then on the list owns the
    // button.
    m_list->setItemWidget(item, button);
    m_entries.append(button);
    return m_list->count() - 1;
}

// Changes the button's text only; the name that addItem() searches by stays the same.
void ListWidget::updateItem(int row, QList<QIcon> icons, QString text)
{
    Q_UNUSED(icons);
    QListWidgetItem *item = m_list->item(row);
    if (!item)
        return;
    if (auto *button = qobject_cast<CustomButton *>(m_list->itemWidget(item)))
        button->setText(text);
}

void ListWidget::removeItem(int row)
{
    QListWidgetItem *item = m_list->item(row);
    if (!item)
        return;
    m_list->removeItemWidget(item);
    // takeItem() gives ownership back, so the item has to be deleted here. Rows below it move up
    // by one, and m_entries drops the same index to stay aligned.
    delete m_list->takeItem(row);
    if (row >= 0 && row < m_entries.size())
        m_entries.removeAt(row);
}

int ListWidget::count() const
{
    return m_list->count();
}

// Takes effect at the next click; states already shown are not touched.
void ListWidget::setMode(int mode)
{
    m_mode = mode;
}

QListWidget *ListWidget::listWidget() const
{
    return m_list;
}

CustomButton *ListWidget::entry(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}

void ListWidget::slot_itemClicked(QListWidgetItem *item)
{
    const int row = m_list->row(item);
    qDebug() << "slot_itemClicked==========================" << row;
    // Runs after the button's own release handler has set state 0. In mode 0, a click on row 1 of
    // three leaves the states 0, 2, 0; modes other than 0 and 1 change nothing.
    for (int i = 0; i < count() && i < m_entries.size(); ++i) {
        if (m_mode == 0)
            m_entries.at(i)->setState(i == row ? 2 : 0);
        else if (m_mode == 1)
            m_entries.at(i)->setSelected(false);
    }
    Q_EMIT itemClicked(row);
}
