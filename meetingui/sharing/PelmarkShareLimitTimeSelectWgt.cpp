/*
 * Builds the list of share durations and reports the chosen row. A row's click passes its value to
 * slot_selecttimeitemclicked, which moves the mark, emits the signal and hides the list. An owner
 * calls setSelectItem to show a value without any signal being sent back.
 */
#include "meetingui/sharing/PelmarkShareLimitTimeSelectWgt.h"

#include "meetingui/sharing/PelmarkShareLimitSelectItem.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

PelmarkShareLimitTimeSelectWgt::PelmarkShareLimitTimeSelectWgt(QWidget *parent)
    : QWidget(parent)
{
    // Registered under the full name that the signal declares, so the enum can also travel through
    // queued connections.
    qRegisterMetaType<eSelectTimeItem>(
        "Zq::RDaveVOView::PelmarkShareLimitTimeSelectWgt::eSelectTimeItem");
    setObjectName(QStringLiteral("PelmarkShareLimitTimeSelectWgt"));
    m_ratio = Wendrill::displayRadio();
    resize(int(156 * m_ratio), int(176 * m_ratio));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_content"));
    outer->addWidget(frame);
    auto *list = new QVBoxLayout(frame);
    list->setSpacing(0);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    // Its white frame is drawn by the panel's style sheet; translucent only
    // where the display blends, else the uncovered pixels come out black.
    RWindow::setTranslucentWhenComposited(this);
    // The names, the texts and the enum share one order, since the loop casts the index to
    // eSelectTimeItem. Index 2 is the 15 minute row and eFifteenMinutes; a new row has to go into
    // all of them, the loop bounds and the size of m_items.
    const char *const names[] = {"wgt_nolimit", "wgt_tenmin", "wgt_fivmin", "wgt_thrtymin",
                                 "widget_custom"};
    const QString texts[] = {tr("Not limit"), QStringLiteral("10") + tr("Minutes"),
                             QStringLiteral("15") + tr("Minutes"),
                             QStringLiteral("30") + tr("Minutes"), tr("User-defined")};
    for (int i = 0; i < 5; ++i) {
        auto *item = new PelmarkShareLimitSelectItem(frame);
        item->setObjectName(QString::fromLatin1(names[i]));
        item->setText(texts[i]);
        item->setSelected(false);
        item->setState(0);
        list->addWidget(item);
        m_items[size_t(i)] = item;
        // Captured by value, because signal_clicked does not say which row it came from.
        const auto value = static_cast<eSelectTimeItem>(i);
        connect(item, &PelmarkShareLimitSelectItem::signal_clicked, this,
                [this, value] { slot_selecttimeitemclicked(value); });
    }
    list->setContentsMargins(0, int(8 * m_ratio), 0, int(8 * m_ratio));
}

PelmarkShareLimitTimeSelectWgt::~PelmarkShareLimitTimeSelectWgt() = default;

void PelmarkShareLimitTimeSelectWgt::setSelectItem(eSelectTimeItem item)
{
    m_current = item;
    // An unknown value is still remembered in m_current, but the marks stay on the former row.
    if (item < eNoLimit || item > eCustom)
        return;
    for (int i = 0; i < 5; ++i)
        m_items[size_t(i)]->setSelected(i == int(item));
}

void PelmarkShareLimitTimeSelectWgt::slot_selecttimeitemclicked(eSelectTimeItem item)
{
    m_current = item;
    setSelectItem(item);
    // Sent after the mark has moved, so a receiver already reads the new value from selectItem().
    // Clicking the marked row sends it again; dropping repeats is left to the receiver.
    Q_EMIT signal_selectTimeItem(item);
    hide();
}

} // namespace Zq::RDaveVOView
