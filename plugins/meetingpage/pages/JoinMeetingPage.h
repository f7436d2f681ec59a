#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QPushButton;
class RInputDialog;
class RInputLineEdit;

namespace Pelmark {

class JoinMeetingRTipDialog;
class MeetingHeader;
class MeetingHistoryWidget;
// The password dialog is the widget kit's.
using ::RInputDialog;
using ::RInputLineEdit;

// The first meeting page: a meeting number (typed or from the history), three
// join options and the button inside the number field. The page asks its host
// whether the meeting needs a password, asks for it when it does, and hands
// the join to the host.
class JoinMeetingPage : public QWidget
{
    Q_OBJECT
public:
    explicit JoinMeetingPage(QWidget *parent = nullptr);
    ~JoinMeetingPage() override;

    void setMarginByRatio(const float &ratio);
    void translatorUI();
    void meetingHasPwdResult(const QVariant &hasPwd);
    void setConfId(const QString &confId) { m_confId = confId; }
    void clearConfId() { m_confId.clear(); }
    QString confId() const { return m_confId; }
    void clearInput();
    void resetJoinOptions();
    void setMuteState(int visible, int checked);
    void setCloseCameraState(int visible, int checked);
    bool isMuteChecked() const;
    bool isCloseCameraChecked() const;
    bool isDisconAudioChecked() const;
    void setMeetingStatus(bool canJoin);
    void setJoinBtnEnable(bool enable);
    // Busy while the host asks the service whether the meeting needs a
    // password: no second join is asked meanwhile, the cursor says so.
    void setAsking(bool asking);
    bool isAsking() const { return m_asking; }
    void initDB(const QString &path);
    void addMeetingRecord(const QString &confId, const QString &name, const QString &startTime,
                          const QString &duration);
    bool updateMeetingRecord(const QString &confId, const QString &name, const QString &startTime,
                             const QString &duration);
    void clearHistory(bool deleteRecords);

    RInputLineEdit *inputLineEdit() const { return m_input; }
    RInputDialog *passwordDialog() const { return m_pwdDialog; }
    JoinMeetingRTipDialog *tipDialog() const { return m_tipDialog; }
    MeetingHistoryWidget *historyWidget() const { return m_history; }
    MeetingHeader *header() const { return m_header; }
    QCheckBox *muteCheckBox() const { return m_mute; }
    QCheckBox *closeCameraCheckBox() const { return m_camera; }
    QCheckBox *disconAudioCheckBox() const { return m_disconAudio; }
    QPushButton *tipButton() const { return m_tipBtn; }

Q_SIGNALS:
    void signal_titleBarButtonClicked(int flag);
    void signal_getMeetingHasPwd(const QString &conferenceName);
    void signal_joinMeeting(const QString &meetId, const QString &nickname,
                            const QString &password);
    void signal_returnMeeting();

public Q_SLOTS:
    void slot_onConfPasswordConfirm();
    void slot_onClosePwdSetWidget();
    void slot_listWidget_itemClicked(const QString &confid);
    void slot_okBtnClicked();
    void on_BtnClicked(const QString &text, const QString &btnText);
    void slot_disconAudioCheckBoxClicked(bool checked);
    void slot_disconAudioTipsShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initUI();
    void hideTipDialog();
    // Inserts the clipboard's text where the cursor is, keeping only what a
    // meeting number may hold; the clipboard itself is left as it was.
    void pasteFiltered(bool replaceAll);

    MeetingHeader *m_header = nullptr;
    RInputLineEdit *m_input = nullptr;
    QCheckBox *m_mute = nullptr;
    QCheckBox *m_camera = nullptr;
    QCheckBox *m_disconAudio = nullptr;
    QPushButton *m_tipBtn = nullptr;
    MeetingHistoryWidget *m_history = nullptr;
    RInputDialog *m_pwdDialog = nullptr;
    JoinMeetingRTipDialog *m_tipDialog = nullptr;
    QString m_confId;
    float m_ratio = 1.0f;
    bool m_isChinese = false;
    bool m_inMeeting = false;
    bool m_joinEnabled = true;
    bool m_asking = false;
    // The join options as the user left them when asking to join: the boxes
    // may be set again (the company's defaults arriving) while the password
    // question is out, and the join goes with what was asked.
    struct Asked
    {
        bool valid = false, mute = false, cameraOff = false, disconAudio = false;
    } m_asked;
    void keepAsked();
};

// What a meeting number may hold: digits, letters and "@" (a number of another
// company is written "number@company").
QString filterMeetingNumber(const QString &text);

} // namespace Pelmark
