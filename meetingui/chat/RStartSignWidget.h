/*
 * Declares the sign-in page's inputs, requests and widget state. The owner sets the role first,
 * then passes in start records, states and answers, and listens to the two request signals.
 * Display choices stay private and meet in showRemaining.
 */
#pragma once

#include "meetingui/chat/RSignRecordData.h"
#include "qtcore/views/RViewFacadeTypes.h"

#include <QPointer>
#include <QWidget>

#include "mivarexwindow_export.h"

class QFrame;
class QLabel;
class QPushButton;
class QSpacerItem;
class RSignCountDownWidget;
class ZQTipNewWidget;

// The running sign-in: who started it, a countdown ring or "The whole
// meeting", the description, the button to sign in and, for the chair, the
// button that terminates it after a confirmation.
class MIVAREXWINDOW_EXPORT RStartSignWidget : public QWidget
{
    Q_OBJECT
public:
    // What a start record or state gives to show: the whole meeting, the
    // sign-in already over, or the seconds left of the five minutes.
    static constexpr int kWholeMeeting = -1;
    // Both markers are negative, while real remaining times run from 0 to 300, so one int can
    // carry all three cases.
    static constexpr int kEnded = -2;
    static int remainingSeconds(int duration, const QString &startTime, const QString &currentTime);

    explicit RStartSignWidget(QWidget *parent = nullptr);
    ~RStartSignWidget() override;

    void setIsChair(bool chair);
    void showSignStartState(const rudvane::RSignSendStart &start);
    void showSignStopState();
    void setSignState(const RSignStateInfo &state);
    // Takes the answer to signal_SignAddRequest; updateSignStop takes the one to
    // signal_SignStopRequest.
    void updateSignAdd(const rudvane::RResult &result);
    void updateSignStop(const rudvane::RResult &result);

    // The widgets handed out by these accessors stay owned by this page through Qt's parent tree,
    // so callers must not delete them.
    RSignCountDownWidget *countDown() const { return m_ring; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *countDownLabel() const { return m_countDownLabel; }
    QLabel *wholeMeetingLabel() const { return m_whole; }
    QLabel *successLabel() const { return m_success; }
    QLabel *explainLabel() const { return m_explain; }
    QFrame *countDownFrame() const { return m_countDownFrame; }
    QFrame *wholeMeetingFrame() const { return m_wholeFrame; }
    QFrame *explainLine() const { return m_line; }
    QPushButton *signButton() const { return m_sign; }
    QPushButton *stopButton() const { return m_stop; }
    ZQTipNewWidget *confirmTip() const;

Q_SIGNALS:
    void signal_SignAddRequest();
    void signal_SignStopRequest();

public Q_SLOTS:
    void on_pushButton_StartSign_clicked();
    void on_pushButton_StopSign_clicked();
    // Public so that a stop can be requested without opening the confirmation.
    void slot_answerStop(int type, QString id);
    void slot_signTimerStop();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void showRemaining(int duration, const QString &start, const QString &current);
    void showCountDown(int seconds);
    void showSignedIn();
    QString elidedChair(const QString &name) const;
    static void restyle(QWidget *w, const char *property, int value);

    // Null until the stop button is first clicked, so check it before use.
    QPointer<ZQTipNewWidget> m_confirm;
    bool m_chair = false;
    RSignCountDownWidget *m_ring = nullptr;
    // Display scale read once in the constructor; later changes of scale are not followed.
    float m_ratio = 1.0f;
    bool m_chinese = false;
    QLabel *m_name = nullptr;
    QFrame *m_countDownFrame = nullptr;
    QLabel *m_countDownLabel = nullptr;
    QFrame *m_wholeFrame = nullptr;
    QLabel *m_success = nullptr;
    QLabel *m_whole = nullptr;
    QFrame *m_line = nullptr;
    QLabel *m_explain = nullptr;
    QPushButton *m_sign = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_recordTip = nullptr;
    // Space between the two buttons: 40 wide for the chair, 0 for a member, whose stop button is
    // hidden.
    QSpacerItem *m_gap = nullptr;
    QSpacerItem *m_bottom = nullptr;
    QWidget *m_ringHolder = nullptr;
};
