/*
 * Offers the screens, a whiteboard, a video file and the application windows as tiles in a table
 * and reports the one the user shares. A request for a listing goes to the worker's thread, whose
 * queued answer rebuilds the table on the GUI thread; screen changes rebuild it from the last
 * listing. A click on a tile clears the others and sets the two options to suit its kind, and the
 * share button reads tile and options back from the widgets. The tile type ties these steps
 * together: 1 to 3 are screens, 4 a video file, 5 the whiteboard and 6 a window.
 */
#include "meetingui/sharing/RApplyShareWidget.h"

#include "meetingui/sharing/RApplyShareAppWork.h"
#include "meetingui/sharing/RApplyShareTile.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

constexpr int kColumns = 4;
// A cell of the source grid and the tile in it (ratio 1.0): the tile sits at
// the cell's top left, so the cell's spare width and height are the even gap
// between neighbours. Four cells fill the table's width inside the body's
// margins, so the fourth column is never cut.
constexpr int kSourceCell = 158;
constexpr int kSourceGap = 10;
constexpr int kSourceTile = kSourceCell - kSourceGap;

// The meeting's panels' look (the chat and vote windows, the share-limit
// panel): a white body with a hairline edge, the title strip over a
// hairline, the kit's check boxes and its rounded blue button. Written for
// ratio 1.0 and grown by the screen's ratio. The chooser sets it itself, as
// no skin brings one, and keeps it when the meeting's skin is applied.
const char kChooserSheet[] = R"(
QWidget { font-family: "Microsoft YaHei"; }
QFrame#contentframe { background: #FFFFFF; border: 1px solid #E5E6E8; }
QWidget#titleWidget { background: #FFFFFF; border: none; border-bottom: 1px solid #E5E5E5; }
QLabel#labelTitle { background: transparent; color: #303133; font-size: 14px; font-weight: bold; }
QFrame#centerframe, QWidget#bottomWidget { background: #FFFFFF; border: none; }
QTableWidget#tableWidget { background: #FFFFFF; border: none; }
QWidget#widget { background: #FFFFFF; border: 2px solid transparent; border-radius: 4px; }
QWidget#widget[CurStyle="selected"] { background: #EDF3FF; border-color: #1D90FF; }
QWidget#widget QLabel { background: transparent; border: none; }
QLabel#labelText { color: #303133; font-size: 12px; }
QCheckBox { background: transparent; color: #303133; font-size: 13px; spacing: 6px; }
QCheckBox:disabled { color: #C0C3C8; }
QCheckBox::indicator { width: 16px; height: 16px; }
QCheckBox::indicator:unchecked { image: url(:/quenlor/icons/invitation-check-off.svg); }
QCheckBox::indicator:checked { image: url(:/quenlor/icons/invitation-check-on.svg); }
QPushButton#btnShare { background: #1D90FF; color: #FFFFFF; border: none; border-radius: 4px;
  font-size: 14px; }
QPushButton#btnShare:hover { background: #41A9FF; }
QPushButton#btnShare:pressed { background: #096DD9; }
QScrollBar:vertical { background: transparent; width: 6px; margin: 0px; }
QScrollBar::handle:vertical { background: #C0C4CC; border-radius: 3px; min-height: 24px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)";
// The share path knows the first three screens (request modes 10001-10003).
constexpr int kMaxScreenTiles = 3;

QString configFile()
{
    return Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
}

// The settings are opened anew for each read, so the chooser keeps no copy of a value between two
// rebuilds.
QVariant configValue(const QString &key, const QVariant &fallback)
{
    Wendrill::RIniSettings settings(configFile());
    settings.setIniCodec("UTF-8");
    return settings.value(key, fallback);
}

} // namespace

RApplyShareWidget::RApplyShareWidget(Zq::IWindowSource *source, PlatformCaps caps, QWidget *parent)
    : QDialog(parent)
    , m_caps(caps)
{
    // Queued connections look up argument types by their written name, so the alias used in the
    // signals and slots is registered as well.
    qRegisterMetaType<quint64>("Zq::RDaveVOView::RHWD");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RApplyShareWidget"));
    // Made without a parent, because an object that has one cannot be moved to another thread; the
    // destructor deletes it.
    m_worker = new RApplyShareAppWork(source);
    m_thread = new QThread(this);
    m_worker->moveToThread(m_thread);
    // Queued, so the listing runs on the worker's thread and a slow desktop does not block the
    // GUI.
    connect(this, &RApplyShareWidget::signal_operate, m_worker, &RApplyShareAppWork::initRthumbnail,
            Qt::QueuedConnection);
    // Queued back to the GUI thread, since the slot creates and deletes widgets.
    connect(m_worker, &RApplyShareAppWork::sig_getWindowsInfo, this,
            &RApplyShareWidget::slot_getWindowsInfo, Qt::QueuedConnection);
    m_thread->start(QThread::InheritPriority);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    initUI();
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_share, &QPushButton::clicked, this, &RApplyShareWidget::slot_onShare);
    watchScreens();
    initTableWidget();
    reset();
    // The answer to this first request is handled only once the event loop runs, so the slot meets
    // a fully constructed dialog.
    Q_EMIT signal_operate();
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnWidth(c, scaled(kSourceCell));
    setAttribute(Qt::WA_StyledBackground);
    // The file question goes through this function object, so slot_onShare does not depend on the
    // dialog itself; an empty name means that nothing was chosen.
    m_chooseFile = [this] { return getOpenFileName(); };
}

RApplyShareWidget::~RApplyShareWidget()
{
    // A listing under way is finished first, then the thread's loop ends. Only after the wait is
    // it certain that no slot of the worker is running, which makes deleting it from this thread
    // permissible.
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
}

void RApplyShareWidget::initUI()
{
    setWindowTitle(tr("共享"));
    // Must be known before the style sheet is built, which is grown by this ratio.
    m_ratio = Wendrill::displayRadio();
    setStyleSheet(chooserSheet(QString()));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QFrame(this);
    content->setObjectName(QStringLiteral("contentframe"));
    outer->addWidget(content);
    auto *inner = new QVBoxLayout(content);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);

    auto *titleWidget = new QWidget(content);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setAttribute(Qt::WA_StyledBackground);
    titleWidget->setFixedHeight(scaled(40));
    auto *titleRow = new QHBoxLayout(titleWidget);
    titleRow->setContentsMargins(10, 0, 0, 0);
    auto *icon = new QLabel(titleWidget);
    icon->setObjectName(QStringLiteral("icoLabel"));
    m_title = new QLabel(titleWidget);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_close = new QPushButton(titleWidget);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFixedSize(26, 27);
    // The kit's drawn cross: without the skin's pictures the button was an
    // empty square of the plain style.
    RSkinIcon::Colours cross;
    cross.normal = QColor(0x4E, 0x58, 0x69);
    cross.active = QColor(0xE5, 0x48, 0x4D);
    const int side = static_cast<int>(12 * m_ratio);
    m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), QSize(side, side), cross));
    m_close->setIconSize(QSize(side, side));
    m_close->setFocusPolicy(Qt::NoFocus);
    // Flat as the other title bars' buttons, whatever sheet the skin brings.
    m_close->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"
                                          "QPushButton:hover{background:#EDEFF3;}"));
    titleRow->addWidget(icon);
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(m_close);
    inner->addWidget(titleWidget);

    auto *centre = new QFrame(content);
    centre->setObjectName(QStringLiteral("centerframe"));
    auto *centreColumn = new QVBoxLayout(centre);
    centreColumn->setSpacing(0);
    // The grid starts at the top of the body, a gap below the title strip;
    // the right margin and the last column's spare width together match the
    // left margin. The side margins leave out the body's hairline edge, so
    // the four columns fill the table exactly.
    centreColumn->setContentsMargins(scaled(2 * kSourceGap) - 1, scaled(2 * kSourceGap),
                                     scaled(kSourceGap) - 1, 0);
    m_table = new QTableWidget(centre);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    centreColumn->addWidget(m_table);
    centreColumn->addStretch();
    inner->addWidget(centre, 1);

    auto *bottom = new QWidget(content);
    bottom->setObjectName(QStringLiteral("bottomWidget"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setFixedHeight(scaled(64));
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setSpacing(0);
    bottomRow->setContentsMargins(scaled(30), 0, scaled(20), scaled(20));
    m_fluency = new QCheckBox(bottom);
    m_fluency->setObjectName(QStringLiteral("ckbFluencyMode"));
    m_tipLabel = new QLabel(bottom);
    m_tipLabel->setObjectName(QStringLiteral("label_tip"));
    m_audio = new QCheckBox(bottom);
    m_audio->setObjectName(QStringLiteral("ckbShareAudio"));
    m_share = new QPushButton(bottom);
    m_share->setObjectName(QStringLiteral("btnShare"));
    m_share->setFixedSize(scaled(80), scaled(32));
    bottomRow->addWidget(m_fluency);
    bottomRow->addWidget(m_tipLabel);
    bottomRow->addWidget(m_audio);
    bottomRow->addStretch();
    bottomRow->addWidget(m_share);
    inner->addWidget(bottom);

    m_title->setText(tr("Share"));
    m_share->setText(tr("Share"));
    m_fluency->setText(tr("Share fluency preferred"));
    m_audio->setText(tr("Share audio"));
    m_tipLabel->setToolTip(tr("The current screen resolution is too high, please reduce the "
                              "resolution, it is recommended to use 1920*1080"));
    // The fluency box has a fixed width that depends on the language, 140 for Chinese and 190
    // otherwise, before scaling.
    const bool chinese = Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    m_fluency->setFixedWidth(scaled(chinese ? 140 : 190));
    // At ratio 1.0 the 662 lose 1 on each side to the body's edge and 19 and 9 to the side
    // margins, which leaves 632, exactly four cells of 158. A change to one of these numbers needs
    // a matching change to the others.
    setFixedSize(scaled(662), scaled(740));
    setState(m_fluency, true);
    setState(m_audio, m_caps.audioShare);
    // The object names serve as accessible names too, so renaming one of these widgets changes
    // both its style rules and the name reported to assistive tools.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_fluency, m_tipLabel, m_audio, m_share, m_table})
        w->setAccessibleName(w->objectName());
}

void RApplyShareWidget::initTableWidget()
{
    m_table->setColumnCount(kColumns);
    m_table->setHorizontalHeaderLabels({"1", "2", "3", "4"});
    m_table->horizontalHeader()->setVisible(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    // Equal minimum and maximum fix the view at two rows, 316 high at ratio 1.0; further rows are
    // reached by scrolling.
    m_table->setMinimumHeight(scaled(kSourceCell) * 2);
    m_table->setMaximumHeight(scaled(kSourceCell) * 2);
}

void RApplyShareWidget::watchScreens()
{
    auto watch = [this](QScreen *screen) {
        // The connection ends by itself when the screen or the dialog is destroyed, so a screen
        // that leaves needs no disconnecting.
        connect(screen, &QScreen::geometryChanged, this, [this] { onResolutionChanged(0); });
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    // A screen plugged in later has to be watched as well, or its changes of resolution would go
    // unnoticed.
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        slot_screenCountChanged(QGuiApplication::screens().size());
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        // The list still holds the leaving screen while this signal runs.
        QMetaObject::invokeMethod(
            this, [this] { slot_screenCountChanged(QGuiApplication::screens().size()); },
            Qt::QueuedConnection);
    });
}

void RApplyShareWidget::setState(QCheckBox *box, bool enabled)
{
    box->setEnabled(enabled);
    box->setProperty("State", enabled ? "Normal" : "Disable");
    // A changed dynamic property does not restyle a widget by itself; setting the style again
    // makes rules that depend on State take effect.
    box->setStyle(QApplication::style());
}

// Moves the selection back to the first tile and asks for a new listing. The old tiles stay on
// show until the answer arrives and slot_getWindowsInfo replaces them. Nothing is signalled by
// setChecked, so the options do not change here.
void RApplyShareWidget::getInfos()
{
    for (int r = 0; r < m_table->rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            if (RApplyShareTile *tile = tileAt(r, c); tile && tile->isChecked()) {
                tile->setChecked(false);
                // Leaves only the inner loop; the remaining rows are still searched.
                break;
            }
    if (RApplyShareTile *first = tileAt(0, 0))
        first->setChecked(true);
    Q_EMIT signal_operate();
}

void RApplyShareWidget::initScreenUI()
{
    // Rebuilds the table from the last finished listing without asking the worker for a new one.
    slot_getWindowsInfo();
}

void RApplyShareWidget::reset()
{
    m_fluency->setChecked(false);
    m_audio->setChecked(false);
    // Decides which configuration key switches the Video tile on at the next rebuild.
    m_inMeeting = false;
}

void RApplyShareWidget::closeFileDialog()
{
    if (m_fileDialog && m_fileDialog->isVisible()) {
        // Rejecting ends the exec call in getOpenFileName, which then returns an empty name, so
        // slot_onShare stops without reporting a share.
        m_fileDialog->reject();
        m_fileDialog->close();
    }
}

// Loads the skin's sheet for the current ratio, the HD one at exactly 1.5. At ratio 1.0 the path
// becomes :/defaultQss/Resources/image/skin/default/qss/RMainWindow.qss. If the file cannot be
// opened, the chooser's own look remains.
void RApplyShareWidget::setChangeMeetSkin()
{
    const QString skin = QStringLiteral("default");
    const QString path =
        m_ratio == 1.5f
            ? QStringLiteral(":/%1QssHD/Resources/image/skin/%2/qssHD/RMainWindowHD.qss")
                  .arg(skin, skin)
            : QStringLiteral(":/%1Qss/Resources/image/skin/%2/qss/RMainWindow.qss").arg(skin, skin);
    QFile file(path);
    setStyleSheet(chooserSheet(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                              : QString()));
}

QString RApplyShareWidget::chooserSheet(const QString &skinSheet) const
{
    // The chooser's own look, the skin's over it, and the title's icon
    // label sized last, from the first show on as after a skin change: the
    // title does not move when the skin is applied.
    const int small = m_ratio == 1.0f ? 14 : 21;
    // The icon label is 14 wide and 15 high at ratio 1.0, and 21 by 23 at other ratios.
    const int large = m_ratio == 1.0f ? 15 : 23;
    // Only the chooser's own sheet is scaled; the skin's is appended as it is. Of rules with equal
    // weight the later one wins, so the order of the three parts matters.
    return scaledStyleSheet(QString::fromLatin1(kChooserSheet), m_ratio) + skinSheet +
           QStringLiteral("QLabel#icoLabel{min-width:%1px;max-width:%1px;min-height:%2px;"
                          "max-height:%2px;}")
               .arg(small)
               .arg(large);
}

void RApplyShareWidget::setAudioShareEnable(bool enable)
{
    // The caller can only withdraw the option: it stays disabled where the platform offers no
    // sound capture, whatever is passed.
    setState(m_audio, enable && m_caps.audioShare);
}

void RApplyShareWidget::setShareUiStatus(int width, int height)
{
    // One side is enough: 2560 by 1080 counts as too large, 1920 by 1200 does not. The tip then
    // shows and the fluency option is disabled, though its check mark is left as it was.
    const bool tooLarge = width >= 2560 || height >= 1440;
    m_tipLabel->setVisible(tooLarge);
    setState(m_fluency, !tooLarge);
}

void RApplyShareWidget::showShareMinApp()
{
    // The desktop may give a closed window's number to a new window, so the number is raised only
    // if it still belongs to the application that was shared.
    if (m_worker && m_lastShared.id != 0 && isChosenWindow(m_lastShared.id))
        m_worker->showWindowToFront(m_lastShared.id);
}

std::vector<RApplyShareWidget::ShareScreen> RApplyShareWidget::screens() const
{
    // A list function that has been set replaces the desktop's screens altogether.
    if (m_screenList)
        return m_screenList();
    std::vector<ShareScreen> list;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        // Geometry comes in logical units and is turned into device pixels, which the size limits
        // are compared with: 1280 by 720 at a ratio of 2 becomes 2560 by 1440 and so counts as too
        // large.
        const qreal dpr = screen->devicePixelRatio();
        list.push_back(
            {screen->name(),
             QRect(int(g.x() * dpr), int(g.y() * dpr), int(g.width() * dpr), int(g.height() * dpr)),
             screen == QGuiApplication::primaryScreen()});
    }
    return list;
}

void RApplyShareWidget::getAllScreenRect(QMap<QString, QRect> &rects) const
{
    // Entries are added to the caller's map by screen name; of two screens with the same name the
    // later one remains.
    for (const ShareScreen &screen : screens())
        rects[screen.name] = screen.geometry;
}

// Tells whether the number still stands for the window the user was offered or last shared. What
// is remembered is compared with what the window reports now, by process and application class;
// the title is left out because programs change it while running. A number that is neither the
// last shared one nor in the list gives false.
bool RApplyShareWidget::isChosenWindow(RHWD window)
{
    if (!m_worker || window == 0)
        return false;
    const Zq::RWindowEntry *chosen = nullptr;
    // The last shared window goes first, because a rebuild may have dropped it from m_windows.
    if (m_lastShared.id == window)
        chosen = &m_lastShared;
    for (const Zq::RWindowEntry &e : m_windows)
        if (!chosen && e.id == window)
            chosen = &e;
    Zq::RWindowEntry now;
    if (!chosen || !m_worker->describe(window, now))
        return false;
    return now.pid == chosen->pid && now.appClass == chosen->appClass;
}

// True without asking the configuration when each screen fits into 1920 by 1080. One larger
// screen, such as 1920 by 1200, leaves the decision to the configuration key, which counts as true
// when it is not set.
bool RApplyShareWidget::getWgcAvaiableOver1080() const
{
    QMap<QString, QRect> rects;
    getAllScreenRect(rects);
    bool small = true;
    for (const QRect &r : rects)
        small = small && r.width() <= 1920 && r.height() <= 1080;
    if (small)
        return true;
    return configValue(QStringLiteral("/desktopcapture/wgcOver1080p"), true).toBool();
}

RApplyShareTile *RApplyShareWidget::makeTile(int type, const QString &text)
{
    // Created without a parent: the caller must put the tile into the table with setCellWidget,
    // which takes ownership and deletes it with its row.
    auto *tile = new RApplyShareTile;
    tile->setType(type);
    tile->setText(text);
    tile->setFixedSize(scaled(kSourceTile), scaled(kSourceTile));
    connect(tile, &RApplyShareTile::signal_clicked, this, &RApplyShareWidget::slot_onChecked,
            Qt::UniqueConnection);
    return tile;
}

RApplyShareTile *RApplyShareWidget::tileAt(int row, int column) const
{
    // Gives null for an empty cell as well as for a row or column outside the table, so callers
    // test the result instead of the indices.
    return qobject_cast<RApplyShareTile *>(m_table->cellWidget(row, column));
}

int RApplyShareWidget::rowCount() const
{
    return m_table->rowCount();
}

// Builds the whole table anew: screens, whiteboard and video in row 0, windows from row 1 on. It
// runs on the answer to a listing and on screen changes. The user's selection does not survive, as
// the first screen's tile is checked again.
void RApplyShareWidget::slot_getWindowsInfo()
{
    m_fluency->show();
    m_audio->show();
    // Removing the rows deletes their tiles.
    m_table->setRowCount(0);
    // Without this permission the list stays empty and only row 0 is built.
    const bool allowWindows = m_caps.windowShare && getWgcAvaiableOver1080();
    m_windows.clear();
    if (allowWindows) {
        const qint64 own = QCoreApplication::applicationPid();
        // The meeting's own windows are left out, recognised by the process number.
        for (const Zq::RWindowEntry &e : m_worker->getWindowsList())
            if (e.pid != own)
                m_windows.push_back(e);
    }
    const int n = int(m_windows.size());
    // Row 0 is always there, and the windows are rounded up to full rows: none give 1 row, 4 give
    // 2, and 5 give 1 + (5 + 3) / 4 = 3.
    const int rows = 1 + (n + kColumns - 1) / kColumns;
    m_table->setRowCount(rows);
    m_table->setColumnCount(kColumns);
    for (int r = 0; r < rows; ++r)
        m_table->setRowHeight(r, scaled(kSourceCell));
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnWidth(c, scaled(kSourceCell));

    const std::vector<ShareScreen> all = screens();
    const int count = std::min(m_maxScreenCount, int(all.size()));
    m_selectedType = 1;
    std::vector<ShareScreen> listed;
    // With a screen count of one and no windows to offer, only the primary screen gets a tile,
    // wherever it stands in the list. Otherwise the screens are listed in order and cut to the
    // first three.
    if (count == 1 && !allowWindows) {
        for (const ShareScreen &screen : all)
            if (screen.primary)
                listed.push_back(screen);
    } else {
        listed = all;
    }
    if (listed.size() > size_t(kMaxScreenTiles))
        listed.resize(kMaxScreenTiles);
    // The tile's width less its margins, above the caption row.
    const QSize picture(scaled(kSourceTile) - 8, scaled(kSourceTile) - 36);
    // Counts from 1 because k is also the tile's type, which tells the receiver of the share which
    // screen tile was chosen; the column is k - 1.
    for (int k = 1; k <= int(listed.size()); ++k) {
        const ShareScreen &screen = listed.at(size_t(k - 1));
        RApplyShareTile *tile = makeTile(k, QStringLiteral("%1%2").arg(tr("desktop")).arg(k));
        tile->setScreenName(screen.name);
        tile->setChecked(k == 1);
        QPixmap grab;
        // The entries carry no QScreen, so the one to grab is found by its name.
        for (QScreen *s : QGuiApplication::screens())
            if (s->name() == screen.name)
                grab = s->grabWindow(0);
        // The picture is stretched to the tile, 140 by 112 at ratio 1.0, without keeping the
        // screen's proportions. A failed grab leaves the tile with its caption alone.
        if (!grab.isNull())
            tile->setLabelImage(
                grab.scaled(picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_table->setCellWidget(0, k - 1, tile);
    }
    if (!all.empty())
        setShareUiStatus(all.front().geometry.width(), all.front().geometry.height());
    setAudioShareEnable(true);

    const int screenTiles = int(listed.size());
    // Offered only beside at most two screens: with two, the whiteboard takes column 2 and the
    // video column 3, the last of the four.
    if (configValue(QStringLiteral("/VideoShare/whiteboard_enabled"), false).toBool() &&
        screenTiles <= 2) {
        RApplyShareTile *tile = makeTile(5, tr("Whiteboard"));
        tile->setLabelImage(QPixmap(
            m_ratio == 1.0f ? QStringLiteral(":/defaultImage/Resources/image/skin/default/image/"
                                             "meetingshare/pic_meeting_share_whiteboard.png")
                            : QStringLiteral(":/defaultImageHD/Resources/image/skin/default/"
                                             "imageHD/meetingshare/"
                                             "pic_meeting_share_whiteboard.png")));
        m_table->setCellWidget(0, screenTiles, tile);
    }
    const QString mediaKey = m_inMeeting ? QStringLiteral("/VideoShare/inmeting_enabled")
                                         : QStringLiteral("/VideoShare/noinmeting_enabled");
    // A missing or empty key is written back as 0, so the switch can be found in the configuration
    // file and the Video tile stays off until it is changed.
    if (configValue(mediaKey, QVariant()).toString().isEmpty()) {
        Wendrill::RIniSettings settings(configFile());
        settings.setIniCodec("UTF-8");
        settings.setValue(mediaKey, 0);
    }
    if (configValue(mediaKey, false).toBool() && screenTiles <= 2) {
        RApplyShareTile *tile = makeTile(4, tr("Video"));
        tile->setLabelImage(QPixmap(
            m_ratio == 1.0f ? QStringLiteral(":/defaultImage/Resources/image/skin/default/image/"
                                             "meetingshare/inmeeting_share_viedo.png")
                            : QStringLiteral(":/defaultImageHD/Resources/image/skin/default/"
                                             "imageHD/inmeeting_share_viedo.png")));
        // The column is the same whether or not the whiteboard is shown; without it the cell
        // between stays empty, which tileAt reports as null.
        m_table->setCellWidget(0, screenTiles + 1, tile);
    }

    size_t next = 0;
    // The windows fill the rows from left to right in the order of the listing: the sixth, at
    // index 5, lands in row 2, column 1.
    for (int r = 1; r < rows && next < m_windows.size(); ++r) {
        for (int c = 0; c < kColumns && next < m_windows.size(); ++c) {
            const Zq::RWindowEntry &e = m_windows[next++];
            RApplyShareTile *tile = makeTile(6, e.title);
            tile->setHwnd(e.id);
            const QPixmap icon = m_worker->getWindowIcon(e.id);
            // The window may have been minimised since the listing, so its present state is asked
            // too; either answer puts the icon in place of a thumbnail.
            if (e.minimized || m_worker->isWindowMinimized(e.id))
                tile->setLabelIconImage(icon);
            else
                tile->setLabelImage(
                    QPixmap::fromImage(m_worker->captureWindowThumbnail(e.id, picture)));
            tile->setIcon(icon);
            rtraceLog(2, "RApplyShareWidget::appshow row: {0}, coloum: {1}", r, c);
            m_table->setCellWidget(r, c, tile);
        }
    }
}

// Runs after the clicked tile has checked itself: it clears the other tiles, then sets the two
// options to what this kind of source allows. The size that decides about the fluency option is
// that of the chosen screen, or an estimate for a window.
void RApplyShareWidget::slot_onChecked(int type, RHWD hwnd)
{
    m_selectedType = type;
    QRect rect;
    const std::vector<ShareScreen> all = screens();
    if (type >= 1 && type <= kMaxScreenTiles) {
        // The tile's own screen, not the list position: the lone tile may be
        // the primary screen anywhere in the list.
        for (int c = 0; c < kColumns; ++c)
            if (RApplyShareTile *tile = tileAt(0, c); tile && tile->getType() == type)
                for (const ShareScreen &s : all)
                    if (s.name == tile->screenName())
                        rect = s.geometry;
    } else if (type == 6 && !all.empty()) {
        // A window is judged by the first screen, or by the second if that is both wider and
        // higher: 1920 by 1080 followed by 2560 by 1440 gives the second, followed by 2560 by 1080
        // the first. Further screens are not considered.
        rect = all.at(0).geometry;
        if (all.size() > 1 && rect.width() < all.at(1).geometry.width() &&
            rect.height() < all.at(1).geometry.height())
            rect = all.at(1).geometry;
    }
    // Type and window are both compared, as the window tiles all share type 6 and differ only in
    // their number; the tiles of the other kinds have number 0.
    for (int r = 0; r < m_table->rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            if (RApplyShareTile *tile = tileAt(r, c);
                tile && (tile->getType() != type || tile->getHwnd() != hwnd))
                tile->setChecked(false);
    // A video is shared with both options on, and the user cannot change that. The boxes are
    // disabled, but State is set back to Normal so that rules on it do not grey them. The same two
    // values are sent as true in slot_onShare.
    if (type == 4) {
        setState(m_fluency, false);
        setState(m_audio, false);
        m_fluency->setProperty("State", "Normal");
        m_audio->setProperty("State", "Normal");
        m_fluency->setChecked(true);
        m_audio->setChecked(true);
        m_tipLabel->hide();
    } else if (type == 5) {
        // The whiteboard has neither option: both are cleared and locked, and State stays at
        // Disable.
        setState(m_fluency, false);
        setState(m_audio, false);
        m_fluency->setChecked(false);
        m_audio->setChecked(false);
        m_tipLabel->hide();
    } else {
        // Each click on a screen or window clears both marks, also a second click on the same
        // tile. The calls after it release the boxes that a video or whiteboard tile may have
        // locked before.
        m_fluency->setChecked(false);
        m_audio->setChecked(false);
        setState(m_audio, m_caps.audioShare);
        setShareUiStatus(rect.width(), rect.height());
    }
    // Needed because the video branch changes State after setState has already refreshed the
    // style.
    m_fluency->setStyle(QApplication::style());
    m_audio->setStyle(QApplication::style());
}

// Finds the checked tile and reports it with the options as they stand. The kinds differ in when
// the chooser closes: a video asks for its file first and leaves the chooser open, the others
// close it before the signal.
void RApplyShareWidget::slot_onShare()
{
    RApplyShareTile *checked = nullptr;
    for (int r = 0; r < m_table->rowCount() && !checked; ++r)
        for (int c = 0; c < kColumns && !checked; ++c)
            if (RApplyShareTile *tile = tileAt(r, c); tile && tile->isChecked())
                checked = tile;
    if (!checked) {
        // The tip is made once, on first need, and used again later; the chooser stays open behind
        // it so that the user can choose.
        if (!m_tip) {
            m_tip = new RTipWidget(this);
            m_tip->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
            m_tip->setWindowModality(Qt::ApplicationModal);
            connect(m_tip, &RTipWidget::signal_accept, m_tip, &QWidget::close);
        }
        m_tip->setHideRejectButton();
        m_tip->setTipInfo(tr("Please select the content to share"));
        m_tip->setAcceptText(tr("sure"));
        m_tip->show();
        return;
    }
    const int type = checked->getType();
    if (type == 4) {
        const QString file = m_chooseFile ? m_chooseFile() : QString();
        // Cancelling the file dialog returns to the open chooser with the selection unchanged.
        if (file.isEmpty())
            return;
        Wendrill::RIniSettings settings(configFile());
        // Only the folder is kept, with its slash: /media/clips/a.mp4 is stored as /media/clips/.
        // The file dialog starts there when it is next created.
        settings.setValue(QStringLiteral("/VideoShare/open_videopath"),
                          file.left(file.lastIndexOf('/') + 1));
        Q_EMIT signal_applyShare(4, true, true, file, 0, QString());
        return;
    }
    // Closed ahead of the signal, so the chooser is already hidden when the receiver starts the
    // share. Tile and check marks can still be read, as hideEvent resets nothing but m_inMeeting.
    close();
    if (type == 6) {
        const RHWD hwnd = checked->getHwnd();
        if (hwnd == 0)
            return;
        rtraceLog(2, "RApplyShareWidget::slot_onShare {0}", qint64(hwnd));
        // The whole entry is kept, not just the number, because isChosenWindow later needs process
        // and class, and m_windows is replaced at the next rebuild.
        for (const Zq::RWindowEntry &e : m_windows)
            if (e.id == hwnd)
                m_lastShared = e;
        Q_EMIT signal_applyShare(6, m_fluency->isChecked(), m_audio->isChecked(), QString(), hwnd,
                                 QString());
        return;
    }
    // Reached by screens and the whiteboard; a screen is named by its tile, while the whiteboard's
    // name stays empty.
    Q_EMIT signal_applyShare(type, m_fluency->isChecked(), m_audio->isChecked(), QString(), 0,
                             checked->screenName());
}

void RApplyShareWidget::slot_screenCountChanged(int)
{
    // Rebuilds while the chooser is hidden too, so that tiles of a removed screen do not remain
    // until the next opening.
    slot_getWindowsInfo();
}

void RApplyShareWidget::onResolutionChanged(int)
{
    // A hidden chooser is left as it is, which avoids grabbing screens and windows that nobody
    // sees.
    if (!isHidden())
        slot_getWindowsInfo();
}

QString RApplyShareWidget::getOpenFileName()
{
    // The dialog is kept between calls, so the configured folder and the filter are read only when
    // it is first made.
    if (!m_fileDialog) {
        m_fileDialog = new QFileDialog(
            this, tr("Select a file to play"),
            configValue(QStringLiteral("/VideoShare/open_videopath"), QString()).toString(),
            tr("Video files ( *.mp4 *.MP4); "));
        m_fileDialog->setOption(QFileDialog::DontUseNativeDialog);
    }
    // The call blocks in its own event loop until the user decides or closeFileDialog rejects it;
    // both a refusal and an empty selection give an empty name.
    if (m_fileDialog->exec() != QDialog::Accepted || m_fileDialog->selectedUrls().isEmpty())
        return QString();
    return m_fileDialog->selectedUrls().first().toLocalFile();
}

void RApplyShareWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each opening starts with the marks cleared, whatever the previous one left, and with sound
    // offered only where the platform can capture it.
    setState(m_fluency, true);
    setState(m_audio, m_caps.audioShare);
    m_fluency->setChecked(false);
    m_audio->setChecked(false);
}

void RApplyShareWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The flag holds for one showing only; it has to be set again before the next one if that is
    // in a meeting too.
    m_inMeeting = false;
}

void RApplyShareWidget::enterEvent(QEvent *event)
{
    QDialog::enterEvent(event);
    // The scroll bar is shown only while the pointer is inside the dialog; leaveEvent hides it
    // again.
    m_table->verticalScrollBar()->show();
}

void RApplyShareWidget::leaveEvent(QEvent *event)
{
    QDialog::leaveEvent(event);
    m_table->verticalScrollBar()->hide();
}

void RApplyShareWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The pointer's distance from the dialog's corner stays fixed during the drag: a press at
        // 500,300 on a dialog at 400,200 stores 100,100, and a pointer at 520,310 then moves the
        // dialog to 420,210.
        m_dragStart = event->globalPos() - pos();
    }
    QDialog::mousePressEvent(event);
}

void RApplyShareWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The button is checked as well as the flag, so a release that never reached the dialog does
    // not leave it following the pointer.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_dragStart);
    QDialog::mouseMoveEvent(event);
}

void RApplyShareWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
