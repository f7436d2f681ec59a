#include "plugins/meetingpage/meetlist/MeetListHistoryItem.h"

#include "foundation/ui/UiHelpers.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

void restyle(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

QLabel *MeetListHistoryItem::label(const char *name, Qt::Alignment align)
{
    auto *l = new QLabel(m_widget);
    l->setObjectName(QLatin1String(name));
    // Names and numbers come from the service: never rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    return l;
}

MeetListHistoryItem::MeetListHistoryItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MeetListHistoryItem"));
    resize(652, 178);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("widget"));
    m_widget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_widget);
    auto *row = new QHBoxLayout(m_widget);
    row->setSpacing(30);
    row->setContentsMargins(24, 14, 24, 14);

    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(10);
    m_title = label("lableTitle", Qt::AlignLeft | Qt::AlignVCenter);
    m_meetType = label("label_meetType", Qt::AlignCenter);
    titleLine->addWidget(m_title);
    titleLine->addWidget(m_meetType);
    titleLine->addStretch();
    left->addLayout(titleLine);
    m_num = label("lableNum", Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(m_num);
    row->addLayout(left);

    auto *right = new QHBoxLayout;
    right->setSpacing(21);
    right->setContentsMargins(0, 0, 0, 0);
    auto *host = new QHBoxLayout;
    host->setSpacing(20);
    host->addStretch();
    m_host = label("lableHostName", Qt::AlignLeft | Qt::AlignVCenter);
    host->addWidget(m_host);
    right->addLayout(host);
    m_time = label("lableTime", Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(m_time);
    right->addStretch();
    auto *actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->setContentsMargins(8, 0, 0, 0);
    m_join = label("labelJoin", Qt::AlignCenter);
    m_line = new QFrame(m_widget);
    m_line->setObjectName(QStringLiteral("buttonline"));
    m_line->setFrameShape(QFrame::VLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_line->setFont(QFont(QStringLiteral("Microsoft YaHei UI")));
    m_more = new QPushButton(m_widget);
    m_more->setObjectName(QStringLiteral("morepushButton"));
    // Two small buttons centred on the row: a label would otherwise fill the
    // row's height while the push button keeps its own.
    m_join->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    actions->addWidget(m_join, 0, Qt::AlignVCenter);
    actions->addWidget(m_line);
    actions->addWidget(m_more, 0, Qt::AlignVCenter);
    right->addLayout(actions);
    row->addLayout(right);

    for (QWidget *w : std::initializer_list<QWidget *>{m_widget, m_title, m_meetType, m_num, m_host,
                                                       m_time, m_join, m_more})
        w->setProperty("HoverState", 0);

    ratio = Lomadex::displayRadio();
    const QString skin = Lomadex::getAppUiStyleQss();
    QString path;
    if (ratio == 1.0f)
        path = QStringLiteral(":/qss/%1/meetlistitem.qss").arg(skin);
    else if (ratio == 1.5f)
        path = QStringLiteral(":/qss/%1/meetlistitemHD.qss").arg(skin);
    if (!path.isEmpty()) {
        QFile file(path);
        setStyleSheet(file.open(QIODevice::ReadOnly) ? tr(file.readAll().constData()) : QString());
    }
    setMouseTracking(true);
    m_line->hide();
    m_more->hide();
    m_join->hide();
    if (ratio == 1.5f) {
        actions->setSpacing(int(12 * 1.5));
        row->setContentsMargins(int(24 * 1.5), int(14 * 1.5), int(24 * 1.5), int(14 * 1.5));
    }
    m_join->setAccessibleName(QStringLiteral("labelJoin"));
    m_more->setAccessibleName(QStringLiteral("morepushButton"));
    connect(m_more, &QPushButton::clicked, this, &MeetListHistoryItem::slot_moreButton);
    m_meetType->setText(tr("period"));
}

QString MeetListHistoryItem::timeText(const MeetListItemData &data, const QDateTime &now,
                                      int &hoverState)
{
    const QDateTime start =
        QDateTime::fromString(data.startTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!start.isValid()) {
        hoverState = 0;
        return QString();
    }
    if (data.hasStarted && !data.plainStartTime) {
        hoverState = 1;
        return tr("Has started");
    }
    const qint64 diff = now.msecsTo(start);
    if (!data.plainStartTime && diff > 0 && diff <= 1800000) {
        hoverState = 2;
        return tr("Countdown") + QString::number(diff / 60000) + tr("minute") +
               QString::number((diff % 60000) / 1000) + tr("second");
    }
    hoverState = 0;
    // The one form of the page's dates, as the history list shows them:
    // "2030.01.07", never "2030.1.07".
    return tr("Start time ") + start.toString(QStringLiteral("yyyy.MM.dd hh:mm"));
}

void MeetListHistoryItem::setItemData(const MeetListItemData &data)
{
    // The style sheet sets the title's font: measure with it, not with the
    // font the label had before its first polish.
    m_title->ensurePolished();
    const QFontMetrics metrics(m_title->font());
    // The full title's width as the label measures it (glyphs reaching past
    // their advance, the sheet's padding, its indent beside the sheet's
    // border): a label as wide as the bare advance cuts the last letters off.
    // The previous row's fixed width goes first, as the label never measures
    // itself below its minimum.
    m_title->setMinimumWidth(0);
    m_title->setMaximumWidth(QWIDGETSIZE_MAX);
    m_title->setText(data.confName);
    const int full = m_title->sizeHint().width();
    const int width = full > 228 * ratio ? int(228 * ratio) : full;
    m_title->setFixedWidth(width);
    // The text is cut only where the label ends: a title that fits its label
    // is shown whole (one a little over 150 px got a label wide enough for
    // all of it and still lost its end).
    const int around = full - metrics.horizontalAdvance(data.confName);
    m_title->setText(full <= width
                         ? data.confName
                         : metrics.elidedText(data.confName, Qt::ElideRight, width - around));
    m_meetType->setVisible(data.permanentEnable == 2);
    meetingOwner = data.meetingOwner;
    m_more->setText(QString());
    m_num->setText(tr("MeetingId  ") +
                   metrics.elidedText(data.thirdConfId, Qt::ElideRight, int(100 * ratio)));
    m_host->setText(tr("Host  ") +
                    metrics.elidedText(data.chairmanName, Qt::ElideRight, int(100 * ratio)));
    int state = 0;
    m_time->setText(timeText(data, now(), state));
    m_time->setProperty("HoverState", state);
    restyle(m_time);
}

void MeetListHistoryItem::setHoverState(bool hovered)
{
    const int state = hovered ? 1 : 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_widget, m_title, m_meetType, m_num, m_host,
                                                       m_join, m_more})
        w->setProperty("HoverState", state);
    for (QWidget *w : std::initializer_list<QWidget *>{m_more, m_join, m_widget, m_title,
                                                       m_meetType, m_num, m_host, m_line})
        restyle(w);
    if (hovered) {
        m_host->hide();
        m_time->hide();
        m_more->setText(tr("MoreBtn"));
        m_more->show();
        m_join->setText(tr("Join Meeting  "));
        m_join->show();
        // One height for both, whichever of label and button draws taller.
        const int height = qMax(m_join->sizeHint().height(), m_more->sizeHint().height());
        m_join->setFixedHeight(height);
        m_more->setFixedHeight(height);
    } else {
        m_host->show();
        m_time->show();
        m_line->hide();
        m_join->hide();
        m_more->hide();
    }
}

void MeetListHistoryItem::slot_moreButton()
{
    qDebug() << "MeetListHistoryItem::slot_moreButton: morebutton clicked";
    Q_EMIT signal_moreButton(m_num->text(), meetingOwner);
}

void MeetListHistoryItem::enterEvent(QEvent *event)
{
    qDebug() << "MeetListHistoryItem enterEvent(QEvent *event)";
    QWidget::enterEvent(event);
}

void MeetListHistoryItem::leaveEvent(QEvent *event)
{
    qDebug() << "MeetListHistoryItem leaveEvent(QEvent *event)";
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

} // namespace Pelmark
