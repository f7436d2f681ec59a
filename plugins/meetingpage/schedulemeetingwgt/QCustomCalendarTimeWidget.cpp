/*
 * Turns QCalendarWidget into the date field's month view, with its own title bar and its own
 * drawing of special days. The arrow buttons move the shown page, and the page change refreshes
 * the title; the selection stays as it was. A click on a day selects it and sends it out at once
 * through signalSetCalendarTime. Hover events store the pointer position, which paintCell reads to
 * mark the day under it. The font size has to be settled before initCalendar runs, since the
 * header and title fonts are built there.
 */
#include "plugins/meetingpage/schedulemeetingwgt/QCustomCalendarTimeWidget.h"

#include "foundation/ui/UiHelpers.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace Pelmark {

// Creates a fresh base style from the application style's name. Passing the application's style
// object instead would make the proxy take ownership of it. A widget does not own the style given
// to setStyle, so the parent set here is what frees this one.
QCustomStyle::QCustomStyle(QWidget *parent)
    : QProxyStyle(QApplication::style()->objectName())
{
    setParent(parent);
}

void QCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QCustomCalendarTimeWidget::QCustomCalendarTimeWidget(QWidget *parent, const QString &language)
    : QCalendarWidget(parent)
{
    const float ratio = Lomadex::displayRadio();
    // Chosen before initCalendar, which copies the size into the header and title fonts. At a
    // ratio of 1.5 the font is 18 px and the widget 645 by 450.
    if (ratio > 1)
        m_fontSize = 18;
    initCalendar(language);
    setFixedSize(int(430 * ratio), int(300 * ratio));
    setMouseTracking(true);
    // Makes Qt send the hover events that event() uses to track the pointer.
    setAttribute(Qt::WA_Hover, true);
    setStyleSheet(QStringLiteral(
        "QDateEdit#QCustomCalendarTimeWidget{background:#4455ff;color:white;selection-color:"
        "yellow;font-size:24px;border-radius:5px;border:2px solid "
        "#4455ff;}QCalendarWidget#QCustomCalendarTimeWidget{border-radius:8px;}QCalendarWidget "
        "QTableView{alternate-background-color: rgb(128, 128, "
        "128);border-bottom-left-radius:8px;border-bottom-right-radius:8px;}"));
}

QCustomCalendarTimeWidget::~QCustomCalendarTimeWidget() = default;

// The skin named "green" has its own colour; every other name, an empty one included, gets the
// blue.
QColor QCustomCalendarTimeWidget::skinColour(const QString &skin)
{
    return skin == QLatin1String("green") ? QColor(52, 165, 81) : QColor(96, 144, 255);
}

// Languages other than "en" and "zh" keep the default locale and header format.
void QCustomCalendarTimeWidget::initCalendar(const QString &language)
{
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    if (language == QLatin1String("en")) {
        setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
        setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    } else if (language == QLatin1String("zh")) {
        setLocale(QLocale(QLocale::Chinese, QLocale::AnyCountry));
        setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    }
    // Qt's own navigation bar gives way to the one built in initTopWidget.
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setStyle(new QCustomStyle(this));

    QTextCharFormat format;
    format.setForeground(QColor(51, 51, 51));
    format.setBackground(QColor(255, 255, 255));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(m_fontSize);
    format.setFont(font);
    setHeaderTextFormat(format);
    // Qt draws Saturday and Sunday in red by default; giving all seven days the same format
    // removes that.
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday,
                              Qt::Thursday, Qt::Friday})
        setWeekdayTextFormat(day, format);

    initTopWidget();
    initBottomWidget();
    // Keeps the title in step however the page changes, through the arrows or through Qt itself.
    connect(
        this, &QCalendarWidget::currentPageChanged, this,
        [this](int year, int month) { updateDataLabel(year, month); }, Qt::DirectConnection);
    // Qt emits clicked only for days within the minimum and maximum, so a greyed day reports
    // nothing.
    connect(this, &QCalendarWidget::clicked, this, &QCustomCalendarTimeWidget::onUpdateHMSmmTime);
}

void QCustomCalendarTimeWidget::initTopWidget()
{
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("CalendarTopWidget"));
    top->setFixedHeight(40);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(4);
    auto button = [top](const char *name) {
        auto *b = new QPushButton(top);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(16, 16);
        return b;
    };
    CalendarLeftYearBtn = button("CalendarLeftYearBtn");
    CalendarLeftMonthBtn = button("CalendarLeftMonthBtn");
    CalendarRightYearBtn = button("CalendarRightYearBtn");
    CalendarRightMonthBtn = button("CalendarRightMonthBtn");
    CalendarDataLabel = new QLabel(top);
    CalendarDataLabel->setObjectName(QStringLiteral("CalendarDataLabel"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(m_fontSize);
    CalendarDataLabel->setFont(font);
    row->addWidget(CalendarLeftYearBtn);
    row->addWidget(CalendarLeftMonthBtn);
    row->addStretch();
    row->addWidget(CalendarDataLabel);
    row->addStretch();
    row->addWidget(CalendarRightMonthBtn);
    row->addWidget(CalendarRightYearBtn);
    // QCalendarWidget lays out its parts in a vertical box; index 0 puts the bar above the day
    // table.
    if (auto *vertical = qobject_cast<QVBoxLayout *>(layout()))
        vertical->insertWidget(0, top);
    for (QPushButton *b :
         {CalendarLeftYearBtn, CalendarLeftMonthBtn, CalendarRightYearBtn, CalendarRightMonthBtn})
        connect(b, &QPushButton::clicked, this, &QCustomCalendarTimeWidget::onbtnClicked);
    // The first page brings no currentPageChanged, so the title is filled once by hand.
    updateDataLabel(selectedDate().year(), selectedDate().month());
}

void QCustomCalendarTimeWidget::initBottomWidget()
{
    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("CalendarBottomWidget"));
    m_bottom->setFixedHeight(40);
    m_bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(m_bottom);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);
    CalendarEnsureBtn = new QPushButton(QString::fromUtf8("确定"), m_bottom);
    CalendarEnsureBtn->setObjectName(QStringLiteral("CalendarEnsureBtn"));
    CalendarEnsureBtn->setFixedSize(40, 22);
    CalendarClearBtn = new QPushButton(QString::fromUtf8("清空"), m_bottom);
    CalendarClearBtn->setObjectName(QStringLiteral("CalendarClearBtn"));
    CalendarClearBtn->setFixedSize(40, 22);
    row->addStretch();
    row->addWidget(CalendarClearBtn);
    row->addWidget(CalendarEnsureBtn);
    layout()->addWidget(m_bottom);
    // An invalid QTime paired with a valid date makes QDateTime use midnight, so only the day
    // carries meaning.
    connect(CalendarEnsureBtn, &QPushButton::clicked, this,
            [this] { Q_EMIT signalSetCalendarTime(QDateTime(selectedDate(), QTime())); });
    connect(CalendarClearBtn, &QPushButton::clicked, this,
            [this] { Q_EMIT signalClearDateTime(); });
    // A day is chosen by clicking it; the bar stays hidden.
    m_bottom->hide();
}

void QCustomCalendarTimeWidget::updateDataLabel(int year, int month)
{
    // Listed so that the catalogues carry every month's name.
    static const char *const months[] = {
        QT_TR_NOOP("1month"), QT_TR_NOOP("2month"),  QT_TR_NOOP("3month"),  QT_TR_NOOP("4month"),
        QT_TR_NOOP("5month"), QT_TR_NOOP("6month"),  QT_TR_NOOP("7month"),  QT_TR_NOOP("8month"),
        QT_TR_NOOP("9month"), QT_TR_NOOP("10month"), QT_TR_NOOP("11month"), QT_TR_NOOP("12month")};
    // Months count from 1 and the array from 0: month 3 takes months[2], "3month". An untranslated
    // title for March 2025 reads "3month  2025year". A month outside 1 to 12 leaves the name empty
    // instead of reading past the array.
    const QString monthText = month >= 1 && month <= 12 ? tr(months[month - 1]) : QString();
    // The month's name, then the year with its mark ("年" in Chinese, none in English).
    CalendarDataLabel->setText(tr("%1  %2year").arg(monthText, QString::number(year)));
}

// One slot serves all four arrows and tells them apart by sender(), so it works only when reached
// through a signal; called directly it finds no match and does nothing.
void QCustomCalendarTimeWidget::onbtnClicked()
{
    QObject *from = sender();
    if (from == CalendarLeftYearBtn)
        showPreviousYear();
    else if (from == CalendarLeftMonthBtn)
        showPreviousMonth();
    else if (from == CalendarRightYearBtn)
        showNextYear();
    else if (from == CalendarRightMonthBtn)
        showNextMonth();
}

// The argument is not needed: Qt has already made the clicked day the selected one when this runs.
void QCustomCalendarTimeWidget::onUpdateHMSmmTime(const QDate &)
{
    Q_EMIT signalSetCalendarTime(QDateTime(selectedDate(), QTime()));
}

// The full date and time is kept for minDateTime(), but the calendar limits by day only. Qt moves
// the selected day forward if it falls before the new minimum.
void QCustomCalendarTimeWidget::setMinDateTime(const QDateTime &dateTime)
{
    m_minimum = dateTime;
    setMinimumDate(dateTime.date());
}

// Works like setMinDateTime at the other end: a selected day after the new maximum is pulled back
// to it.
void QCustomCalendarTimeWidget::setMaxDateTime(const QDateTime &dateTime)
{
    m_maximum = dateTime;
    setMaximumDate(dateTime.date());
}

void QCustomCalendarTimeWidget::setCalendarSelectedDate(const QDate &date)
{
    setSelectedDate(date);
    // Reads the selection back instead of using the argument, because Qt keeps the selected day
    // within the allowed range.
    updateDataLabel(selectedDate().year(), selectedDate().month());
}

bool QCustomCalendarTimeWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        const QPoint pos = static_cast<QHoverEvent *>(event)->pos();
        // Hover positions are relative to the whole calendar, whereas paintCell's rectangles are
        // relative to the day table below the title bar. The y value is therefore shifted up: a
        // hover at y 137 is stored as 100. The update() that follows asks for a repaint with the
        // new point.
        m_Point = QPoint(pos.x(), pos.y() - 37);
        update();
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void QCustomCalendarTimeWidget::mouseMoveEvent(QMouseEvent *event)
{
    qDebug() << "mouse move ";
    m_Point = event->pos();
}

// The circle is 6 px smaller than the cell's height and centred across its width. In a cell 60
// wide and 40 high at the origin, d is 34, the left edge is 30 - 17 = 13 and the top is 3.
void QCustomCalendarTimeWidget::drawDayCircle(QPainter *painter, const QRect &rect)
{
    const int d = rect.height() - 6;
    painter->drawEllipse(rect.x() + rect.width() / 2 - d / 2, rect.y() + 3, d, d);
}

// The order of the cases is their priority. The chosen day is filled even when it is today, a day
// out of range stays grey under the pointer, and today keeps its outline when hovered. Each case
// picks the number's colour for the shared drawing at the end; ordinary days go to Qt's own
// painting.
void QCustomCalendarTimeWidget::paintCell(QPainter *painter, const QRect &rect,
                                          const QDate &date) const
{
    const QColor skin = skinColour(Lomadex::getAppUiStyleQss());
    QColor number;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (date == selectedDate()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(skin);
        drawDayCircle(painter, rect);
        number = QColor(255, 255, 255);
    } else if (date < minimumDate() || date > maximumDate()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(249, 249, 249));
        // Spans the cell's full width, so neighbouring days out of range join into one band.
        painter->drawRect(rect.x(), rect.y() + 3, rect.width(), rect.height() - 6);
        number = QColor(220, 220, 220);
    } else if (date == QDate::currentDate()) {
        painter->setPen(skin);
        drawDayCircle(painter, rect);
        number = skin;
    } else if (rect.contains(m_Point)) {
        qDebug() << "rect:" << rect << "m_Point:" << m_Point;
        qDebug() << "date.day():" << date.day();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(220, 220, 220));
        drawDayCircle(painter, rect);
        number = QColor(1, 1, 1);
    } else {
        // The early return skips the restore at the end, so the saved painter state is given back
        // here, before Qt draws the cell with it.
        painter->restore();
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    QFont font = painter->font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(m_fontSize);
    painter->setFont(font);
    painter->setPen(number);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

} // namespace Pelmark
