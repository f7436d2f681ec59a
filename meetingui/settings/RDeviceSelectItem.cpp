/*
 * Lays out and styles one device-menu row that is drawn off screen. setItem takes a record, brings
 * the style sheet up to date, elides the name and passes the state on to setSelected, which shows
 * or hides the tick and shifts the margins. Looks are switched through the CurStyle property,
 * which the style sheet can select on, so a change of it is followed by a repolish.
 */
#include "meetingui/settings/RDeviceSelectItem.h"

#include "meetingui/settings/SettingsStyle.h"
#include "platform/guikit/RSkinIcon.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace Zq::RDaveVOView {

RDeviceSelectItem::RDeviceSelectItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RDeviceSelectItem"));
    resize(435, 107);
    setWindowTitle(tr("Form"));
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("iconLabel"));
    m_icon->setFixedSize(16, 16);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("textLabel"));
    // Device names come from drivers (a plugged device names itself).
    m_text->setTextFormat(Qt::PlainText);
    m_layout->addWidget(m_icon);
    m_layout->addWidget(m_text, 1);
    setAttribute(Qt::WA_StyledBackground);
    setProperty("CurStyle", 0);
    m_text->setProperty("CurStyle", 0);
    m_ratio = Wendrill::displayRadio();
    loadStyleSheet(m_ratio == 1.5f ? QStringLiteral(":/qss/qss/RMainWindowHD.qss")
                                   : QStringLiteral(":/qss/qss/RMainWindow.qss"));
    // The meeting skin's look from the start, so that the names are measured
    // for eliding in the font they are drawn in.
    updateStyle();
}

RDeviceSelectItem::~RDeviceSelectItem() = default;

void RDeviceSelectItem::updateStyle()
{
    const QString skin = Wendrill::getAppUiStyleMeetQss();
    if (skin == m_skin)
        return;
    // Remembered before loading, so that the next row with the same skin returns early; the
    // counter tells how often a sheet was really applied.
    m_skin = skin;
    ++m_styleLoads;
    setStyleSheet(deviceMenuStyleSheet(skin, m_ratio));
    ensurePolished();
}

void RDeviceSelectItem::setItem(const slothjson::RDevice_t &item)
{
    // Goes first because a new sheet may change the label's font, which the measuring below relies
    // on.
    updateStyle();
    m_item = item;
    const QString text = QString::fromStdString(item.options.name);
    // At a ratio of 1.5 the limit is 345 pixels: a name 300 wide stays whole, one 400 wide is cut
    // at the right with an ellipsis.
    const int limit = elideWidth(m_ratio);
    const QFontMetrics metrics(m_text->font());
    m_text->setText(metrics.horizontalAdvance(text) >= limit
                        ? metrics.elidedText(text, Qt::ElideRight, limit)
                        : text);
    if (item.options.state == 0)
        setSelected(false);
    else if (item.options.state == 1)
        setSelected(true);
}

void RDeviceSelectItem::setSelected(bool selected)
{
    m_icon->setVisible(selected);
    // The current device's tick, drawn in the colour of its name.
    if (selected && m_icon->pixmap(Qt::ReturnByValue).isNull())
        m_icon->setPixmap(RSkinIcon::pixmap(QStringLiteral("meeting-check"), m_icon->size(),
                                            QColor(0x32, 0xB5, 0x54), m_icon->devicePixelRatioF()));
    // Qt does not evaluate property selectors again by itself when a dynamic property changes,
    // hence the repolish.
    m_text->setProperty("CurStyle", selected ? 1 : 0);
    repolish(m_text);
    // Texts of all rows start where the current row's does.
    const int left = selected ? 12 : m_icon->width() + 22;
    // Both cases put the text at 38 pixels: selected is 12 margin + 16 icon + 10 spacing,
    // unselected is 16 + 22 margin with the hidden icon taking no room.
    m_layout->setContentsMargins(left, 0, 0, 0);
    m_layout->setSpacing(selected ? 10 : 0);
    // Applies the new margins now instead of waiting for a layout event.
    m_layout->activate();
}

void RDeviceSelectItem::setHover(bool hovered)
{
    setProperty("CurStyle", hovered ? 1 : 0);
    repolish(this);
}

void RDeviceSelectItem::loadStyleSheet(const QString &path)
{
    setStyleSheet(readStyleSheet(path));
}

} // namespace Zq::RDaveVOView
