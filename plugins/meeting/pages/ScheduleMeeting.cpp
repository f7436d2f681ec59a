/*
 * Builds the form for one meeting, fills it for a new or an existing one, and turns its fields
 * back into a record. The widgets hold the current values; m_record holds the record being edited,
 * and the m_stored texts hold the baseline that hasUnsavedChanges compares with. resetForm empties
 * both and loadMeeting sets both, while initDefaults sets just the baseline, so it has to come
 * after a reset, not before. Commit checks the fields in turn, stops at the first failure with a
 * tip, and otherwise emits a changed copy of m_record. Start and end texts are compared to the
 * minute but sent with seconds.
 */
#include "plugins/meeting/pages/ScheduleMeeting.h"

#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RTipDialog.h"
#include "plugins/meeting/widgets/MeetingHeader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

const char kTextFormat[] = "yyyy-MM-dd HH:mm";
const char kRecordFormat[] = "yyyy-MM-dd HH:mm:ss";

} // namespace

ScheduleMeeting::ScheduleMeeting(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScheduleMeeting"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new MeetingHeader(this);
    layout->addWidget(m_header);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("scheduleBody"));
    layout->addWidget(body, 1);
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(32, 24, 32, 24);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(18);
    // Column 1 takes the spare width, so the captions in column 0 stay as narrow as their text.
    grid->setColumnStretch(1, 1);

    m_subjectCaption = new QLabel(body);
    m_subject = new QLineEdit(body);
    m_subject->setObjectName(QStringLiteral("subjectEdit"));
    m_subject->setMaxLength(64);
    m_startCaption = new QLabel(body);
    auto *startRow = new QHBoxLayout;
    m_date = new QDateEdit(body);
    m_date->setObjectName(QStringLiteral("startDateEdit"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_time = new QTimeEdit(body);
    m_time->setObjectName(QStringLiteral("startTimeEdit"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    startRow->addWidget(m_date, 1);
    startRow->addWidget(m_time, 1);
    m_durationCaption = new QLabel(body);
    auto *durationRow = new QHBoxLayout;
    m_hours = new QComboBox(body);
    m_hours->setObjectName(QStringLiteral("durationHours"));
    // Each item's index equals its hour, which lets setDuration select by index; the number is
    // also kept as item data for the duration sums.
    for (int h = 0; h < 24; ++h)
        m_hours->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')), h);
    m_minutes = new QComboBox(body);
    m_minutes->setObjectName(QStringLiteral("durationMinutes"));
    // Twelve items in steps of five, so the index is the minutes divided by 5: 45 is item 9. A
    // changed step needs the same change in setDuration.
    for (int m = 0; m < 60; m += 5)
        m_minutes->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), m);
    auto *hourUnit = new QLabel(tr("hour"), body);
    auto *minuteUnit = new QLabel(tr("minute"), body);
    durationRow->addWidget(m_hours);
    durationRow->addWidget(hourUnit);
    durationRow->addSpacing(12);
    durationRow->addWidget(m_minutes);
    durationRow->addWidget(minuteUnit);
    durationRow->addStretch(1);
    m_pwdCheck = new QCheckBox(body);
    m_pwdCheck->setObjectName(QStringLiteral("passwordCheck"));
    m_pwd = new QLineEdit(body);
    m_pwd->setObjectName(QStringLiteral("passwordEdit"));
    m_pwd->setEchoMode(QLineEdit::Password);
    m_pwd->setMaxLength(16);
    // The box starts unticked and toggled fires only on a change, so the matching disabled state
    // has to be set by hand here.
    m_pwd->setEnabled(false);
    m_participantCaption = new QLabel(body);
    auto *participantRow = new QHBoxLayout;
    m_addParticipant = new QPushButton(body);
    m_addParticipant->setObjectName(QStringLiteral("participantAddBtn"));
    m_participantNote = new QLabel(body);
    m_participantNote->setObjectName(QStringLiteral("participantNote"));
    // Choosing participants needs the contacts chooser, which is not part of
    // the program yet: the button stays hidden and the note says so.
    m_addParticipant->hide();
    participantRow->addWidget(m_addParticipant);
    participantRow->addWidget(m_participantNote, 1);
    m_commit = new QPushButton(body);
    m_commit->setObjectName(QStringLiteral("scheduleCommitBtn"));
    m_commit->setCursor(Qt::PointingHandCursor);

    int row = 0;
    grid->addWidget(m_subjectCaption, row, 0);
    grid->addWidget(m_subject, row++, 1);
    grid->addWidget(m_startCaption, row, 0);
    grid->addLayout(startRow, row++, 1);
    grid->addWidget(m_durationCaption, row, 0);
    grid->addLayout(durationRow, row++, 1);
    grid->addWidget(m_pwdCheck, row, 0);
    grid->addWidget(m_pwd, row++, 1);
    grid->addWidget(m_participantCaption, row, 0);
    grid->addLayout(participantRow, row++, 1);
    // An empty row takes the spare height and keeps the commit button at the bottom: the fields
    // fill rows 0 to 4, this is row 5 and the button lands in row 6.
    grid->setRowStretch(row++, 1);
    grid->addWidget(m_commit, row, 0, 1, 2, Qt::AlignHCenter);

    connect(m_header, &MeetingHeader::signal_titleBarButtonClicked, this,
            &ScheduleMeeting::signal_titleBarButtonClicked);
    connect(m_commit, &QPushButton::clicked, this, &ScheduleMeeting::slot_BtnCommitClicked);
    connect(m_addParticipant, &QPushButton::clicked, this, &ScheduleMeeting::signal_participantAdd);
    connect(m_pwdCheck, &QCheckBox::toggled, m_pwd, &QWidget::setEnabled);
    translatorUI();
    // Runs last because it writes to the header and the input widgets, which must exist by then;
    // it also gives a new form its two-hour duration.
    resetForm();
}

ScheduleMeeting::~ScheduleMeeting()
{
    // The pointer is a QPointer, so it reads null if the tip has already been destroyed.
    if (m_tip)
        m_tip->deleteLater();
}

void ScheduleMeeting::translatorUI()
{
    m_header->setTitle(tr("Schedult meeting"));
    m_subjectCaption->setText(tr("Subject") + QStringLiteral(" *"));
    m_subject->setPlaceholderText(tr("Please inpute meeting Theme"));
    m_startCaption->setText(tr("Start time") + QStringLiteral(" *"));
    m_durationCaption->setText(tr("Duration"));
    m_pwdCheck->setText(tr("Meeting password"));
    m_pwd->setPlaceholderText(tr("Password for joining"));
    m_participantCaption->setText(tr("Participant"));
    m_addParticipant->setText(tr("Add"));
    m_participantNote->setText(tr("Participants can be invited from the contacts once they are "
                                  "available; the meeting is scheduled without them."));
    m_participantNote->setWordWrap(true);
    m_commit->setText(tr("Commit"));
}

void ScheduleMeeting::setSubject(const QString &subject)
{
    m_subject->setText(subject);
}

QString ScheduleMeeting::subject() const
{
    return m_subject->text();
}

void ScheduleMeeting::setStartDateTime(const QString &date, const QString &time)
{
    // Text that does not match the format gives an invalid date or time, which the Qt editors
    // ignore: the field then keeps its former value.
    m_date->setDate(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")));
    m_time->setTime(QTime::fromString(time, QStringLiteral("HH:mm")));
}

void ScheduleMeeting::setStartTime(const QString &time)
{
    m_time->setTime(QTime::fromString(time, QStringLiteral("HH:mm")));
}

// Only the baseline and the duration change here; the subject and start fields are filled through
// their own setters. Start and end are compared as text with startText and endText, so they must
// be written as yyyy-MM-dd HH:mm or the form counts as changed at once.
void ScheduleMeeting::initDefaults(const QString &subject, const QString &start, const QString &end)
{
    m_storedSubject = subject;
    m_storedStart = start;
    m_storedEnd = end;
    setDuration(2, 0);
}

void ScheduleMeeting::setDuration(int hours, int minutes)
{
    m_hours->setCurrentIndex(qBound(0, hours, 23));
    // Integer division rounds down to the five-minute step: 47 / 5 is 9, shown as 45. Values out
    // of range are clamped, so 60 gives index 12, then 11, shown as 55, and a negative value ends
    // at 0.
    m_minutes->setCurrentIndex(qBound(0, minutes / 5, 11));
}

void ScheduleMeeting::setPassword(const QString &password)
{
    // An empty password unticks the box, which through the toggled connection also disables the
    // field.
    m_pwdCheck->setChecked(!password.isEmpty());
    m_pwd->setText(password);
}

void ScheduleMeeting::loadMeeting(const slothjson::PelmarkListDetial_t &detail)
{
    // The whole record is kept, since commit starts from it and overwrites only the fields the
    // form edits.
    m_record = detail;
    m_editing = true;
    const auto &m = detail.meetlist;
    // The first 16 characters drop the seconds, so "2030-05-04 09:30:00" is parsed as "2030-05-04
    // 09:30". A text that cannot be parsed gives an invalid value, handled below.
    const QDateTime start = QDateTime::fromString(
        QString::fromStdString(m.meetingtime.starttime).left(16), QLatin1String(kTextFormat));
    const QDateTime end = QDateTime::fromString(
        QString::fromStdString(m.meetingtime.endTime).left(16), QLatin1String(kTextFormat));
    m_subject->setText(QString::fromStdString(m.meetoption.confName));
    if (start.isValid()) {
        m_date->setDate(start.date());
        m_time->setTime(start.time());
    }
    // From 09:30 to 11:15 is 6300 seconds, so 105 minutes, set as 1 hour 45. If either time is
    // unreadable, two hours are used.
    const qint64 minutes = start.isValid() && end.isValid() ? start.secsTo(end) / 60 : 120;
    setDuration(int(minutes / 60), int(minutes % 60));
    setPassword(QString::fromStdString(m.meetoption.confPwd));
    // The baseline is read back from the widgets, after they are filled, and not from the record.
    // A 47-minute meeting shows as 45, and this rounding must not count as a user's change.
    m_storedSubject = m_subject->text().trimmed();
    m_storedStart = startText();
    m_storedEnd = endText();
    m_header->setTitle(tr("Edit meeting"));
}

// The start date and time keep their last values; setStartDateTime or setStartTime sets them.
void ScheduleMeeting::resetForm()
{
    // An empty record keeps the next commit from carrying over data of a meeting that was edited
    // before.
    m_record = slothjson::PelmarkListDetial_t();
    m_editing = false;
    m_header->setTitle(tr("Schedult meeting"));
    m_subject->clear();
    m_pwdCheck->setChecked(false);
    m_pwd->clear();
    setDuration(2, 0);
    // Turns the past-start check on again, so a caller that wants it off has to call
    // setStartTimeCheck after the reset.
    m_startTimeCheck = true;
    m_storedSubject.clear();
    m_storedStart.clear();
    m_storedEnd.clear();
}

QString ScheduleMeeting::startText() const
{
    return startDateTime().toString(QLatin1String(kTextFormat));
}

QString ScheduleMeeting::endText() const
{
    const int seconds =
        m_hours->currentData().toInt() * 3600 + m_minutes->currentData().toInt() * 60;
    // Adding seconds to the full date and time carries over midnight: 23:00 plus two hours is
    // 01:00 on the next day.
    return startDateTime().addSecs(seconds).toString(QLatin1String(kTextFormat));
}

bool ScheduleMeeting::hasUnsavedChanges() const
{
    // When editing, the password is compared with the loaded record, both its presence and its
    // text.
    if (m_editing)
        return m_subject->text().trimmed() != m_storedSubject || startText() != m_storedStart ||
               endText() != m_storedEnd ||
               m_pwdCheck->isChecked() != !m_record.meetlist.meetoption.confPwd.empty() ||
               m_pwd->text().toStdString() != m_record.meetlist.meetoption.confPwd;
    // Without a baseline, the start and duration are left out: those fields show some value even
    // when untouched, so only a subject or a ticked password box counts.
    if (m_storedStart.isEmpty() && m_storedSubject.isEmpty())
        return !m_subject->text().trimmed().isEmpty() || m_pwdCheck->isChecked();
    return m_subject->text().trimmed() != m_storedSubject || startText() != m_storedStart ||
           endText() != m_storedEnd || m_pwdCheck->isChecked();
}

void ScheduleMeeting::showLeaveConfirm()
{
    // The box is created on the first call and reused, so its signals are connected once and each
    // answer is emitted once.
    auto *box = qobject_cast<RConfirmBox *>(m_leaveDialog);
    if (!box) {
        box = new RConfirmBox(this);
        m_leaveDialog = box;
        connect(box, &RConfirmBox::okButtonClicked, this, [this, box] {
            box->hide();
            Q_EMIT signal_determine();
        });
        auto cancel = [this, box] {
            box->hide();
            Q_EMIT signal_cancle();
        };
        // Closing the box counts as cancelling.
        connect(box, &RConfirmBox::cancleButtonClicked, this, cancel);
        connect(box, &RConfirmBox::closeButtonClicked, this, cancel);
    }
    box->setTitleText(tr("Schedult meeting"));
    box->setMessageText(tr("The meeting information has not been saved. Do you confirm leaving?"));
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("HomePage")) {
            // Centres the box on the first widget named HomePage: with x 100, width 1000 and a box
            // 400 wide, the left edge is 100 + 500 - 200 = 400. If there is none, the box is not
            // moved.
            const QRect r = w->geometry();
            box->move(r.x() + r.width() / 2 - box->width() / 2,
                      r.y() + r.height() / 2 - box->height() / 2);
            break;
        }
    box->show();
}

QDateTime ScheduleMeeting::startDateTime() const
{
    // Seconds are set to zero, as the editor shows only hours and minutes.
    const QTime time(m_time->time().hour(), m_time->time().minute(), 0);
    return QDateTime(m_date->date(), time);
}

void ScheduleMeeting::slot_BtnCommitClicked()
{
    // The clock is read here and passed in, so that commit can also be called with a fixed time.
    commit(QDateTime::currentDateTime());
}

bool ScheduleMeeting::commit(const QDateTime &now)
{
    // Trimming comes first, so a subject of spaces alone is refused as empty.
    const QString subject = m_subject->text().trimmed();
    if (subject.isEmpty()) {
        showTip(tr("Please inpute meeting Theme"));
        return false;
    }
    QDateTime start = startDateTime();
    // At 10:30:20 a start left at 00:00 becomes 10:35:20, whatever date is chosen; it lies after
    // now and so passes the next check.
    if (start.time() == QTime(0, 0))
        start = now.addSecs(300);
    // The start has no seconds, so the current minute is refused too: 10:30:00 is not after
    // 10:30:20.
    if (m_startTimeCheck && start <= now) {
        showTip(tr("The meeting should not start later than the current time"));
        return false;
    }
    const int seconds =
        m_hours->currentData().toInt() * 3600 + m_minutes->currentData().toInt() * 60;
    // The boxes offer 0 to 23 hours and 0 to 55 minutes, so this catches a duration of 00:00.
    if (seconds <= 0) {
        showTip(tr("The start time must be earlier than the end time"));
        return false;
    }
    if (m_pwdCheck->isChecked() && m_pwd->text().isEmpty()) {
        showTip(tr("Please input meeting password"));
        return false;
    }
    slothjson::PelmarkListDetial_t detail = m_record;
    detail.meetlist.meetoption.confName = subject.toStdString();
    // Unticking the box clears the password in the record, even if the disabled field still holds
    // text.
    detail.meetlist.meetoption.confPwd =
        m_pwdCheck->isChecked() ? m_pwd->text().toStdString() : std::string();
    detail.meetlist.meetoption.randomnum = true;
    detail.meetlist.meetingtime.starttime =
        start.toString(QLatin1String(kRecordFormat)).toStdString();
    detail.meetlist.meetingtime.endTime =
        start.addSecs(seconds).toString(QLatin1String(kRecordFormat)).toStdString();
    // True means that the record was emitted, not that the meeting was saved; the form keeps its
    // contents.
    Q_EMIT signal_schedulemeetingcommit(detail);
    return true;
}

void ScheduleMeeting::showTip(const QString &text)
{
    // A new tip replaces the former one, so tips do not pile up after repeated failures.
    // deleteLater leaves the old one alive until control returns to the event loop.
    if (m_tip)
        m_tip->deleteLater();
    m_tip = new RTipDialog(this, 0);
    m_tip->setLevel(2);
    m_tip->setTipMessage(text);
    m_tip->show();
}

} // namespace Pelmark
