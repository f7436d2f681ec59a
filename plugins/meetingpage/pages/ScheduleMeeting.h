#pragma once

#include "messages/PelmarkListDetial_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RParticipants_t.h"
#include "messages/RRtcScheduleItem_t.h"
#include "messages/RRtcScheduleListRequestData_t.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QFrame;
class QVBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Pelmark {

class ScheduMeetingParticipantWgt;
class ConcurrentListWgt;
class QCalendarTimeEdit;
class CustomTimescrollDlg;
class CustomTimescrollWidget;
class MeetingHeader;
class ScheduleMeetingAttribute;

// The schedule form: subject, meeting type (permanent, one-time, periodic
// with its repeat rate), mode, start date and time, duration, the counts the
// service allows, an optional meeting password, the meeting options, the
// notice types and the participants. Commit checks the times and hands the
// meeting record to the host. With the concurrency check on it asks the
// service how many further meetings the chosen time allows and shows the
// answer (its table in the popup).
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
    // Enables or disables the commit button (style property "CurStyle" 0 / 1).
    void setCommitEnabled(bool enabled);
    // The last date of a periodic meeting ("yyyy-MM-dd"), selected in its calendar.
    void setEndDate(const QString &date);
    QString endDate() const;
    // The end-date row of periodic meetings (page key EndTimeVisible).
    void setEndTimeVisible(bool visible);
    // Both start fields carry the error border (a start after the end date).
    bool startMarkedWrong() const;
    // Writes the start date and selects it in the field's calendar.
    void setStartDate(const QDate &date);
    void initDefaults(const QString &subject, const QString &start, const QString &end);
    void setDuration(int hours, int minutes);
    void setPassword(const QString &password);
    // Loads a scheduled meeting: Commit then sends the same meeting (its
    // number and everything the form does not show) changed. Loaded as not
    // new (the editor), its start is sent as it is, also when it has passed.
    void loadMeetingDetial(const slothjson::PelmarkListDetial_t &detail, bool isNew);
    // The form's own title bar: hidden where the form is embedded under a
    // head bar of its host (the meeting list's editor).
    void setHeaderVisible(bool visible);
    bool isHeaderVisible() const;
    bool editing() const { return !m_isNewMeeting; }
    void resetForm();
    // Whether leaving would lose input: the loaded meeting's fields changed
    // (isMeetingChanged), or a new meeting's form moved from how it was
    // prepared (isScheduleChanged); hasUnsavedChanges asks the one of the mode.
    bool isMeetingChanged() const;
    // Edit mode, against the loaded meeting: the end date of a periodic
    // meeting (any other meeting has none to change), the encryption code,
    // and the meeting and host passwords as a commit would send them.
    bool isEndDateUnchanged() const;
    bool isSafetyModeUnchanged() const;
    bool isMeetingPwdUnchanged() const;
    bool isHostPwdUnchanged() const;
    bool isScheduleChanged() const;
    bool hasUnsavedChanges() const;
    void showLeaveConfirm();
    void hideLeaveConfirm();
    void setStartTimeCheck(bool check) { m_startTimeCheck = check; }
    void setParticipantsModified(bool modified);
    void setRoomsModified(bool modified);
    // The chooser's answer: the boxes show it and announce it.
    void showParticipantMembers(const slothjson::RParticipants_t &members);
    void showLocationMembers(const slothjson::RParticipants_t &members);
    // The host's copy of the lists to commit; nothing is redrawn.
    void setParticipantMembers(const slothjson::RParticipants_t &members);
    void setLocationMembers(const slothjson::RParticipants_t &members);
    slothjson::RParticipants_t participantMembers() const { return m_participantMembers; }
    slothjson::RParticipants_t locationMembers() const { return m_locationMembers; }
    Pelmark::ScheduMeetingParticipantWgt *participantBox() const { return m_participantBox; }
    Pelmark::ScheduMeetingParticipantWgt *locationBox() const { return m_locationBox; }
    void changeLanguage();

    // Which meeting types and rows the form offers (the page keys of
    // davevo.ini; read by the constructor). Refills the type list.
    void setPageOptions(bool permanentVisible, bool periodicVisible, bool modeVisible);
    void setConcurrencyCheckEnabled(bool enabled);
    bool concurrencyCheckEnabled() const { return m_concurrencyCheckEnabled; }
    void setConfId(const QString &id) { m_confId = id; }
    // The availability query (nothing while the check is off) and its answer.
    void requestScheduleList();
    // A query waits for the typing to pause.
    bool queryPending() const;
    void showScheduleList(const std::vector<slothjson::RRtcScheduleItem_t> &list);
    // The repeat rates (the service dictionary) and the notice types.
    void setDictionaryGet(const slothjson::RDictionaryGetResponse_t &dictionary);
    void setDictionaryInfo(const slothjson::RDictionaryInfo_t &dictionary);
    // The speech-recognition row: shown when the company shows it and the
    // page key allows it; "cn" / "en" choose the first / second language.
    void setSpeechRecognition(bool visible, const QString &lang);
    void setSpeechRecognitionVisible(bool visible) { m_speechRecognitionVisible = visible; }
    void updateNoticeTypes();
    QString getNoticeTypes() const;
    // The codes written into the record for the chosen entries.
    int getMeetType() const;
    int getMeetMode() const;
    int getRepeatRate() const;
    // The company's before-meeting defaults for the options.
    void setAutoMuteOption(int display, int value);
    void setAutoCloseVideoOption(int display, int value);
    void setRecordDefinitionOption(int display, int value);

    // The form's start as the user set it; a start at 00:00 means "soon"
    // (now plus five minutes).
    QDateTime startDateTime() const;
    // Builds the record and emits it; false (with a tip) when a check fails.
    bool commit(const QDateTime &now);

    QLineEdit *subjectEdit() const { return m_subject; }
    QCalendarTimeEdit *dateEdit() const { return m_date; }
    QLineEdit *timeEdit() const { return m_time; }
    QLineEdit *durationEdit() const { return m_durationEdit; }
    QCalendarTimeEdit *endDateEdit() const { return m_endDate; }
    RTipWidget *rangeTip() const { return m_rangeTip; }
    int durationHours() const { return m_durationHour; }
    int durationMinutes() const { return m_durationMinute; }
    int durationSeconds() const { return m_durationHour * 3600 + m_durationMinute * 60; }
    CustomTimescrollWidget *startTimePicker() const { return m_startTimePicker; }
    CustomTimescrollDlg *durationPicker() const { return m_durationPicker; }
    QCheckBox *passwordCheck() const { return m_pwdCheck; }
    QLineEdit *passwordEdit() const { return m_pwd; }
    QPushButton *commitButton() const { return m_commit; }
    RTipDialog *tipDialog() const { return m_tip; }
    QComboBox *meetTypeBox() const { return m_meetType; }
    QComboBox *speechRecognitionBox() const { return m_asr; }
    QLineEdit *meetIdEdit() const { return m_meetId; }
    QCheckBox *randomNumberCheck() const { return m_randomNum; }
    QComboBox *meetModeBox() const { return m_meetMode; }
    QComboBox *repeatRateBox() const { return m_repeatRate; }
    QLineEdit *attendeeEdit() const { return m_attendee; }
    QLineEdit *audienceEdit() const { return m_audience; }
    QLabel *durationShowLabel() const { return m_durationShow; }
    QLabel *concurrentShowLabel() const { return m_concurrentShow; }
    QPushButton *concurrentButton() const { return m_concurrentBtn; }
    ConcurrentListWgt *concurrentList() const { return m_concurrentListWgt; }
    ScheduleMeetingAttribute *attributePanel() const { return m_attribute; }
    QFrame *noticeFrame() const { return m_noticeFrame; }
    QButtonGroup *noticeGroup() const { return m_noticeGroup; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_schedulemeetingcommit(const slothjson::PelmarkListDetial_t &detial);
    void signal_participantAdd();
    void signal_participantSub(const slothjson::RParticipants_t &members);
    void signal_locationAdd();
    void signal_locationSub(const slothjson::RParticipants_t &members);
    void signal_determine();
    void signal_cancle();
    void signal_getScheduleList(const slothjson::RRtcScheduleListRequestData_t &param);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

public Q_SLOTS:
    // A click in the start-time / duration picker (column 0 hour, 1 minute).
    void slotTimescrollBtnDataTime(int iType, const QString &qStrData);
    void slotTimescrollBtnData(int iType, const QString &qStrData);
    // A start date picked in its calendar keeps the end date within 90 days.
    void slot_startDateUpdate();
    void slot_LineEditTextEditEndAtTime(const QString &text);
    void slot_CbxuseRandommeetingNumClicked(bool checked);
    // Commit readiness (the button follows the fields).
    void slot_LineEditTextEdit(const QString &text);
    void slot_LineEditMeetPwdTextNumMoreThanFour(bool value);
    void slot_LineEditHostPwdTextNumMoreThanFour(bool value);
    void slot_cbxmeetpwdChecked(bool checked);
    void slot_cbxhostpwdChecked(bool checked);

private Q_SLOTS:
    void slot_BtnCommitClicked();
    void slot_ComBoxMeetingType(int index);
    void slot_ComBoxRepeatRate(int index);
    void slot_ComBoxMeetingMode(int index);
    // The captions' language is read at commit; choosing one changes nothing
    // else on the form.
    void slot_ComBoxSpeechRecognition(int index);
    void on_pushButton_concurrent_clicked();

private:
    void fillMeetTypes();
    void fillRepeatRates();
    void fillSpeechRecognitionItems();
    bool isPeriodic() const { return getMeetType() == 2; }
    // The record the commit sends for this start (no checks made).
    slothjson::PelmarkListDetial_t buildRecord(const QDateTime &start) const;
    // What the commit would send, as text (the edit-mode change test).
    std::string formState() const;
    // Checks the notice boxes named in a ",3,5" list and clears the others.
    void applyNoticeTypes(const QString &types);
    // A tip in the middle of the application's home window, replacing the last.
    void showTipDialog(const QString &message, int level);
    void showDuration();
    bool basicFieldsComplete(bool longNumberRule) const;
    bool meetingPwdFine() const;
    bool hostPwdFine() const;
    void showDateRangeTip(const QString &info, const QString &acceptText);
    void setStartBorder(bool wrong);
    void startDateChanged();
    QString startText() const;
    QString endText() const;

    void alignCaptions();
    void updateCommitText();

    QFrame *m_headerFrame = nullptr;
    MeetingHeader *m_header = nullptr;
    QLabel *m_subjectCaption = nullptr;
    QLabel *m_startCaption = nullptr;
    QLabel *m_durationCaption = nullptr;
    QLineEdit *m_subject = nullptr;
    QCalendarTimeEdit *m_date = nullptr;
    QLineEdit *m_time = nullptr;
    QLineEdit *m_durationEdit = nullptr;
    CustomTimescrollWidget *m_startTimePicker = nullptr;
    CustomTimescrollDlg *m_durationPicker = nullptr;
    // The time of day used while the start time field is empty.
    int m_startHour = 0;
    int m_startMinute = 0;
    QLabel *m_endCaption = nullptr;
    QLabel *m_endTipWords = nullptr;
    QCalendarTimeEdit *m_endDate = nullptr;
    bool m_endTimeVisible = false;
    // The conference-terminal box (key "/ScheduleMeetingPage/LocationVisible").
    bool m_locationVisible = true;
    QPointer<RTipWidget> m_rangeTip;
    int m_durationHour = 2;
    int m_durationMinute = 0;
    QCheckBox *m_pwdCheck = nullptr;
    QLineEdit *m_pwd = nullptr;
    Pelmark::ScheduMeetingParticipantWgt *m_locationBox = nullptr;
    Pelmark::ScheduMeetingParticipantWgt *m_participantBox = nullptr;
    slothjson::RParticipants_t m_participantMembers;
    slothjson::RParticipants_t m_locationMembers;
    QPushButton *m_commit = nullptr;
    QPointer<RTipDialog> m_tip;
    QWidget *m_leaveDialog = nullptr;
    QString m_storedSubject;
    QString m_storedStart;
    QString m_storedEnd;
    bool m_startTimeCheck = true;
    // A new meeting (the start rules of a commit apply), or a loaded one
    // being edited; the loaded meeting's record, which a commit sends changed.
    bool m_isNewMeeting = true;
    slothjson::PelmarkListDetial_t m_meetingDetial;

    QLabel *m_meetIdCaption = nullptr;
    QLineEdit *m_meetId = nullptr;
    QCheckBox *m_randomNum = nullptr;
    QLabel *m_asrCaption = nullptr;
    QComboBox *m_asr = nullptr;
    bool m_speechRecognitionVisible = false;
    QLabel *m_meetTypeCaption = nullptr;
    QComboBox *m_meetType = nullptr;
    QLabel *m_repeatCaption = nullptr;
    QComboBox *m_repeatRate = nullptr;
    QLabel *m_meetModeCaption = nullptr;
    QComboBox *m_meetMode = nullptr;
    QLabel *m_attendeeCaption = nullptr;
    QLineEdit *m_attendee = nullptr;
    QLabel *m_audienceCaption = nullptr;
    QLineEdit *m_audience = nullptr;
    QLabel *m_durationShow = nullptr;
    QLabel *m_concurrentShow = nullptr;
    QPushButton *m_concurrentBtn = nullptr;
    ConcurrentListWgt *m_concurrentListWgt = nullptr;
    ScheduleMeetingAttribute *m_attribute = nullptr;
    QLabel *m_noticeCaption = nullptr;
    QFrame *m_noticeFrame = nullptr;
    QVBoxLayout *m_noticeLayout = nullptr;
    QButtonGroup *m_noticeGroup = nullptr;
    slothjson::RDictionaryGetResponse_t m_asrDictionary;
    slothjson::RDictionaryInfo_t m_noticeDictionary;
    QString m_confId;
    QString m_language;
    bool m_concurrencyCheckEnabled = false;
    bool m_permanentMeetingVisible = true;
    bool m_periodicityMeetingVisible = false;
    bool m_meetingModeVisible = false;
    bool m_hasWorkingDayItem = true;
    QTimer *m_queryTimer = nullptr;
    std::string m_loadedState;
    // The choices a loaded meeting showed: an unchanged choice sends the
    // meeting's own code back, also one the form has no entry for.
    struct Choices
    {
        int type = -1;
        int mode = -1;
        int repeat = -1;
        bool repeatShown = false;
        bool safety = false;
        bool sm4 = false;
        bool aes = false;
        int definition = -1;
    };
    Choices currentChoices() const;
    Choices m_loadedChoices;
    // The end date as the loading left it in its field.
    QString m_loadedEndDate;
};

} // namespace Pelmark
