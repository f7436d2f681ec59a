/*
 * Builds a popup holding an entry for each action once, then shows or hides entries to suit the
 * participant. The window's rules first complete the layout manager's flags in applyRules,
 * setMenuInfo turns the flags into visible entries, and a press is mapped from list position back
 * to type and emitted. Because setMenuInfo reads the camera-control authority, setPtzAuthority has
 * to be called before it. A single-shot timer, restarted and stopped by the show, leave, enter and
 * hide events, closes the menu.
 */
#include "meetingui/mainwindow/RContextMenu.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QTimer>

#include <array>

namespace Zq::RDaveVOView {

namespace {

// Ties a type's bit value to its untranslated text and its row. The text is marked for translation
// in the table and translated when the constructor calls tr().
struct Item
{
    RContextMenu::eContextMenuType type;
    const char *text;
    int position;
};

// In ascending type order; the position is the item's place in the list.
const std::array<Item, 14> kItems = {{
    {RContextMenu::eMute, QT_TRANSLATE_NOOP("RContextMenu", "mute"), 0},
    {RContextMenu::eUnmute, QT_TRANSLATE_NOOP("RContextMenu", "unmute"), 1},
    {RContextMenu::eRename, QT_TRANSLATE_NOOP("RContextMenu", "rename"), 2},
    {RContextMenu::eSetFocus, QT_TRANSLATE_NOOP("RContextMenu", "set focus"), 3},
    {RContextMenu::eCancelFocus, QT_TRANSLATE_NOOP("RContextMenu", "cancel focus"), 4},
    {RContextMenu::eSetLocalFocus, QT_TRANSLATE_NOOP("RContextMenu", "set local focus"), 5},
    {RContextMenu::eCancelLocalSelected, QT_TRANSLATE_NOOP("RContextMenu", "cancel local selected"),
     6},
    {RContextMenu::eSetMaster, QT_TRANSLATE_NOOP("RContextMenu", "set as master"), 10},
    {RContextMenu::eRemove, QT_TRANSLATE_NOOP("RContextMenu", "remove"), 13},
    {RContextMenu::eControlCamera, QT_TRANSLATE_NOOP("RContextMenu", "control the camera"), 7},
    {RContextMenu::eStopControlCamera,
     QT_TRANSLATE_NOOP("RContextMenu", "stop controlling the camera"), 8},
    {RContextMenu::eCancelApplication, QT_TRANSLATE_NOOP("RContextMenu", "cancel application"), 9},
    {RContextMenu::eMakeCoHost, QT_TRANSLATE_NOOP("RContextMenu", "Make co-host"), 11},
    {RContextMenu::eWithdrawCoHost,
     QT_TRANSLATE_NOOP("RContextMenu", "Withdraw co-host permission"), 12},
}};

// A new type needs a case here, otherwise it falls through to false and its entry stays hidden.
// The answer is the raw flag; setMenuInfo applies the camera-control authority afterwards.
bool flagOf(const RContextMenuInfo &i, RContextMenu::eContextMenuType type)
{
    switch (type) {
    case RContextMenu::eMute:
        return i.mute;
    case RContextMenu::eUnmute:
        return i.unmute;
    case RContextMenu::eRename:
        return i.rename;
    case RContextMenu::eSetFocus:
        return i.setFocus;
    case RContextMenu::eCancelFocus:
        return i.cancelFocus;
    case RContextMenu::eSetLocalFocus:
        return i.setLocalFocus;
    case RContextMenu::eCancelLocalSelected:
        return i.cancelLocalSelected;
    case RContextMenu::eSetMaster:
        return i.setMaster;
    case RContextMenu::eRemove:
        return i.remove;
    case RContextMenu::eControlCamera:
        return i.controlCamera;
    case RContextMenu::eStopControlCamera:
        return i.stopControlCamera;
    case RContextMenu::eCancelApplication:
        return i.cancelApplication;
    case RContextMenu::eMakeCoHost:
        return i.makeCoHost;
    case RContextMenu::eWithdrawCoHost:
        return i.withdrawCoHost;
    case RContextMenu::eNone:
        break;
    }
    return false;
}

bool isPtzType(RContextMenu::eContextMenuType type)
{
    return type == RContextMenu::eControlCamera || type == RContextMenu::eStopControlCamera ||
           type == RContextMenu::eCancelApplication;
}

// Drops the fraction instead of rounding: 30 at ratio 1.25 is 37.5 and becomes 37.
int scaled(double value, float ratio)
{
    return static_cast<int>(value * ratio);
}

// Sets at most one flag and clears none, so flags already present in info survive. A state outside
// 0 to 2 adds nothing.
void setPtzItemByState(RContextMenuInfo &info, int state)
{
    if (state == 0)
        info.controlCamera = true;
    else if (state == 1)
        info.stopControlCamera = true;
    else if (state == 2)
        info.cancelApplication = true;
}

} // namespace

RContextMenu::RContextMenu(QWidget *parent)
    : RMenu(parent)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &RContextMenu::slot_OnTimeout);
    m_ratio = Wendrill::displayRadio();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("RMainWindowContextMenu"));
    setLookRatio(m_ratio);
    setItemSize(QSize(scaled(120, m_ratio), scaled(30, m_ratio)));
    // Sorts the table by row, since its own order follows the type values: "remove" is ninth in
    // the table but goes to row 13, the last. The positions must cover 0 to 13 once each; a gap
    // would leave a null pointer that the next loop dereferences.
    std::array<const Item *, 14> byPosition{};
    for (const Item &item : kItems) {
        m_positions.insert(item.type, item.position);
        byPosition[static_cast<std::size_t>(item.position)] = &item;
    }
    for (const Item *item : byPosition)
        addActionItem(item->position, tr(item->text), QString());
    connect(this, &RMenu::signal_item_btn_pressed, this,
            [this](const int &index) { slot_itemClicked(index); });
}

RContextMenu::~RContextMenu()
{
    m_timer->stop();
}

void RContextMenu::slot_itemClicked(int nIndex)
{
    eContextMenuType chosen = eNone;
    // The shift walks the bit values from 1 to 8192, so the types must remain consecutive powers
    // of two. Row 13, for example, is found at 256, eRemove. A row that matches no type is still
    // reported, as eNone, so receivers have to expect that value.
    for (int type = eMute; type <= eWithdrawCoHost; type <<= 1) {
        if (m_positions.value(type, -1) == nIndex) {
            chosen = static_cast<eContextMenuType>(type);
            break;
        }
    }
    emit signals_contextMenuItemClicked(chosen);
}

void RContextMenu::slot_OnTimeout()
{
    close();
}

bool RContextMenu::isTypeVisible(eContextMenuType type) const
{
    return isItemVisible(m_positions.value(type, -1));
}

void RContextMenu::setMenuInfo(const RContextMenuInfo &info)
{
    // Keeps the flags as given, so menuInfo() may report a camera action that is hidden for lack
    // of authority; isTypeVisible and shownCount tell what is really offered.
    m_info = info;
    int count = 0;
    for (int type = eMute; type <= eWithdrawCoHost; type <<= 1) {
        const auto t = static_cast<eContextMenuType>(type);
        bool visible = flagOf(info, t);
        if (isPtzType(t))
            visible = visible && m_ptzAuthority;
        setItemVisible(m_positions.value(type), visible);
        if (visible)
            ++count;
    }
    m_shownCount = count;
    // The two longest texts in use here need more room, so either one widens all rows from 120 to
    // 180. At ratio 1.5 a wide row is 270 by 45.
    const bool wide = info.withdrawCoHost || (info.stopControlCamera && m_ptzAuthority);
    setItemSize(QSize(scaled(wide ? 180 : 120, m_ratio), scaled(30, m_ratio)));
    setButtonShowCount(count);
    setItemStyle();
}

// Works on its own copy of info and touches no menu, so it can run before one exists. Order
// matters in the co-host part, where the terminal type is tested last to undo what was just set.
RContextMenuInfo RContextMenu::applyRules(RContextMenuInfo info, const RContextMenuFacts &f)
{
    if (f.targetTerminalType == 10)
        info.setMaster = false;
    const bool manager = f.localIsChair || f.localIsCoHost;
    // Camera items need a chair or co-host, an open target camera, no roll call and no sharing;
    // chair mode also blocks them unless hostLayoutModel is set. The user's own video then depends
    // on local support, another's on a control right other than 3. With right 2 and state 2, the
    // item offered is cancelApplication.
    if (manager && f.targetVideoState == 1 && !f.rollCalling && !f.sharing &&
        (!f.chairMode || f.hostLayoutModel)) {
        if (info.userId == f.localUserId) {
            if (f.localSupportsPtz)
                setPtzItemByState(info, f.ptzState);
        } else if (f.targetVideoCtrlRight != 3) {
            setPtzItemByState(info, f.ptzState);
        }
    }
    // The chair gets exactly one of the two co-host items for another participant, depending on
    // the present role, and neither for terminal type 10.
    if (f.localIsChair && !f.targetSpecialTerminal && info.userId != f.chairUserId) {
        if (f.targetCoHost)
            info.withdrawCoHost = true;
        else
            info.makeCoHost = true;
        if (f.targetTerminalType == 10)
            info.makeCoHost = info.withdrawCoHost = false;
    }
    // A video whose camera is being steered stays selected locally.
    if (f.ptzState == 1)
        info.cancelLocalSelected = false;
    return info;
}

QPoint RContextMenu::placeInside(QPoint point, QSize areaSize, QSize menuSize, float ratio)
{
    // The menu is shifted back, not flipped. For a click at (950, 500) in a 1000x600 area, a
    // 120x200 menu at ratio 1 moves to x = 1000 - 120 - 10 = 870 and y = 600 - 200 - 4 = 396. An
    // exact fit is left where it is.
    if (areaSize.width() - point.x() < menuSize.width())
        point.setX(static_cast<int>(areaSize.width() - menuSize.width() - 10.0 * ratio));
    if (areaSize.height() - point.y() < menuSize.height())
        point.setY(static_cast<int>(areaSize.height() - menuSize.height() - 4.0 * ratio));
    // Must follow the shift above, which gives a negative y for a menu taller than the area: 150 -
    // 200 - 4 = -54. Zero keeps the first rows in view.
    if (areaSize.height() < menuSize.height())
        point.setY(0);
    return point;
}

void RContextMenu::restartTimer()
{
    m_timer->stop();
    m_timer->start(kAutoCloseMs);
}

void RContextMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Counting starts at once, so a menu the cursor never enters also closes.
    restartTimer();
}

void RContextMenu::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    restartTimer();
}

void RContextMenu::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // No time limit applies while the cursor is over the menu; leaving it starts a full new
    // period.
    m_timer->stop();
}

void RContextMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Without this a pending timeout would call close() on a menu already hidden.
    m_timer->stop();
}

} // namespace Zq::RDaveVOView
