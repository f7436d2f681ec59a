/*
 * Builds a popup menu from a list widget rather than from QMenu's own actions, so its entries are
 * list items and a click is reported as a row number. Adding a new row, renaming or taking one,
 * and setting a ratio all end in resizeFor, which gives the list and the popup the same fixed
 * size. Hover and click both ask isDisabledRow, because a greyed row stays a live item that still
 * raises the list's signals.
 */
#include "plugins/home/widgets/VarnostMenu.h"

#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RWindow.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStyle>

#include <algorithm>

VarnostMenu::VarnostMenu(QWidget *parent)
    : QMenu(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VarnostMenu"));
    resize(256, 192);
    setLayoutDirection(Qt::LeftToRight);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("menuListWidget"));
    layout->addWidget(m_list);
    setWindowTitle(tr("RMenu"));

    QFile qss(QStringLiteral(":/rmenu.qss"));
    // A style sheet that cannot be opened leaves the menu with an empty one; construction goes on.
    setStyleSheet(qss.open(QIODevice::ReadOnly) ? QString::fromUtf8(qss.readAll()) : QString());

    RWindow::setFramelessWindowHint(this);
    RWindow::setPopupFlag(this);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setSpacing(0);
    m_list->setFrameShape(QFrame::NoFrame);
    // Without mouse tracking itemEntered would come only while a mouse button is held, and the
    // hover state would not follow the pointer.
    m_list->setMouseTracking(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rounded corners where the display blends, square ones where it would
    // show them black.
    RWindow::setTranslucentWhenComposited(this);
    m_list->setAccessibleName(QStringLiteral("menuListWidget"));
    // setWindowFlags replaces the whole set of flags, so every flag the popup needs has to be
    // named here.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    connect(m_list, &QListWidget::itemEntered, this, &VarnostMenu::slot_itemEntered);
    connect(m_list, &QListWidget::itemClicked, this, &VarnostMenu::slot_itemClicked);
    resizeFor(m_ratio);
}

VarnostMenu::~VarnostMenu() = default;

int VarnostMenu::addItem(QString text)
{
    // Names are unique among added rows: adding a text that is already there makes no second row
    // and returns the row of the first.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->text() == text)
            return row;
    }
    auto *item = new QListWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(int(m_fontPixelSize));
    font.setBold(false);
    font.setWeight(QFont::Normal);
    item->setFont(font);
    item->setForeground(QColor(227, 229, 233));
    // The list owns the item from here on.
    m_list->addItem(item);
    resizeFor(m_ratio);
    return m_list->count() - 1;
}

namespace {
// The room beside an entry's name in its row, both sides together, at 1.0.
constexpr int kRowPadding = 32;
} // namespace

void VarnostMenu::resizeFor(float ratio)
{
    // 120 px, or wider where an entry's name needs it (a translation, a
    // fallback font wider than the skin's): the rows are never elided.
    int widest = 0;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        widest = std::max(widest, QFontMetrics(item->font()).horizontalAdvance(item->text()));
    }
    const int width = std::max(int(120 * ratio), widest + scaledLength(kRowPadding, ratio));
    // Both scroll bars are off, so the height must hold every row: 3 rows at ratio 1.5 give 3 * 32
    // * 1.5 = 144 px, and an empty menu gets 0.
    const int height = int(m_list->count() * 32 * ratio);
    m_list->setFixedSize(width, height);
    setFixedSize(width, height);
}

void VarnostMenu::setRatio(const float &ratio)
{
    m_ratio = ratio;
    m_fontPixelSize = m_fontPixelSize * ratio;
    resizeFor(ratio);
}

void VarnostMenu::setItemText(int row, QString text)
{
    if (QListWidgetItem *item = m_list->item(row)) {
        item->setText(text);
        resizeFor(m_ratio);
    }
}

QListWidgetItem *VarnostMenu::takeItem(int row)
{
    // The list gives up the item, so the caller must delete it. A row out of range yields null,
    // and the rows after a taken one move up by one.
    QListWidgetItem *item = m_list->takeItem(row);
    resizeFor(m_ratio);
    return item;
}

void VarnostMenu::setItemEnabled(int row, bool enabled)
{
    m_disabledRow = row;
    m_rowDisabled = !enabled;
    // Only the colour changes here; the item keeps its flags, and the slots hold back the click by
    // the row noted above.
    if (QListWidgetItem *item = m_list->item(row))
        item->setForeground(enabled ? QColor(227, 229, 233) : QColor(147, 153, 167));
}

QListWidget *VarnostMenu::listWidget() const
{
    return m_list;
}

int VarnostMenu::count() const
{
    return m_list->count();
}

bool VarnostMenu::isDisabledRow(int row) const
{
    return row == m_disabledRow && m_rowDisabled;
}

void VarnostMenu::slot_itemClicked(QListWidgetItem *item)
{
    const int row = m_list->row(item);
    qDebug() << "VarnostMenu:slot_itemClicked " << row;
    item->setSelected(false);
    if (!isDisabledRow(row))
        Q_EMIT itemClicked(row);
}

void VarnostMenu::slot_itemEntered(QListWidgetItem *item)
{
    const int row = m_list->row(item);
    const bool disabled = isDisabledRow(row);
    // States 0 to 2 are for an enabled middle, first and last row, and 3 to 5 for the same places
    // when disabled. Row 0 is tested first, so the only row of a menu counts as first.
    int state = disabled ? 3 : 0;
    if (row == 0)
        state = disabled ? 4 : 1;
    else if (row == m_list->count() - 1)
        state = disabled ? 5 : 2;
    m_list->setProperty("ActionState", state);
    // A changed property does not restyle a widget by itself; setting the style again makes the
    // style sheet's rules be matched anew.
    m_list->setStyle(QApplication::style());
}
