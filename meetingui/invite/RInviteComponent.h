#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIInviteView.h"

#include <QPointer>

#include <functional>

#include "mivarexwindow_export.h"

class RGraphicButton;
class RMenu;

namespace Zq::RDaveVOView {

// The tool bar's "Invite" button ("btnInvite") and its menu of the four
// ways to invite: address book, conference-room system, dial-up, copy of
// the invitation link, by index 0 to 3. The button is the chair's and the
// co-hosts'; it stays hidden for anyone else, also when the window shows
// the tool bar's buttons again. Created by name ("RInviteComponent"). The
// role and room answers come through MeetingFacts; their defaults are
// those of a plain participant in the meeting. GUI thread.
class MIVAREXWINDOW_EXPORT RInviteComponent : public IComponent, public RIInviteView
{
    Q_OBJECT
public:
    struct MeetingFacts
    {
        std::function<bool()> isCoHost = [] { return false; };
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
        std::function<int()> localUserId = [] { return 0; };
    };

    explicit RInviteComponent(QObject *parent = nullptr);
    ~RInviteComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }

    QWidget *getHomePageButton(QWidget *parent) override;
    int getID() const override { return 12; }
    Role role() const override { return Role_ToolBar; }

    void updateInviteForChair(int newChairUserId) override;
    void setInviteButtonVisible(bool visible) override;
    void updateInviteForCoHost() override;

    RGraphicButton *inviteButton() const { return m_button; }
    RMenu *inviteMenu() const { return m_menu; }

public Q_SLOTS:
    void slot_inviteClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setAllowed(bool allowed);
    void hideMenu();
    void onItemChosen(int index);

    QPointer<RGraphicButton> m_button;
    RMenu *m_menu = nullptr;
    // Whether the local user may invite: the button shows only then.
    bool m_allowed = false;
    float m_ratio = 1.0f;
    MeetingFacts m_facts;
};

} // namespace Zq::RDaveVOView
