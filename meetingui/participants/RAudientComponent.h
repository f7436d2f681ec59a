#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/views/RIAudientView.h"

#include <QPointer>

#include <functional>

#include "mivarexwindow_export.h"

class RTipWidget;

namespace Zq::RDaveVOView {

// An audience member's control-bar button "btnUpToGuest" to ask to become
// a panelist, with its confirmation tip. The state lives in the button's
// "CurStyle": 0 a request can be made, 1 a request is pending (a click
// withdraws it), 2 requests are not allowed. The presenter drives the
// state back through the audience view. GUI thread.
class MIVAREXWINDOW_EXPORT RAudientComponent : public IComponent, public RIAudientView
{
    Q_OBJECT
public:
    // What the component asks of the meeting: the room state, until the
    // meeting context answers it.
    struct MeetingFacts
    {
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
    };

    explicit RAudientComponent(QObject *parent = nullptr, float ratio = -1.0f);
    ~RAudientComponent() override;

    void setMeetingFacts(MeetingFacts facts) { m_facts = std::move(facts); }

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *) override { return nullptr; }
    QWidget *getHomePageWidget() override { return nullptr; }
    QWidget *getMoreHomePageWidget() override { return nullptr; }
    int getID() const override { return 3; }
    QPixmap icon() override { return QPixmap(); }
    QString title() override { return QString(); }
    Role role() const override { return Role_ToolBar; }
    void setIsAvailable(bool) override {}

    // RIAudientView.
    void setUpToGuestEnabled(bool enabled) override;
    void setUpToGuestState(int state) override;
    void resetUpToGuestApply(bool unused) override;
    void hideUpToGuestTip() override;
    bool isUpToGuestTipVisible() override;
    bool isUpToGuestApplying() override;

    RGraphicButton *button() const { return m_button; }
    RTipWidget *requestTip() const { return m_tip; }
    bool applying() const { return m_applying; }
    int curStyle() const;

public Q_SLOTS:
    void slot_btnUpToGuestClickd();
    void slot_onUpGuestTipAccept();
    void slot_onUpGuestTipreject();

private:
    void setCurStyle(int style);
    void showTip(bool show);

    // The control bar owns the button and may go first.
    QPointer<RGraphicButton> m_button;
    float m_ratio = 1.0f;
    bool m_applying = false;
    RTipWidget *m_tip = nullptr;
    MeetingFacts m_facts;
};

} // namespace Zq::RDaveVOView
