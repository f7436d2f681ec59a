/*
 * Shows a fixed caption beside the current speaker's name and turns mouse drags into position
 * requests. The constructor builds the nested layouts and loads a style sheet chosen by the
 * display ratio; the name label stays blank until setSpeakerName is first called. Press, move and
 * release share m_dragging and m_dragOffset, and the widget does not move itself: it emits the
 * wanted position and leaves the move to the receiver.
 */
#include "meetingui/video/RVoicingWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

RVoicingWidget::RVoicingWidget(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RVoicingWidget"));
    resize(122, 42);
    setWindowTitle(tr("RVoicingWidget"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_voic"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    outer->addWidget(frame);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(frame);
    inner->setObjectName(QStringLiteral("widget_voic"));
    frameLayout->addWidget(inner);
    auto *innerLayout = new QHBoxLayout(inner);
    innerLayout->setObjectName(QStringLiteral("horizontalLayout"));
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(2);
    row->setContentsMargins(6, 0, 5, 0);
    innerLayout->addLayout(row);
    m_caption = new QLabel(inner);
    m_caption->setObjectName(QStringLiteral("lbvoic_incon"));
    m_text = new QLabel(inner);
    m_text->setObjectName(QStringLiteral("lbvoic_text"));
    // A member's name, shown as it is.
    m_text->setTextFormat(Qt::PlainText);
    row->addWidget(m_caption);
    row->addWidget(m_text);
    // The expanding spacer takes the spare width, keeping caption and name together at the left.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    setAttribute(Qt::WA_TranslucentBackground);
    m_ratio = Wendrill::displayRadio();
    // 1.5 is exact in a float, so the comparison is reliable; every other ratio, larger ones
    // included, takes the standard sheet. If the file cannot be opened, the widget stays without a
    // sheet of its own.
    QFile sheet(m_ratio == 1.5f ? QStringLiteral(":/qss/qss/RightTipLabelHD.qss")
                                : QStringLiteral(":/qss/qss/RightTipLabel.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(tr(sheet.readAll().constData()));
    m_caption->setText(tr("Statement:"));
}

RVoicingWidget::~RVoicingWidget() = default;

void RVoicingWidget::setSpeakerName(const QString &name)
{
    if (name.isEmpty()) {
        m_text->setText(tr("none"));
        m_text->setProperty("CurStyle", QStringLiteral("Empty"));
    } else {
        m_text->setText(name);
        m_text->setProperty("CurStyle", QStringLiteral("NonEmpty"));
    }
    // Changing a dynamic property does not make Qt evaluate style sheet rules again; setting the
    // style polishes the label anew, so rules that select on CurStyle take effect.
    m_text->setStyle(QApplication::style());
}

void RVoicingWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    qDebug() << "RVoicingWidget::mousePressEvent pos " << pos();
    // Keeps the distance from cursor to widget origin, so the label does not jump to the cursor.
    // With the widget at (100,50) and a press at (130,60) the offset is (-30,-10); moving to
    // (200,90) then reports (170,80).
    m_dragOffset = pos() - event->globalPos();
}

void RVoicingWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        emit signal_smallVideoWidgetMove(event->globalPos() + m_dragOffset);
}

void RVoicingWidget::mouseReleaseEvent(QMouseEvent *)
{
    // The release of any button ends the drag.
    m_dragging = false;
}

void RVoicingWidget::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}
