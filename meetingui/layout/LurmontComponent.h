#pragma once

#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RILayoutView.h"

#include <QPointer>
#include <QString>

#include <vector>

#include "mivarexwindow_export.h"

class MeetLayoutWidget;
#include "platform/guikit/RGraphicButton.h"
class RTipDialog;

namespace Zq::RDaveVOView {

// The control bar's "Layout" button and the meeting layout window behind
// it: decides whether the window may open (joining, reconnecting, roll
// call, a chair-controlled meeting), says why not in a tip, and turns the
// window's picks into the layout view's signals for the presenters. Created
// by name ("LurmontComponent"). The component owns the window and the tip
// alone: neither is given a Qt parent that would delete it too. GUI thread.
class MIVAREXWINDOW_EXPORT LurmontComponent : public IComponent, public RILayoutView
{
    Q_OBJECT
public:
    explicit LurmontComponent(QObject *parent = nullptr);
    ~LurmontComponent() override;

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getHomePageWidget() override;
    int getID() const override { return 7; }
    Role role() const override { return Role_ToolBar; }

    void setSyncLayoutActive(bool active) override;
    void setHostLayoutActive(bool active) override;
    void showLayoutWidget(bool filterNoVideo) override;
    void resetLayoutActive() override;
    void refreshLayoutOptionTab() override;
    void setFixLayout(rudvane::RRtcLayoutInfo &fixLayout) override;
    void setAllLayouts(std::vector<rudvane::RRtcLayoutInfo> &layouts) override;
    void setCurrentLayout(const rudvane::RCurrentLayoutInfo &layout, bool keepPage) override;
    void setLayoutEnabled(bool enabled) override;
    void showParticipantLayout(std::list<rudvane::RUserInfo> &users,
                               std::vector<rudvane::RPollInfo> &polls) override;
    int getDefaultType() override;
    void updateShareArea(bool sharing, const std::string &sharerName) override;
    void updateTerm(const rudvane::RUserInfo &user) override;
    void changeTermName(int userId, std::string name) override;
    void removeTerm(int userId) override;
    void hideLayoutWidget() override;
    void setLayoutWidgetOpen(bool open) override;
    void resetLayoutWidgetOpen() override;
    bool isLayoutWidgetOpen() override;
    bool isLayoutWidgetVisible() override;
    void updateFixLayout(rudvane::RRtcLayoutInfo &fixLayout) override;
    void setFilterNoVideo(bool filter) override;
    void updateLayout(const rudvane::RCurrentLayoutInfo &layout,
                      rudvane::RRtcLayoutInfo &fixLayout) override;
    void notifyViewContentChanged() override;
    void setChangeMeetSkin() override {}

    // The layout window, made on first use (not with the component, which
    // the engine makes with the program).
    MeetLayoutWidget *layoutWindow();
    bool hasLayoutWindow() const { return m_window != nullptr; }
    // Whether the layout window shows (or will show, once open) a share.
    bool showsShare() const { return m_pendingSharing; }
    RTipDialog *tipDialog() const { return m_tip; }
    RGraphicButton *layoutButton() const { return m_button; }

public Q_SLOTS:
    void showShowTipWidget(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slot_layoutClickd();
    void slot_layoutChanged(int rectid, int model, rudvane::RCurrentLayoutInfo layoutinfo_t);
    void slot_participantLayout(int rectid, int model);
    void slot_onSelectItem(int suid, int videoId, QString nickname, int rectType,
                           int contentType = 0);
    void slot_cancleLayoutChange(int defaultType);
    void slot_filteClicked(int nFilte);
    void slot_hostClicked();
    void slot_sysClicked();

private:
    QPointer<RGraphicButton> m_button;
    QPointer<QWidget> m_buttonParent;
    float m_scale = 1.0f;
    MeetLayoutWidget *m_window = nullptr;
    RTipDialog *m_tip = nullptr;
    // What the presenters handed over before the window was made.
    std::vector<rudvane::RRtcLayoutInfo> m_pendingLayouts;
    bool m_pendingSharing = false;
    QString m_pendingSharer;
};

} // namespace Zq::RDaveVOView
