/*
 * Implements a date field whose icon opens a calendar popup, and the popup window itself. The
 * popup and its calendar are built on first use; until then the field holds the date limits and
 * hands them over when the calendar is created. A click on a day travels from the calendar's
 * signal to onDateChosen, which writes the text, hides the popup and emits signal_UpdateDate. The
 * popup closes itself through focus: it takes the focus when shown and hides when it loses it with
 * the pointer outside.
 */
#include "plugins/meetingpage/schedulemeetingwgt/QCalendarTimeEdit.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/MeetingStyle.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCustomCalendarTimeWidget.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>

namespace Pelmark {

BackPaintWidget::BackPaintWidget(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

// When the pointer is still inside, the focus has usually gone to a child such as the day table,
// so the popup takes it back; otherwise the next press outside would bring no focusOutEvent here
// and the popup would stay open.
void BackPaintWidget::focusOutEvent(QFocusEvent *event)
{
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    if (area.contains(QCursor::pos()))
        setFocus();
    else
        hide();
    QWidget::focusOutEvent(event);
}

// A plain QWidget subclass does not draw a style sheet's background by itself; drawing PE_Widget
// through the style does it.
void BackPaintWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Taking the focus here is what makes a later focusOutEvent, and so the automatic hiding,
// possible.
void BackPaintWidget::showEvent(QShowEvent *event)
{
    setFocus();
    QWidget::showEvent(event);
}

QDateTime QCalendarTimeEdit::soonToday()
{
    // Only the date reaches the calendar: the day stays today even when the
    // five minutes run past midnight.
    const QDateTime now = QDateTime::currentDateTime();
    // QTime::addSecs wraps at midnight: at 23:58 the result is 00:03 of the same day, a moment
    // already past, which slot_BtnClicked then raises to the current time.
    return QDateTime(now.date(), now.time().addSecs(300));
}

QCalendarTimeEdit::QCalendarTimeEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_minDateTime(soonToday())
    , m_maxDateTime(QDate::currentDate().addDays(365), QTime(23, 59, 59, 0))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setMouseTracking(true);
    m_iconLayout = new QHBoxLayout;
    m_button = new QPushButton;
    m_button->setObjectName(QStringLiteral("calendarIconBtn"));
    m_button->setContextMenuPolicy(Qt::NoContextMenu);
    m_button->setCursor(Qt::PointingHandCursor);
    const float r = Lomadex::displayRadio();
    m_button->setFixedSize(int(16 * r), int(16 * r));
    m_iconLayout->addWidget(m_button);
    // The wide left margin pushes the icon to the right end of the field. Margins are given for a
    // ratio of 1 and scaled: at 1.5 the 140 becomes 210.
    m_iconLayout->setContentsMargins(int(140 * r), int(8 * r), int(11 * r), 0);
    setLayout(m_iconLayout);
    // The calendar the navigation's schedule entry shows, drawn at the
    // button's size: the skin has no picture files for it, and a border
    // image of a missing file left an empty square in the field.
    m_button->setIcon(MeetingStyle::entryIcon(QStringLiteral("Schedult meeting"), int(16 * r)));
    m_button->setIconSize(QSize(int(16 * r), int(16 * r)));
    m_button->setFlat(true);
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton{border: none; background: transparent; padding: 0; outline: none;}"));
    connect(m_button, &QPushButton::clicked, this, &QCalendarTimeEdit::slot_BtnClicked);
    // Queued, so the popup opens from the event loop after the code that emitted signal_show has
    // returned.
    connect(this, &QCalendarTimeEdit::signal_show, this, &QCalendarTimeEdit::slot_BtnClicked,
            Qt::QueuedConnection);
}

QCalendarTimeEdit::~QCalendarTimeEdit()
{
    // The popup is a window of its own (no parent): it goes with the field.
    if (m_popup)
        m_popup->deleteLater();
}

// Gives an invalid QDate while the field is empty, as it is at first and after onCleared.
QDate QCalendarTimeEdit::date() const
{
    return QDate::fromString(text(), QStringLiteral("yyyy-MM-dd"));
}

// Runs once, from whichever of slot_BtnClicked and setCalendarSelectedDate comes first. The
// language is read only here, so setLanguage has to be called before that.
void QCalendarTimeEdit::initCalendarWidget()
{
    m_popup = new BackPaintWidget;
    m_popup->setWindowFlags(Qt::FramelessWindowHint | Qt::SubWindow);
    m_popup->setObjectName(QStringLiteral("calendarFramWidget"));
    QFile file(QStringLiteral(":/schedulemeetingwgt/Referencecalendar/Resources/qss/") +
               Lomadex::getAppUiStyleQss() + QStringLiteral("/CalendarWidget") +
               QStringLiteral(".qss"));
    if (file.open(QIODevice::ReadOnly))
        m_popup->setStyleSheet(m_popup->styleSheet() + QString::fromLatin1(file.readAll()));
    m_popup->setAttribute(Qt::WA_TranslucentBackground, true);
    auto *layout = new QHBoxLayout;
    // These 8 px around the calendar match the -8 offset in slot_BtnClicked, so the calendar
    // itself, not the popup's edge, lines up with the field.
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    m_calendar = new QCustomCalendarTimeWidget(m_popup, QString(m_language));
    m_popup->setCalendar(m_calendar);
    // Limits set before the calendar existed were only stored in the field; they are applied now.
    m_calendar->setMinDateTime(m_minDateTime);
    m_calendar->setMaxDateTime(m_maxDateTime);
    layout->addWidget(m_calendar);
    m_popup->setLayout(layout);
    connect(m_calendar, &QCustomCalendarTimeWidget::signalSetCalendarTime, this,
            &QCalendarTimeEdit::onDateChosen, Qt::DirectConnection);
    connect(m_calendar, &QCustomCalendarTimeWidget::signalClearDateTime, this,
            &QCalendarTimeEdit::onCleared, Qt::DirectConnection);
    m_popup->hide();
}

void QCalendarTimeEdit::slot_BtnClicked()
{
    if (!m_calendar)
        initCalendarWidget();
    const QDateTime now = QDateTime::currentDateTime();
    // A minimum that has slipped into the past is moved up to now, while a later one stays. With a
    // minimum of 10:05, opening at 10:03 changes nothing and opening at 10:06 makes it 10:06.
    if (now > m_minDateTime)
        setMinDateTime(now);
    m_popup->show();
    // Below the field (8 px to its left), inside the field's screen.
    Lomadex::placePopup(m_popup, this, QPoint(-8, 0));
}

void QCalendarTimeEdit::hideCalendarTimeWidget()
{
    if (m_popup)
        m_popup->hide();
}

void QCalendarTimeEdit::setMinDateTime(const QDateTime &dateTime)
{
    m_minDateTime = dateTime;
    if (m_calendar)
        m_calendar->setMinDateTime(dateTime);
}

void QCalendarTimeEdit::setMaxDateTime(const QDateTime &dateTime)
{
    m_maxDateTime = dateTime;
    if (m_calendar)
        m_calendar->setMaxDateTime(dateTime);
}

// Both ends can be chosen, so the range covers 90 days: from 1 March it runs to 29 May.
void QCalendarTimeEdit::setDateRangeFrom(const QDateTime &t)
{
    setMinDateTime(t);
    setMaxDateTime(t.addDays(89));
}

void QCalendarTimeEdit::resetMinDateTime()
{
    setMinDateTime(soonToday());
}

void QCalendarTimeEdit::setCalendarSelectedDate(const QDate &date)
{
    if (!m_calendar)
        initCalendarWidget();
    m_calendar->setCalendarSelectedDate(date);
}

void QCalendarTimeEdit::setButtonMargins(int left, int top, int right, int bottom)
{
    if (!m_iconLayout)
        return;
    const float r = Lomadex::displayRadio();
    m_iconLayout->setContentsMargins(int(left * r), int(top * r), int(right * r), int(bottom * r));
}

// The text is set before the signal goes out, so a receiver that calls date() gets the new day.
// The popup exists here because only its calendar triggers this slot.
void QCalendarTimeEdit::onDateChosen(const QDateTime &date)
{
    setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    m_popup->hide();
    Q_EMIT signal_UpdateDate();
}

// Empties the field without emitting signal_UpdateDate, unlike a chosen day.
void QCalendarTimeEdit::onCleared()
{
    clear();
    m_popup->hide();
}

// Calls QWidget's handler instead of QLineEdit's, so a press neither places the text cursor nor
// starts a selection.
void QCalendarTimeEdit::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

// Left empty so that keys cannot edit the text; it changes only through setText and clear.
void QCalendarTimeEdit::keyPressEvent(QKeyEvent *) {}

} // namespace Pelmark
