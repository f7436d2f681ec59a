/*
 * Implements a two-column picker, hours on the left and minutes on the right, used for a duration
 * or a start time according to its kind. Clicks store the chosen text and go out through
 * signal_BtnData, with 0 for the hour and 1 for the minute; a choice of 00:00 moves the minute
 * check on to the smallest step. While shown, the picker holds the focus and filters the
 * application's events, so that a press elsewhere hides it. The field that opened it is exempt, so
 * it can close the picker itself.
 */
#include "plugins/meetingpage/schedulemeetingwgt/CustomTimescroll.h"

#include "foundation/ui/UiHelpers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Pelmark {

// The kind is fixed here and decides the object name, the style sheet, the smallest step and
// whether showing the picker marks and scrolls to a time.
CustomTimescrollBase::CustomTimescrollBase(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    if (objectName().isEmpty())
        setObjectName(kind == Kind::Duration ? QStringLiteral("CustomTimescrollDlg")
                                             : QStringLiteral("CustomTimescrollWidget"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_timescroll"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    m_frame->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    vertical->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // The scroll area takes ownership of the inner widget. Being resizable, it fits that widget to
    // the viewport, so the buttons added later fill the column's width.
    auto column = [this](const char *name, const char *content) {
        auto *area = new QScrollArea(m_frame);
        area->setObjectName(QLatin1String(name));
        area->setWidgetResizable(true);
        auto *inner = new QWidget;
        inner->setObjectName(QLatin1String(content));
        area->setWidget(inner);
        return area;
    };
    m_left = column("scrollArea_timescrollleft", "scrollAreaWidgetContents");
    m_line = new QFrame(m_frame);
    m_line->setObjectName(QStringLiteral("line_timescroll"));
    m_line->setFrameShape(QFrame::VLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_right = column("scrollArea_timescrollright", "scrollAreaWidgetContents_2");
    row->addWidget(m_left);
    row->addWidget(m_line);
    row->addWidget(m_right);

    if (kind == Kind::StartTime)
        m_dateTime = QDateTime::currentDateTime();
    for (int h = 0; h < 24; ++h)
        m_hourList << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    // Twelve entries, "00" to "55", padded to two digits. The padding matters because entries are
    // found by comparing texts: "5" would not match "05".
    for (int m = 0; m < 60; m += 5)
        m_minuteList << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    m_left->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (kind == Kind::StartTime) {
        m_left->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_right->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_line->setStyleSheet(QStringLiteral("background: #E7ECEE;"));
    }
    loadStyleSheet();
    // Button groups are exclusive by default, which keeps one entry checked per column. Both must
    // exist before initTimeButtons adds buttons to them.
    m_hourGroup = new QButtonGroup(this);
    m_minuteGroup = new QButtonGroup(this);
    initTimeButtons();
    // The picker is its panel: sized to it, it is placed by the panel's own
    // size and leaves no transparent margin to catch presses around it.
    ensurePolished();
    adjustSize();
}

void CustomTimescrollBase::loadStyleSheet()
{
    // Exact comparison: only a ratio of 1.5 selects the HD sheet, while 1.25 or 2.0 takes the
    // plain one.
    const bool hd = Lomadex::displayRadio() == 1.5f;
    const QString path =
        m_kind == Kind::Duration
            ? QStringLiteral(":/CustomTimescrollDlg/Resources/qss/") +
                  (hd ? QStringLiteral("customtimescrolldlgHD")
                      : QStringLiteral("customtimescrolldlg")) +
                  QStringLiteral(".qss")
            : QStringLiteral(":/schedulemeetingwgt/customtimescrollwidget/Resources/qss/") +
                  Lomadex::getAppUiStyleQss() +
                  (hd ? QStringLiteral("/customtimescrollwidgetHD")
                      : QStringLiteral("/customtimescrollwidget")) +
                  QStringLiteral(".qss");
    QFile file(path);
    // If the resource cannot be opened, the styles set so far stay in force and the picker still
    // works.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString sheet = styleSheet() + QString::fromLatin1(file.readAll());
    setStyleSheet(sheet);
    // The start-time kind is left out because its line already has a background rule of its own,
    // which this call would replace.
    if (m_kind == Kind::Duration)
        m_line->setStyleSheet(sheet);
}

void CustomTimescrollBase::initTimeButtons()
{
    // One routine fills both columns; the slot is passed as a member pointer so that each column
    // reports to its own handler.
    auto fill = [](QScrollArea *area, const QStringList &texts, const QString &checked,
                   QButtonGroup *group, CustomTimescrollBase *owner,
                   void (CustomTimescrollBase::*slot)()) {
        auto *layout = new QVBoxLayout(area->widget());
        for (const QString &text : texts) {
            auto *button = new QPushButton(area->widget());
            button->setText(text);
            button->setObjectName(text);
            button->setCheckable(true);
            // The picker starts at 02:00. Setting the check in code emits no clicked, so neither
            // slot runs and no data signal goes out.
            if (text == checked)
                button->setChecked(true);
            connect(button, &QPushButton::clicked, owner, slot);
            layout->addWidget(button);
            group->addButton(button);
        }
    };
    fill(m_left, m_hourList, QStringLiteral("02"), m_hourGroup, this,
         &CustomTimescrollBase::sloLeftButtonClicked);
    fill(m_right, m_minuteList, QStringLiteral("00"), m_minuteGroup, this,
         &CustomTimescrollBase::sloRightButtonClicked);
}

// Stands in for the minute when 00:00 is chosen: a duration becomes 00:30, a start time 00:05.
// Both texts must exist in the minute list, or checkText finds nothing.
QString CustomTimescrollBase::smallestStep() const
{
    return m_kind == Kind::Duration ? QStringLiteral("30") : QStringLiteral("05");
}

// Checks the first button with this text, and its group unchecks the previous one. A text that is
// not in the column leaves the selection alone. No clicked is emitted, so a correction made from a
// slot does not call the slots again.
void CustomTimescrollBase::checkText(QScrollArea *column, const QString &text)
{
    for (QPushButton *button : column->findChildren<QPushButton *>())
        if (button->text() == text) {
            button->setChecked(true);
            return;
        }
}

void CustomTimescrollBase::sloLeftButtonClicked()
{
    // The sender is known only while a signal is being delivered; a direct call finds none and
    // returns without doing anything.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    m_strHour = button->text();
    Q_EMIT signal_BtnData(0, m_strHour);
    // Runs after the hour is stored, so it judges the new pair. With minute "00", a click on hour
    // "00" moves the minute check to "30" for a duration or "05" for a start time.
    if (m_strMinute == QLatin1String("00") && m_strHour == QLatin1String("00"))
        checkText(m_right, smallestStep());
}

void CustomTimescrollBase::sloRightButtonClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    m_strMinute = button->text();
    Q_EMIT signal_BtnData(1, m_strMinute);
    // Here the check leaves the entry just clicked: "00" under hour "00" gives way to the smallest
    // step in the same column.
    if (m_strHour == QLatin1String("00") && m_strMinute == QLatin1String("00"))
        checkText(m_right, smallestStep());
}

void CustomTimescrollBase::showEvent(QShowEvent *event)
{
    // Installed only while the picker is shown and removed again in hideEvent, so a hidden picker
    // does not look at the application's events.
    qApp->installEventFilter(this);
    setFocus();
    if (m_kind == Kind::StartTime) {
        // Hours already past are disabled only if the date is today. At 14:20 the entries 00 to 13
        // are greyed out and 14 can still be chosen; for another date the whole column is enabled.
        const bool today = m_dateTime.date() == QDate::currentDate();
        const int hour = QTime::currentTime().hour();
        for (QAbstractButton *button : m_hourGroup->buttons()) {
            if (!today)
                button->setEnabled(true);
            else if (button->text().toInt() < hour)
                button->setEnabled(false);
        }
        showTime(m_dateTime.time());
    }
    QWidget::showEvent(event);
    if (m_kind == Kind::StartTime) {
        // The columns have their sizes once shown; a layout still pending
        // then settles before the first paint.
        scrollToChecked();
        QMetaObject::invokeMethod(this, &CustomTimescrollBase::scrollToChecked,
                                  Qt::QueuedConnection);
    }
}

void CustomTimescrollBase::showTime(const QTime &time)
{
    // The field's time, its minute down to the five-minute step, checked
    // and remembered, so that a click's 00:00 correction goes by what the
    // user sees.
    if (!time.isValid())
        return;
    m_strHour = QStringLiteral("%1").arg(time.hour(), 2, 10, QLatin1Char('0'));
    // Integer division rounds down to an entry that exists: minute 38 gives 38 / 5 * 5 = 35, and
    // minute 4 gives "00".
    m_strMinute = QStringLiteral("%1").arg(time.minute() / 5 * 5, 2, 10, QLatin1Char('0'));
    checkText(m_left, m_strHour);
    checkText(m_right, m_strMinute);
}

void CustomTimescrollBase::scrollToChecked()
{
    // Each column's checked entry at its top (or as far as it scrolls).
    const auto scroll = [](QScrollArea *column, QButtonGroup *group) {
        QAbstractButton *button = group->checkedButton();
        if (!button || !column->widget())
            return;
        // Forces pending geometry to be worked out now; otherwise y() below could still be the
        // position from before the layout ran.
        if (QLayout *layout = column->widget()->layout())
            layout->activate();
        const int spacing = column->widget()->layout() ? column->widget()->layout()->spacing() : 0;
        // Stepping back by the spacing leaves the usual gap above the entry: a button at y 120
        // with spacing 6 scrolls to 114. The scroll bar limits the value to its own range.
        column->verticalScrollBar()->setValue(button->y() - qMax(0, spacing));
    };
    scroll(m_left, m_hourGroup);
    scroll(m_right, m_minuteGroup);
}

void CustomTimescrollBase::setOpener(QWidget *field)
{
    m_opener = field;
}

// Expects screen coordinates. With no opener set, or a hidden one, the answer is false and the
// press or pointer counts as outside.
bool CustomTimescrollBase::onOpener(const QPoint &global) const
{
    return m_opener && m_opener->isVisible() &&
           QRect(m_opener->mapToGlobal(QPoint(0, 0)), m_opener->size()).contains(global);
}

void CustomTimescrollBase::focusOutEvent(QFocusEvent *event)
{
    // Where the focus went tells it as well as the pointer: into one of the
    // picker's entries (a click on it), or to its field by a press (which
    // closes it there, as a second press on the field).
    const QWidget *to = QApplication::focusWidget();
    const QPoint pointer = QCursor::pos();
    // Only a mouse press on the field counts here. Focus that arrives there by keyboard hides the
    // picker, unless the pointer happens to rest on the field.
    const bool toOpener = to && to == m_opener && event->reason() == Qt::MouseFocusReason;
    // The focus is taken back from a clicked entry because focusOutEvent is called only for the
    // widget that loses it; left on a button, the next loss would not arrive here.
    if ((to && isAncestorOf(to)) || QRect(mapToGlobal(QPoint(0, 0)), size()).contains(pointer))
        setFocus();
    else if (!toOpener && !onOpener(pointer))
        hide();
    QWidget::focusOutEvent(event);
}

void CustomTimescrollBase::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

void CustomTimescrollBase::keyPressEvent(QKeyEvent *event)
{
    // Accepting the key stops it here, so a surrounding dialog does not close on the same Escape.
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CustomTimescrollBase::eventFilter(QObject *watched, QEvent *event)
{
    // A press that moves no focus (on a label, the form's background, a
    // scroll bar) never reaches focusOutEvent: every press of the
    // application outside the panel and the opener hides the picker.
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        const bool onPanel =
            QRect(m_frame->mapToGlobal(QPoint(0, 0)), m_frame->size()).contains(global);
        if (!onPanel && !onOpener(global))
            hide();
    }
    // The press is observed, not consumed: the base returns false and the event goes on to its
    // target, so the click that hides the picker also acts on what it hit.
    return QWidget::eventFilter(watched, event);
}

void CustomTimescrollBase::mousePressEvent(QMouseEvent *event)
{
    // The frame fills the picker with zero margins, so the picker's own origin can serve as the
    // frame's corner.
    if (QRect(mapToGlobal(QPoint(0, 0)), m_frame->size()).contains(event->globalPos()))
        setFocus();
    else
        hide();
    QWidget::mousePressEvent(event);
}

CustomTimescrollDlg::CustomTimescrollDlg(QWidget *parent)
    : CustomTimescrollBase(Kind::Duration, parent)
{}

// Returns the check marks to the 02:00 that initTimeButtons starts with; as checkText works
// silently, no signal_BtnData is sent.
void CustomTimescrollDlg::resetCheckedTime()
{
    checkText(m_right, QStringLiteral("00"));
    checkText(m_left, QStringLiteral("02"));
}

CustomTimescrollWidget::CustomTimescrollWidget(QWidget *parent)
    : CustomTimescrollBase(Kind::StartTime, parent)
{}

} // namespace Pelmark
