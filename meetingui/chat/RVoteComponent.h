#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIVoteView.h"

#include <QString>

#include <functional>
#include <string>

#include "mivarexwindow_export.h"

class RGraphicButton;
class RVoteMainWidget;

namespace Zq::RDaveVOView {

// The meeting tool bar's polls: the "btnVote" button (when
// "/TestControlBtn/BtnVote" is set), the vote window it opens, and the
// service's poll notices. What it needs of the meeting comes through
// MeetingFacts until the meeting context is built.
class MIVAREXWINDOW_EXPORT RVoteComponent : public IComponent, public RIVoteView
{
    Q_OBJECT
public:
    struct MeetingFacts
    {
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
        std::function<bool()> isChair = [] { return false; };
        std::function<bool()> isCoHost = [] { return false; };
        std::function<std::string()> domains = [] { return std::string(); };
        std::function<int()> localUserId = [] { return 0; };
    };

    explicit RVoteComponent(QObject *parent = nullptr);
    ~RVoteComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }
    // Where "/TestControlBtn/BtnVote" is read; the program's "davevo.ini" by default.
    void setSettingsFile(const QString &file) { m_settingsFile = file; }

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    int getID() const override { return 10; }
    Role role() const override { return Role_ToolBar; }

    void updateVoteChairPower(int newChairUserId) override;
    void updateVoteCoHostPower() override;
    void onCreateVoteUrl(rudvane::RResult result, std::string &url) override;
    void onVoteList(rudvane::RResult result, rudvane::RVoteList &list) override;
    void onVoteStatusChange(rudvane::RVoteStatusChangeInfo &info) override;
    void hideVoteWidget() override;

    RGraphicButton *button() const { return m_button; }
    RVoteMainWidget *window() const { return m_window; }
    void onVoteButtonClicked();

private:
    void receiveVoteInfo(const QString &type, const QString &id);
    void setVoteButtonHighlight(bool on);

    RGraphicButton *m_button = nullptr;
    RVoteMainWidget *m_window = nullptr;
    // Set when the meeting's leave hid the window, until the user or a poll
    // notice asks for it again (GUI thread).
    bool m_afterLeave = false;
    float m_ratio = 1.0f;
    MeetingFacts m_facts;
    QString m_settingsFile;
};

} // namespace Zq::RDaveVOView
