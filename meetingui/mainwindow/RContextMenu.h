#pragma once

#include "platform/guikit/RMenu.h"

#include <QMap>
#include <QPoint>
#include <QSize>

#include "mivarexwindow_export.h"

class QTimer;

namespace Zq::RDaveVOView {

// What a context-menu opening offers: the participant under the cursor (user
// and stream id) and one flag per item. The first nine come from the layout
// manager, the last five from the window's own rules.
struct MIVAREXWINDOW_EXPORT RContextMenuInfo
{
    int userId = 0;
    int streamId = 0;
    bool mute = false;
    bool unmute = false;
    bool rename = false;
    bool setFocus = false;
    bool cancelFocus = false;
    bool setLocalFocus = false;
    bool cancelLocalSelected = false;
    bool setMaster = false;
    bool remove = false;
    bool controlCamera = false;
    bool stopControlCamera = false;
    bool cancelApplication = false;
    bool makeCoHost = false;
    bool withdrawCoHost = false;

    // Whether the layout manager offered anything: without that no menu opens.
    bool anyLayoutItem() const
    {
        return mute || unmute || rename || setFocus || cancelFocus || setLocalFocus ||
               cancelLocalSelected || setMaster || remove;
    }
};

// What the window knows about the room and the participant when a menu opens;
// the answers of the presenters' queries.
struct MIVAREXWINDOW_EXPORT RContextMenuFacts
{
    bool localIsChair = false;
    bool localIsCoHost = false;
    int localUserId = 0;
    int chairUserId = 0;
    bool rollCalling = false;
    bool sharing = false;
    bool chairMode = false;
    bool hostLayoutModel = false;
    // Every participant is muted by the chair.
    bool forceMute = false;
    // The local camera can be steered (asked only for the local user's video).
    bool localSupportsPtz = false;
    // The participant under the cursor.
    bool targetSpecialTerminal = false;
    bool targetCoHost = false;
    int targetVideoState = 0;     // 1: camera open
    int targetVideoCtrlRight = 1; // 1 free, 2 on request, 3 not allowed
    int targetTerminalType = 0;   // 10: a terminal never made master or co-host
    int ptzState = 0;             // of the target: 0 none, 1 controlling, 2 applying
};

// The meeting window's menu of actions on the participant under the cursor:
// mute, rename, focus, local view, camera control, host and co-host rights,
// removal. A new menu is made for each opening; left alone it closes itself
// 3 seconds after it shows or after the cursor leaves it.
class MIVAREXWINDOW_EXPORT RContextMenu : public RMenu
{
    Q_OBJECT
public:
    enum eContextMenuType {
        eNone = 0,
        eMute = 1,
        eUnmute = 2,
        eRename = 4,
        eSetFocus = 8,
        eCancelFocus = 16,
        eSetLocalFocus = 32,
        eCancelLocalSelected = 64,
        eSetMaster = 128,
        eRemove = 256,
        eControlCamera = 512,
        eStopControlCamera = 1024,
        eCancelApplication = 2048,
        eMakeCoHost = 4096,
        eWithdrawCoHost = 8192,
    };
    Q_ENUM(eContextMenuType)

    static constexpr int kAutoCloseMs = 3000;

    explicit RContextMenu(QWidget *parent = nullptr);
    ~RContextMenu() override;

    void setMenuInfo(const RContextMenuInfo &info);
    const RContextMenuInfo &menuInfo() const { return m_info; }
    void setSmallWidget(bool small) { m_smallWidget = small; }
    bool isSmallWidget() const { return m_smallWidget; }
    void setPtzAuthority(bool authority) { m_ptzAuthority = authority; }
    // Whether the item of the type is offered by the last setMenuInfo.
    bool isTypeVisible(eContextMenuType type) const;
    int shownCount() const { return m_shownCount; }
    QTimer *autoCloseTimer() const { return m_timer; }

    // The window's rules on top of the layout manager's nine flags: camera
    // control, co-host rights, and the master and local-view exceptions.
    static RContextMenuInfo applyRules(RContextMenuInfo info, const RContextMenuFacts &facts);
    // Where a menu of menuSize opens for a click at point inside an area of
    // areaSize (in the area's coordinates): kept inside it, with a margin.
    static QPoint placeInside(QPoint point, QSize areaSize, QSize menuSize, float ratio);

Q_SIGNALS:
    void signals_contextMenuItemClicked(Zq::RDaveVOView::RContextMenu::eContextMenuType type);

public Q_SLOTS:
    void slot_itemClicked(int nIndex);
    void slot_OnTimeout();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void restartTimer();

    QMap<int, int> m_positions;
    RContextMenuInfo m_info;
    QTimer *m_timer = nullptr;
    float m_ratio = 1.0f;
    bool m_smallWidget = false;
    bool m_ptzAuthority = false;
    int m_shownCount = 0;
};

} // namespace Zq::RDaveVOView
