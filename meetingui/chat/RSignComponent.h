#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RISignView.h"

#include <QPointer>
#include <QString>

#include <functional>

#include "mivarexwindow_export.h"

class LinkDialog;
class RGraphicButton;
class RSignMainWidget;
class ZQTipNewWidget;

namespace Zq::RDaveVOView {

// The meeting tool bar's sign-in: the "btnSign" button (when
// "/TestControlBtn/BtnSign" is set), the sign-in window, the invitation
// "Inviting you to sign in" for participants, and the notice that the host
// has finished. What it needs of the meeting comes through MeetingFacts
// until the meeting context is built.
class MIVAREXWINDOW_EXPORT RSignComponent : public IComponent, public RISignView
{
    Q_OBJECT
public:
    struct MeetingFacts
    {
        std::function<bool()> isChair = [] { return false; };
        std::function<bool()> isCoHost = [] { return false; };
        std::function<bool()> isAudience = [] { return false; };
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
    };

    explicit RSignComponent(QObject *parent = nullptr);
    ~RSignComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }
    void setSettingsFile(const QString &file) { m_settingsFile = file; }
    // How long after joining the state is asked for (500 ms).
    void setJoinDelay(int ms) { m_joinDelay = ms; }

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    int getID() const override { return 9; }
    // On the control bar (the base leaves a component unplaced).
    Role role() const override { return Role_ToolBar; }

    void updateSignChairPower(int newChairUserId) override;
    void updateSignCoHostPower() override;
    void hideSignWidget() override;
    // The room was joined: a participant is invited if a sign-in runs.
    void requestSignState() override;
    void onSignStart(rudvane::RResult result) override;
    void onSignStop(rudvane::RResult result) override;
    void onSignAdd(rudvane::RResult result) override;
    void onSignList(rudvane::RResult result, rudvane::RSignList &list) override;
    void onSignDetails(rudvane::RResult result, rudvane::RSignDetail &detail) override;
    void onSignState(rudvane::RResult result, rudvane::RSignStateDetail &state) override;
    void onSignStartState(rudvane::RSignSendStart notice) override;
    void onSignStopState(rudvane::RSignSendStop notice) override;
    void onSignAddState(rudvane::RSignSendAdd notice) override;
    void showSignWidget() override;

    RGraphicButton *button() const { return m_button; }
    RSignMainWidget *window() const { return m_window; }
    ZQTipNewWidget *inviteTip() const;
    LinkDialog *notice() const;
    bool showOnState() const { return m_showOnState; }
    bool inviteOnState() const { return m_inviteOnState; }

    void onInviteAccepted();

private:
    void setSignButtonStyle(bool highlighted);
    void showInvite(const QString &chairName);
    void roleChanged(bool held);
    void pending(bool waiting);

    RGraphicButton *m_button = nullptr;
    RSignMainWidget *m_window = nullptr;
    bool m_showOnState = false;
    bool m_signEnabled = false;
    rudvane::RSignSendStart m_lastStart;
    QPointer<ZQTipNewWidget> m_invite;
    QPointer<LinkDialog> m_notice;
    bool m_inviteOnState = false;
    int m_joinDelay = 500;
    // Counts the meetings left, so that a question a left meeting delayed
    // is dropped.
    int m_meetingRun = 0;
    MeetingFacts m_facts;
    QString m_settingsFile;
};

} // namespace Zq::RDaveVOView
