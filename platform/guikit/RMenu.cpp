/*
 * Keeps a column of buttons keyed by index and reports a click with that key. The map and the
 * layout hold the buttons in the same order, which addActionItem() relies on to find a new
 * button's row. The menu's height comes from the count given to setButtonShowCount(), not from the
 * buttons' visibility, so a caller that hides an item must also update the count.
 */
#include "platform/guikit/RMenu.h"

#include "platform/guikit/RScaledLength.h"

#include <QPushButton>
#include <QVBoxLayout>

RMenu::RMenu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RMenu"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    // Without this a QWidget subclass does not paint the background and border of its style sheet.
    setAttribute(Qt::WA_StyledBackground);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setLookRatio(1.0F);
}

QString RMenu::lookStyleSheet(float ratio)
{
    // The same look as the meeting window's More menu and the home
    // window's menus. The entries stand 1 px inside the edge, so that the
    // menu's border shows around a highlighted entry too.
    return scaledStyleSheet(
        QStringLiteral("RMenu{background:#FFFFFF;border:1px solid #E5E6E8;}"
                       "RMenu QPushButton{background:transparent;border:none;margin:1px;"
                       "color:#303133;font-size:13px;text-align:left;"
                       "padding:0px 12px;}"
                       "RMenu QPushButton:hover{background:#F2F3F5;color:#32B554;}"
                       "RMenu QPushButton:pressed{background:#E8F6EC;}"
                       "RMenu QPushButton:disabled{color:#C0C3C8;}"),
        ratio);
}

void RMenu::setLookRatio(float ratio)
{
    setStyleSheet(lookStyleSheet(ratio));
}

RMenu::~RMenu() = default;

void RMenu::addActionItem(const int &index, const QString &text, QString name)
{
    QPushButton *button = m_items.value(index);
    if (!button) {
        button = new QPushButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(m_itemSize);
        // Kept in index order whatever order the items come in.
        int row = 0;
        // Counts the smaller keys: with items 1 and 5 present, index 3 goes to row 1.
        for (auto it = m_items.cbegin(); it != m_items.cend() && it.key() < index; ++it)
            ++row;
        m_items.insert(index, button);
        m_layout->insertWidget(row, button);
        // The lambda outlives this call, so it needs a copy and not the reference. An index that
        // already exists skips this block and is not connected twice.
        const int key = index;
        connect(button, &QPushButton::clicked, this,
                [this, key] { emit signal_item_btn_pressed(key); });
    }
    if (!name.isEmpty())
        button->setObjectName(name);
    button->setText(text);
}

void RMenu::setItemVisible(const int &index, bool visible)
{
    if (QPushButton *button = m_items.value(index))
        button->setVisible(visible);
}

bool RMenu::isItemVisible(const int &index) const
{
    QPushButton *button = m_items.value(index);
    // isVisible() would be false for every button while the menu itself is not shown.
    return button && !button->isHidden();
}

void RMenu::setItemSize(const QSize &size)
{
    // Buttons already made take the new size only at the next setItemStyle().
    m_itemSize = size;
}

void RMenu::setButtonShowCount(int count)
{
    m_showCount = count < 0 ? 0 : count;
    resizeToItems();
}

void RMenu::setItemStyle(const QString &styleSheet)
{
    for (QPushButton *button : qAsConst(m_items)) {
        button->setFixedSize(m_itemSize);
        // An empty sheet leaves a button's earlier sheet in place.
        if (!styleSheet.isEmpty())
            button->setStyleSheet(styleSheet);
    }
    resizeToItems();
}

void RMenu::resizeToItems()
{
    // Three items of 120 x 30 give a menu of 120 x 90.
    setFixedSize(m_itemSize.width(), m_itemSize.height() * m_showCount);
}
