/*
 * Builds the widget that is drawn for one row of the sign-in list: start time and badge in a frame
 * of a set minimum width, then the count, then the details button at the right. setSign replaces
 * the texts and setHovered the background. Neither touches what the other set, so code that reuses
 * the widget for several rows has to call both. Sizes come from a style sheet filled in for the
 * display ratio.
 */
#include "meetingui/chat/RSignListItem.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString itemStyleSheet(double k)
{
    // Fractions are cut off: 249 at scale 1.5 is 373.5 and becomes 373px.
    const auto px = [k](double v) { return QString::number(static_cast<int>(v * k)) + "px"; };
    // The first call passes nine strings, which fill %1 to %9 in one pass; %10 is then the lowest
    // mark left and takes the 16 of the second call. A mark added in between shifts this
    // numbering.
    return QStringLiteral("QWidget{font-family:\"Microsoft YaHei\";}"
                          "QFrame#frame_detailsTime{min-width:%1;}"
                          "QFrame#frame_SignListItem{min-width:%2;padding-left:%3;"
                          "padding-right:%4;background:white;}"
                          "QFrame#frame_SignListItem[CurStyle=\"1\"]{background:#F1F3F8;}"
                          "QLabel#label_detailsTime,QLabel#label_signAllNum{font-size:%5;"
                          "color:#333333;}"
                          "QLabel#label_signStatus{min-width:%6;max-width:%6;min-height:%7;"
                          "max-height:%7;margin-left:%8;color:#6D99FE;background:#E3EDFF;}"
                          "QPushButton#pushButton_signDetails{min-width:%9;min-height:%10;"
                          "font-size:%5;color:#5083FF;border:none;background:transparent;}"
                          "QPushButton#pushButton_signDetails:hover{color:#3C72F4;}")
        .arg(px(249), px(460), px(15), px(29), px(14), px(64), px(18), px(7), px(45))
        .arg(px(16));
}

QLabel *label(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // Plain text keeps Qt from showing a value that looks like markup as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

RSignListItem::RSignListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RSignListItem"));
    // Only a starting size; RSignListDelegate fits the widget to the row before each grab.
    resize(608, 55);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_SignListItem"));
    outer->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto *timeFrame = new QFrame(m_frame);
    timeFrame->setObjectName(QStringLiteral("frame_detailsTime"));
    auto *timeRow = new QHBoxLayout(timeFrame);
    timeRow->setSpacing(0);
    timeRow->setContentsMargins(0, 0, 0, 0);
    m_time = label("label_detailsTime", timeFrame);
    m_status = label("label_signStatus", timeFrame);
    m_status->setAlignment(Qt::AlignCenter);
    timeRow->addWidget(m_time);
    timeRow->addWidget(m_status);
    timeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(timeFrame);
    m_count = label("label_signAllNum", m_frame);
    row->addWidget(m_count);
    // The stretching spacer pushes the button to the right, where RSignListDelegate::detailsRect
    // expects it.
    row->addItem(new QSpacerItem(397, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_details = new QPushButton(m_frame);
    m_details->setObjectName(QStringLiteral("pushButton_signDetails"));
    m_details->setContextMenuPolicy(Qt::PreventContextMenu);
    row->addWidget(m_details);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ratio = Wendrill::displayRadio();
    // The sheet is set for these two ratios only; with another one the widget keeps the look it
    // inherits.
    if (m_ratio == 1.0f || m_ratio == 1.5f)
        setStyleSheet(itemStyleSheet(static_cast<double>(m_ratio)));
    // Hidden until setSign gets a row whose sign-in is running.
    m_status->hide();
    m_details->setText(tr("Details"));
    m_status->setText(tr("Signing in"));
    setHovered(false);
}

RSignListItem::~RSignListItem() = default;

void RSignListItem::setSign(const RSignListRow &row)
{
    m_time->setText(row.startTime);
    m_count->setText(row.signCount);
    m_status->setVisible(row.currentSign);
}

void RSignListItem::setHovered(bool on)
{
    m_frame->setProperty("CurStyle", on ? 1 : 0);
    // The sheet's rule tests CurStyle, but Qt does not evaluate it again just because the property
    // changed; setting the style afterwards forces that. In the reverse order the previous
    // background would stay.
    m_frame->setStyle(QApplication::style());
}
