#pragma once

#include "messages/RPushInvitation_t.h"
#include "plugins/incomingcall/RingPlayer.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class MostrelTitleBar;
class QLabel;
class QPushButton;
class QTranslator;
class RPluginConfig;

namespace Mostrel {

// The small frameless window that rings at the bottom-right of the screen
// when the service invites the user to a meeting. It listens to every push
// of the host's message process; Answer joins (leaving a running meeting
// first), Reject and the 30-second time-out only close it. With the call
// setting on, an invitation outside a meeting is joined at once. Closing
// hides the window: the same one serves every later call.
class MostrelWgt : public QWidget
{
    Q_OBJECT
public:
    // config must outlive the window; ringFactory makes the player at the
    // first showing (Qt Multimedia when not given).
    explicit MostrelWgt(RPluginConfig *config, QWidget *parent = nullptr,
                        RingPlayerFactory ringFactory = RingPlayerFactory());
    ~MostrelWgt() override;

    bool inMeeting() const { return m_inMeeting; }
    QString currentConference() const { return m_currentConference; }
    std::uint32_t callSetting() const { return m_callSetting; }
    bool ringing() const { return m_ring.ringing(); }
    QTimer *timeoutTimer() { return &m_timer; }
    MostrelTitleBar *titleBar() const { return m_titleBar; }

    // The name shown, elided to 180 pixels times the display ratio.
    void setNickname(const QString &name);
    static QString getElidedText(const QFont &font, const QString &text, int maxWidth);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void slot_BtnMCClicked(int flag);
    void slot_BtnRejectClicked();
    void slot_BtnAnswerClicked();
    void slot_timerout();
    void slot_MessageReceived(const std::string &msg);

private:
    void buildForm();
    void loadTranslator();
    void loadStyleSheet(const QString &file);
    void scaleLayouts();
    void playRing(bool on);
    void handleCallIn(const std::string &data);
    void handleEntered(const std::string &data);
    void sendRequest(const char *endpoint, int action, const std::string &data);
    void join(bool answeredByUser);
    static std::uint32_t readCallSetting();
    static QString readAppId();

    RPluginConfig *m_config = nullptr;
    float m_ratio = 1.0f;
    bool m_inMeeting = false;
    // The ring file's place is logged once, when the player is made.
    bool m_ringLogged = false;
    RCallRinger m_ring;
    QTimer m_timer;
    QTranslator *m_translator = nullptr;
    slothjson::RPushInvitation_t m_call;
    std::uint32_t m_callSetting = 0;
    // The meeting the user is in: the one this window joined, corrected by
    // the meeting information the host pushes; empty outside a meeting.
    QString m_currentConference;
    QString m_joiningConference;
    bool m_isChinese = true;

    MostrelTitleBar *m_titleBar = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_nickname = nullptr;
    QLabel *m_content = nullptr;
    QPushButton *m_reject = nullptr;
    QPushButton *m_answer = nullptr;
    QLayout *m_verticalLayout3 = nullptr;
    QLayout *m_verticalLayout2 = nullptr;
    QLayout *m_verticalLayout = nullptr;
    QLayout *m_horizontalLayout3 = nullptr;
};

} // namespace Mostrel
