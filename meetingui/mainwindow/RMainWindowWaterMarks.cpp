// The meeting window's two text watermarks: the share watermark over a share
// the local user receives, and the video watermark over the whole meeting
// page, whose items and their order the server's configuration gives.
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "platform/corelib/RLog.h"

#include <QEvent>
#include <QFrame>
#include <QStackedWidget>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace Zq::RDaveVOView {

namespace {

// These strings serve both as keys of m_videoWaterMarkItemFlags and as entries of
// m_videoWaterMarkOrder, and both text builders look items up by them. A new item needs its key
// here, a row in updateVideoWaterMarkInfo and a branch in spliceStrVideoWaterMark, or its slot
// yields no text.
const QString kNickname = QStringLiteral("user_nickname");
const QString kAccount = QStringLiteral("user_account");
const QString kDate = QStringLiteral("current_date");
const QString kPhone = QStringLiteral("user_phone");
const QString kEmail = QStringLiteral("user_email");
const QString kSubject = QStringLiteral("conf_subject");
const QString kName = QStringLiteral("conf_name");
const QString kCustom = QStringLiteral("user_customize");
constexpr int kOrderSlots = 10;
constexpr int kDateCheckMs = 2000;
const QString kGap = QString(16, QLatin1Char(' '));

// The meeting page in the window's page stack.
constexpr int kMeetingPage = 3;

// The item's flag; an unknown key is not configured.
bool itemConfigured(const std::map<QString, bool> &flags, const QString &key)
{
    const auto it = flags.find(key);
    return it != flags.end() && it->second;
}

// Tests isHidden rather than isVisible: a bar that is shown inside a window which is itself off
// screen still counts with its height. A null bar counts as 0.
int heightIfShown(const QWidget *widget)
{
    return widget && !widget->isHidden() ? widget->height() : 0;
}

} // namespace

// Lays the overlays out again when the window changes size, and takes the
// share watermark away when the window is minimised. The window's destructor
// deletes it first, by its name: the base's destruction still sends the
// window events, and the derived window is gone by then.
class RMainWindow::WaterMarkWatcher : public QObject
{
public:
    explicit WaterMarkWatcher(RMainWindow *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("waterMarkWatcher"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Resize) {
                m_window->placeShareWaterMark();
                m_window->placeVideoWaterMark();
            } else if (event->type() == QEvent::WindowStateChange && m_window->isMinimized()) {
                // This deletes the share overlay, and the filter has no branch for restoring, so
                // the share watermark comes back with the next call that shows it. The video
                // overlay is left alone.
                m_window->hideWaterMarkWgt();
            }
        }
        // The base filter returns false, so the window still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    RMainWindow *const m_window;
};

void RMainWindow::setWaterMarkHooks(WaterMarkHooks hooks)
{
    // A hook may be left empty, since each use tests it first. Without a make hook the overlay is
    // never built; without the others the text is not set or the user fields stay blank.
    m_waterMarkHooks = std::move(hooks);
}

void RMainWindow::setWaterMarkToday(std::function<QDate()> today)
{
    m_waterMarkToday = std::move(today);
}

QString RMainWindow::waterMarkToday() const
{
    const QDate today = m_waterMarkToday ? m_waterMarkToday() : QDate::currentDate();
    // The text is also what slot_getVideoWaterMarkDate compares to notice a new day, so it must
    // hold the date alone, with no time in it.
    return today.toString(QStringLiteral("yyyy-MM-dd"));
}

void RMainWindow::watchForWaterMarks()
{
    // makeWaterMark comes here before each showing; the guard keeps one watcher, as a second would
    // lay the overlays out twice for each resize.
    if (!m_waterMarkWatcher)
        m_waterMarkWatcher = new WaterMarkWatcher(this);
}

bool RMainWindow::videoWaterMarkDateTimerRunning() const
{
    return m_pVideoWaterMarkDateTimer && m_pVideoWaterMarkDateTimer->isActive();
}

// ---- the share watermark ----

void RMainWindow::updateScreenShareWaterMark(bool on)
{
    // Switching on while another page is up takes the hide branch, so an overlay left from the
    // meeting page goes away. startMeetingIsShowShareWaterMark differs: there, on with another
    // page changes nothing.
    if (on && currentPage() == kMeetingPage)
        showWaterMarkWidget(true);
    else
        hideWaterMarkWgt();
}

void RMainWindow::updateScreenShareConfigConfirm(const rudvane::RScreenConfig &config)
{
    updateScreenShareWaterMark(config.isWaterMark);
}

void RMainWindow::startMeetingIsShowShareWaterMark()
{
    bool state = false;
    int userId = -1;
    // The answers come back through the reference arguments; if nothing answers, state stays false
    // and the watermark is hidden. userId is not used further, because showWaterMarkWidget asks
    // again who is sharing.
    signal_getShareWaterMark(state, userId);
    if (!state)
        hideWaterMarkWgt();
    else if (currentPage() == kMeetingPage)
        showWaterMarkWidget(true);
}

void RMainWindow::updateShareMarkName()
{
    // The text is rebuilt even with no overlay on screen; only a visible one is repainted with it,
    // and showWaterMarkWidget splices again before any later showing.
    spliceStrWaterMark();
    if (m_pShareWaterMark && m_pShareWaterMark->isVisible())
        fillWaterMark(m_pShareWaterMark, m_strShareWaterMark);
}

void RMainWindow::spliceStrWaterMark()
{
    bool sharing = false;
    int userId = -1;
    signal_getIsSharing(sharing, userId);
    // Without a share there is no user to name, so the previous text is kept rather than emptied.
    if (!sharing)
        return;
    rudvane::RUserInfo user;
    signal_getUserInfo(user, userId);
    QString text;
    if (!user.userName.empty())
        text += QString::fromStdString(user.userName) + QLatin1Char(' ');
    if (!m_strShareWaterMarkDate.isEmpty())
        text += m_strShareWaterMarkDate + QLatin1Char(' ');
    // Each part carries its own trailing space: the name "Guest" with no date gives "Guest ", and
    // a user without a name leaves the date alone. With neither, the text is empty.
    m_strShareWaterMark = text;
}

void RMainWindow::showWaterMarkWidget(bool show)
{
    // The video watermark wins: while it is in use and enabled, the share watermark is taken down
    // even when show is true. The text is spliced only after this test, because hiding clears it.
    if (isMinimized() || !show || (m_bVideoWaterMarkUsed && m_videoWaterMarkInfo.isEnable)) {
        hideWaterMarkWgt();
        return;
    }
    spliceStrWaterMark();
    bool sharing = false;
    int userId = -1;
    signal_getIsSharing(sharing, userId);
    if (sharing)
        showWaterMarkWgt();
}

bool RMainWindow::makeWaterMark(QPointer<QWidget> &overlay,
                                const std::function<QWidget *(QWidget *)> &make)
{
    // The overlay is a QPointer, so it reads as null once its widget has been deleted, and the
    // next showing builds a new one as a child of the window.
    if (!overlay && make)
        overlay = make(this);
    // True tells the caller that a hidden overlay is ready to be filled, placed and shown. False
    // covers both no overlay and one already on screen, so a repeated show does not refresh the
    // text.
    if (!overlay || overlay->isVisible())
        return false;
    watchForWaterMarks();
    return true;
}

void RMainWindow::fillWaterMark(QWidget *overlay, const QString &text)
{
    if (overlay && m_waterMarkHooks.setWaterMarkText)
        m_waterMarkHooks.setWaterMarkText(overlay, text);
}

void RMainWindow::showWaterMarkWgt()
{
    if (!makeWaterMark(m_pShareWaterMark, m_waterMarkHooks.makeShareWaterMark))
        return;
    fillWaterMark(m_pShareWaterMark, m_strShareWaterMark);
    placeShareWaterMark();
    // isVisible is also false while the window itself is hidden, so the test below raises the
    // overlay only when it is really on screen.
    m_pShareWaterMark->setVisible(currentPage() == kMeetingPage);
    if (m_pShareWaterMark->isVisible())
        m_pShareWaterMark->raise();
}

void RMainWindow::placeShareWaterMark()
{
    placeWaterMark(m_pShareWaterMark, false);
}

void RMainWindow::placeVideoWaterMark()
{
    placeWaterMark(m_pVideoWaterMark, true);
}

// Full screen: the whole window. Windowed: below the title and top bars,
// above the control bar, as wide as the frame. The share watermark's height
// starts from the frame's (the title bar is not in it), the video
// watermark's from the window's; a hidden bar takes no room.
void RMainWindow::placeWaterMark(QWidget *overlay, bool video)
{
    if (!overlay)
        return;
    int top = 0;
    if (m_bFullScreen) {
        rtraceLog(
            1, "thiw->width():{0}this->height():{1}this.geometry().x(){2}this->geometry().y(){3}",
            width(), height(), geometry().x(), geometry().y());
        overlay->setFixedSize(width(), height());
    } else {
        const int topBar = heightIfShown(m_pMainTopBarWidget);
        const int titleBar = heightIfShown(m_titleBar);
        // The 2 keeps the overlay clear of the control bar. Take a window 700 high with title bar
        // 30, top bar 40 and control bar 60: bars is 102, the video overlay gets 700 - 30 - 102 =
        // 568 and starts at 70. It ends at 638, two pixels above the control bar at 640.
        const int bars = topBar + heightIfShown(m_pControlBarWidget) + 2;
        const int full = video ? height() - titleBar : m_frame->height();
        if (video) {
            const QRect area = geometry();
            rtraceLog(1, "this.geometry:{0},{1} {2}x{3}", area.x(), area.y(), area.width(),
                      area.height());
        }
        // In a very low window the bars can exceed the height that is left; qMax then gives an
        // overlay of height 0 instead of a negative size.
        overlay->setFixedSize(m_frame->width(), qMax(0, full - bars));
        top = titleBar + topBar;
    }
    overlay->move(0, top);
}

void RMainWindow::hideWaterMarkWgt()
{
    if (!m_pShareWaterMark)
        return;
    m_pShareWaterMark->hide();
    m_strShareWaterMark.clear();
    // Deletion waits for the event loop because this can run inside the window's event filter. The
    // pointer is cleared at once, so a show before the deletion builds a fresh overlay instead of
    // reviving the doomed one.
    m_pShareWaterMark->deleteLater();
    m_pShareWaterMark = nullptr;
}

void RMainWindow::hideWaterMarkWidget()
{
    // Each overlay goes through its own hide method, since the video one must also stop the date
    // timer. An overlay that exists but is hidden is kept for makeWaterMark to reuse.
    if (m_pVideoWaterMark && m_pVideoWaterMark->isVisible())
        hideVideoWaterMarkWgt();
    if (m_pShareWaterMark && m_pShareWaterMark->isVisible())
        hideWaterMarkWgt();
}

// ---- the video watermark ----

void RMainWindow::updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info)
{
    m_videoWaterMarkInfo = info;
    m_videoWaterMarkOrder.clear();
    // The table is filled with empty strings up front so that any place from 0 to 9 is a valid
    // index below; an empty string marks a free slot.
    for (int i = 0; i < kOrderSlots; ++i)
        m_videoWaterMarkOrder.append(QString());
    // The pairs hold references, not copies, to the keys and to the strings in info; that is
    // enough because the array does not outlive this call.
    const std::pair<const QString &, const std::string &> items[] = {
        {kNickname, info.userNickname}, {kAccount, info.userAccount}, {kDate, info.currentDate},
        {kPhone, info.userPhone},       {kEmail, info.userEmail},     {kSubject, info.confSubject},
        {kName, info.confName},         {kCustom, info.custom},
    };
    for (const auto &item : items) {
        // Each string carries the item's place, not its text: "3" puts the item in slot 3, and an
        // empty string turns it off.
        if (item.second.empty()) {
            m_videoWaterMarkItemFlags[item.first] = false;
            continue;
        }
        // Text that is no number counts as place 0; a place past the ten
        // slots would index beyond the table, so such an item is left out.
        const int place = QString::fromStdString(item.second).toInt();
        if (place < 0 || place >= kOrderSlots) {
            m_videoWaterMarkItemFlags[item.first] = false;
            rtraceLog(3, "RMainWindow::updateVideoWaterMarkInfo: place {0} of {1} ignored", place,
                      item.first.toStdString());
            continue;
        }
        m_videoWaterMarkItemFlags[item.first] = true;
        // When two items carry the same place, the later row takes the slot: phone "2" and e-mail
        // "2" leave e-mail in slot 2.
        m_videoWaterMarkOrder[place] = item.first;
        if (item.first == kCustom)
            m_strVideoWaterMarkCustom = QString::fromStdString(info.customText);
    }
}

void RMainWindow::spliceStrVideoWaterMark()
{
    QString text;
    rudvane::RRoomInfo room;
    signal_getRoomInfo(room);
    rudvane::RUserInfo local;
    if (m_waterMarkHooks.localUser)
        m_waterMarkHooks.localUser(local);
    rudvane::RLoginInfo login;
    if (m_waterMarkHooks.loginInfo)
        m_waterMarkHooks.loginInfo(login);
    const auto flag = [this](const QString &key) {
        return itemConfigured(m_videoWaterMarkItemFlags, key);
    };
    // Walks the slots from 0 to 9, so the place numbers alone decide the order. Free slots and
    // items without a value add nothing, not even the gap.
    for (const QString &key : qAsConst(m_videoWaterMarkOrder)) {
        if (key.isEmpty() || !flag(key))
            continue;
        QString value;
        if (key == kNickname) {
            // local.userName decides only whether the item appears; the text itself comes from the
            // login data.
            if (!local.userName.empty())
                value = QString::fromStdString(login.name);
        } else if (key == kAccount) {
            if (local.userId > 0)
                value = QString::fromStdString(login.account);
        } else if (key == kDate) {
            // The date is stored by slot_getVideoWaterMarkDate; while it is empty the item is
            // skipped.
            value = m_strVideoWaterMarkDate;
        } else if (key == kPhone) {
            value = QString::fromStdString(login.phone);
        } else if (key == kEmail) {
            value = QString::fromStdString(login.email);
        } else if (key == kName) {
            value = QString::fromStdString(room.roomName);
        } else if (key == kSubject) {
            value = QString::fromStdString(room.roomId);
        } else if (key == kCustom) {
            // Line breaks would split the watermark's single line, so each becomes two spaces, and
            // a "\r\n" pair becomes four. The member itself is changed, so later passes find
            // nothing left to replace.
            m_strVideoWaterMarkCustom.replace(QStringLiteral("\n"), QStringLiteral("  "));
            m_strVideoWaterMarkCustom.replace(QStringLiteral("\r"), QStringLiteral("  "));
            value = m_strVideoWaterMarkCustom;
        }
        if (!value.isEmpty())
            text += value + kGap;
    }
    m_strVideoWaterMark = text;
    // The text holds the user's name, account, phone and e-mail: only its
    // length reaches the log.
    rtraceLog(2,
              "RMainWindow::spliceStrVideoWaterMark::strVideowatermark length:{0}, username "
              "length:{1},  userId{2}",
              text.size(), local.userName.size(), local.userId);
}

void RMainWindow::showVideoWaterMarkWgtByConf()
{
    if (!m_bVideoWaterMarkUsed)
        return;
    if (!m_pVideoWaterMark || !m_pVideoWaterMark->isVisible()) {
        if (m_videoWaterMarkInfo.isEnable) {
            showVideoWaterMarkWgt();
            // The signal carries the opposite of the watermark: false when the overlay is to be
            // shown, true when the configuration disables it. An overlay already visible sends
            // neither.
            setwatermarkcbVisible(false);
        } else {
            setwatermarkcbVisible(true);
        }
    }
    // Serves an overlay that was already on screen with no text, which the branch above passes
    // over; the items may have values by now.
    if (m_pVideoWaterMark && m_pVideoWaterMark->isVisible() && m_strVideoWaterMark.isEmpty()) {
        spliceStrVideoWaterMark();
        fillWaterMark(m_pVideoWaterMark, m_strVideoWaterMark);
    }
}

void RMainWindow::showVideoWaterMarkWgt()
{
    if (!makeWaterMark(m_pVideoWaterMark, m_waterMarkHooks.makeVideoWaterMark))
        return;
    if (!m_pVideoWaterMarkDateTimer) {
        // The timer has no parent because the unique_ptr owns it; a parent as well would give it
        // two owners.
        m_pVideoWaterMarkDateTimer = std::make_unique<QTimer>();
        connect(m_pVideoWaterMarkDateTimer.get(), &QTimer::timeout, this,
                &RMainWindow::slot_getVideoWaterMarkDate);
    }
    // The day is polled every two seconds instead of timed to midnight, so a changed system clock
    // is noticed too.
    if (!m_pVideoWaterMarkDateTimer->isActive())
        m_pVideoWaterMarkDateTimer->start(kDateCheckMs);
    // Size and text are set before show, so the overlay does not first appear in the wrong place
    // or with old text.
    placeVideoWaterMark();
    spliceStrVideoWaterMark();
    fillWaterMark(m_pVideoWaterMark, m_strVideoWaterMark);
    m_pVideoWaterMark->raise();
    m_pVideoWaterMark->show();
    m_pVideoWaterMark->update();
}

void RMainWindow::hideVideoWaterMarkWgt()
{
    if (m_pVideoWaterMark) {
        m_pVideoWaterMark->hide();
        m_strVideoWaterMark.clear();
        m_pVideoWaterMark->deleteLater();
        m_pVideoWaterMark = nullptr;
    }
    // Stands outside the test above: the timer must stop even if the overlay was already deleted
    // elsewhere.
    if (m_pVideoWaterMarkDateTimer && m_pVideoWaterMarkDateTimer->isActive())
        m_pVideoWaterMarkDateTimer->stop();
    setMinizedshowVideoWaterMarkwgt(false);
}

void RMainWindow::setMinizedshowVideoWaterMarkwgt(const bool &show)
{
    m_bMinimizedShowVideoWaterMark = show;
}

void RMainWindow::slot_getVideoWaterMarkDate()
{
    const QString today = waterMarkToday();
    // Nearly every tick ends here, so the text is rebuilt only when the stored day differs, which
    // includes the first tick after it was empty.
    if (today == m_strVideoWaterMarkDate)
        return;
    m_strVideoWaterMarkDate = today;
    rudvane::RLoginInfo login;
    if (m_waterMarkHooks.loginInfo)
        m_waterMarkHooks.loginInfo(login);
    const auto flag = [this](const QString &key) {
        return itemConfigured(m_videoWaterMarkItemFlags, key);
    };
    // At a change of day a fixed order, without the conference items and the
    // custom text, until the text is next built from the order table.
    QString text;
    const auto add = [&](const QString &key, const std::string &value) {
        if (flag(key) && !value.empty())
            text += QString::fromStdString(value) + kGap;
    };
    add(kNickname, login.name);
    add(kAccount, login.account);
    // The date is followed by 19 spaces where the other items get 16, so this text and the one
    // from spliceStrVideoWaterMark can differ in width as well as in order.
    if (flag(kDate))
        text += today + QString(19, QLatin1Char(' '));
    add(kPhone, login.phone);
    add(kEmail, login.email);
    m_strVideoWaterMark = text;
    // The text is stored even without an overlay; fillWaterMark ignores a null one.
    fillWaterMark(m_pVideoWaterMark, text);
}

void RMainWindow::sendVideoWaterMarkRequest()
{
    if (m_bVideoWaterMarkUsed)
        signal_getVideoWaterMarkInfo();
}

void RMainWindow::setwatermarkcbVisible(bool visible)
{
    signal_setWatermarkCbVisible(visible);
}

} // namespace Zq::RDaveVOView
