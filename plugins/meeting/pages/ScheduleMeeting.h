#pragma once

#include "messages/PelmarkListDetial_t.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class RTipDialog;

namespace Pelmark {

class MeetingHeader;

// The schedule form: subject, start date and time, duration, an optional
// meeting password and the participants. Commit checks the times and hands
// the meeting record to the host.
class ScheduleMeeting : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduleMeeting(QWidget *parent = nullptr);
    ~ScheduleMeeting() override;

    void setSubject(const QString &subject);
    QString subject() const;
    void setStartDateTime(const QString &date, const QString &time);
    void setStartTime(const QString &time);
    void initDefaults(const QString &subject, const QString &start, const QString &end);
    void setDuration(int hours, int minutes);
    void setPassword(const QString &password);
    // Loads a scheduled meeting for editing: Commit then sends the same
    // meeting (its number and everything the form does not show) changed.
    void loadMeeting(const slothjson::PelmarkListDetial_t &detail);
    bool editing() const { return m_editing; }
    void resetForm();
    bool hasUnsavedChanges() const;
    void showLeaveConfirm();
    void setStartTimeCheck(bool check) { m_startTimeCheck = check; }
    void setParticipantsModified(bool) {}
    void setRoomsModified(bool) {}
    void translatorUI();

    // The form's start as the user set it; a start at 00:00 means "soon"
    // (now plus five minutes).
    QDateTime startDateTime() const;
    // Builds the record and emits it; false (with a tip) when a check fails.
    bool commit(const QDateTime &now);

    QLineEdit *subjectEdit() const { return m_subject; }
    QDateEdit *dateEdit() const { return m_date; }
    QTimeEdit *timeEdit() const { return m_time; }
    QComboBox *hoursBox() const { return m_hours; }
    QComboBox *minutesBox() const { return m_minutes; }
    QCheckBox *passwordCheck() const { return m_pwdCheck; }
    QLineEdit *passwordEdit() const { return m_pwd; }
    QPushButton *commitButton() const { return m_commit; }
    QPushButton *participantAddButton() const { return m_addParticipant; }
    RTipDialog *tipDialog() const { return m_tip; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_schedulemeetingcommit(const slothjson::PelmarkListDetial_t &detial);
    void signal_participantAdd();
    void signal_determine();
    void signal_cancle();

private Q_SLOTS:
    void slot_BtnCommitClicked();

private:
    void showTip(const QString &text);
    QString startText() const;
    QString endText() const;

    MeetingHeader *m_header = nullptr;
    QLabel *m_subjectCaption = nullptr;
    QLabel *m_startCaption = nullptr;
    QLabel *m_durationCaption = nullptr;
    QLabel *m_participantCaption = nullptr;
    QLabel *m_participantNote = nullptr;
    QLineEdit *m_subject = nullptr;
    QDateEdit *m_date = nullptr;
    QTimeEdit *m_time = nullptr;
    QComboBox *m_hours = nullptr;
    QComboBox *m_minutes = nullptr;
    QCheckBox *m_pwdCheck = nullptr;
    QLineEdit *m_pwd = nullptr;
    QPushButton *m_addParticipant = nullptr;
    QPushButton *m_commit = nullptr;
    QPointer<RTipDialog> m_tip;
    QWidget *m_leaveDialog = nullptr;
    QString m_storedSubject;
    QString m_storedStart;
    QString m_storedEnd;
    bool m_startTimeCheck = true;
    bool m_editing = false;
    slothjson::PelmarkListDetial_t m_record;
};

} // namespace Pelmark
