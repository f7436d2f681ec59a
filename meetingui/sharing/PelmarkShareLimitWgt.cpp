/*
 * Runs the pop-up panel that sets who may share, for how long and whether a watermark is shown,
 * and that offers to stop a running share. A user's change leaves as a signal if it differs from
 * the value held in m_config or m_limit and m_mayManage() agrees. setShareConfig brings values in
 * from outside and sends nothing back. A typed duration is committed in hideEvent, whichever way
 * the panel gets hidden. setSharingState locks the settings during a share and reveals the row
 * with the stop button.
 */
#include "meetingui/sharing/PelmarkShareLimitWgt.h"

#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/sharing/PelmarkShareLimitComboBox.h"
#include "meetingui/sharing/PelmarkShareLimitSelectItem.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// Indexed by eSelectTimeItem from eNoLimit to eThirtyMinutes, with 0 for no limit. eCustom, 4, has
// no entry here, so it must be handled before this array is indexed.
constexpr int kPresetSeconds[] = {0, 600, 900, 1800};

// The meeting window's pop-ups (the chair's More menu, the participants
// panel): white with a hairline edge, dark texts, outlined controls that
// turn blue when active. Written for ratio 1.0 and scaled. Set on the panel
// itself, not left to a skin, so that it draws even where no skin is
// installed; the duration list, a child window, takes it from here too.
const char kPanelSheet[] = R"(
#PelmarkShareLimitWgt #wgt_content { background: #FFFFFF; border: 1px solid #E5E6E8;
  border-radius: 6px; }
#PelmarkShareLimitWgt[opaqueFrame="true"] #wgt_content { border-radius: 0px; }
#PelmarkShareLimitWgt QWidget#wgttop, #PelmarkShareLimitWgt QWidget#wgtbottom {
  background: transparent; }
#PelmarkShareLimitWgt QLabel { background: transparent; color: #303133; font-size: 13px; }
#PelmarkShareLimitWgt QLabel:disabled { color: #C0C3C8; }
#PelmarkShareLimitWgt QLabel#label_sharelimit, #PelmarkShareLimitWgt QLabel#label_shareattribute {
  color: #909399; font-size: 12px; }
#PelmarkShareLimitWgt QLabel#label_time[CurStyle="disabled"] { color: #C0C3C8; }
#PelmarkShareLimitWgt QFrame#frame_content[CurStyle] { background: transparent; border: none;
  border-radius: 4px; min-height: 30px; }
#PelmarkShareLimitWgt QFrame#frame_content[CurStyle="hover"] { background: #F2F3F5; }
#PelmarkShareLimitWgt QFrame#frame_content[CurStyle="selected"] { background: #EDF3FF; }
#PelmarkShareLimitWgt QFrame#frame_content[CurStyle]:disabled { background: transparent; }
#PelmarkShareLimitWgt QLineEdit#le_comboxtime { background: #FFFFFF; color: #303133;
  font-size: 13px; border: 1px solid #DCDFE6; border-radius: 4px; padding-left: 8px;
  min-height: 30px; max-height: 30px; }
#PelmarkShareLimitWgt QLineEdit#le_comboxtime[CurStyle="Selected"] { border-color: #2576FF; }
#PelmarkShareLimitWgt QLineEdit#le_comboxtime:disabled { color: #C0C3C8; background: #F5F6F8;
  border-color: #E5E6E8; }
#PelmarkShareLimitWgt QCheckBox { background: transparent; color: #303133; font-size: 13px;
  spacing: 8px; }
#PelmarkShareLimitWgt QCheckBox:disabled { color: #C0C3C8; }
#PelmarkShareLimitWgt QCheckBox::indicator { width: 16px; height: 16px; }
#PelmarkShareLimitWgt QCheckBox::indicator:unchecked {
  image: url(:/quenlor/icons/invitation-check-off.svg); }
#PelmarkShareLimitWgt QCheckBox::indicator:checked {
  image: url(:/quenlor/icons/invitation-check-on.svg); }
#PelmarkShareLimitWgt QFrame#line { border: none; background: #E5E6E8; min-height: 1px;
  max-height: 1px; }
#PelmarkShareLimitWgt QPushButton#Btn_CancleShare { background: #FFFFFF; color: #E5484D;
  font-size: 13px; border: 1px solid #E5484D; border-radius: 4px; min-height: 30px;
  padding: 0 16px; }
#PelmarkShareLimitWgt QPushButton#Btn_CancleShare:hover { background: #FDEDED; }
#PelmarkShareLimitWgt QPushButton#Btn_CancleShare:pressed { background: #FADBDC; }
#PelmarkShareLimitTimeSelectWgt > QFrame#frame_content { background: #FFFFFF;
  border: 1px solid #E5E6E8; border-radius: 6px; }
#PelmarkShareLimitTimeSelectWgt[opaqueFrame="true"] > QFrame#frame_content { border-radius: 0px; }
)";

} // namespace

PelmarkShareLimitWgt::PelmarkShareLimitWgt(QWidget *parent)
    : QWidget(parent)
{
    // Lets the type travel as a signal argument through queued connections.
    qRegisterMetaType<rudvane::eScreenSharePower>("rudvane::eScreenSharePower");
    setObjectName(QStringLiteral("PelmarkShareLimitWgt"));
    m_ratio = Wendrill::displayRadio();
    resize(scaled(268), scaled(269));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("wgt_content"));
    outer->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_top = new QWidget(content);
    m_top->setObjectName(QStringLiteral("wgttop"));
    auto *rows = new QVBoxLayout(m_top);
    rows->setContentsMargins(scaled(20), scaled(16), scaled(20), scaled(16));
    rows->setSpacing(scaled(4));
    auto *permissions = new QLabel(tr("Share permissions"), m_top);
    permissions->setObjectName(QStringLiteral("label_sharelimit"));
    m_all = new PelmarkShareLimitSelectItem(m_top);
    m_all->setObjectName(QStringLiteral("wgt_all"));
    m_host = new PelmarkShareLimitSelectItem(m_top);
    m_host->setObjectName(QStringLiteral("wgt_host"));
    auto *attributes = new QLabel(tr("Shared attributes"), m_top);
    attributes->setObjectName(QStringLiteral("label_shareattribute"));
    auto *durationRow = new QHBoxLayout;
    durationRow->setSpacing(scaled(16));
    m_timeLabel = new QLabel(tr("Sharing duration"), m_top);
    m_timeLabel->setObjectName(QStringLiteral("label_time"));
    m_entry = new PelmarkShareLimitComboBox(m_top);
    m_entry->setObjectName(QStringLiteral("le_comboxtime"));
    durationRow->addWidget(m_timeLabel);
    durationRow->addWidget(m_entry);
    m_waterMark = new QCheckBox(tr("Display shared Watermark"), m_top);
    m_waterMark->setObjectName(QStringLiteral("cbx_displaywatermark"));
    rows->addWidget(permissions);
    rows->addWidget(m_all);
    rows->addWidget(m_host);
    rows->addWidget(attributes);
    rows->addLayout(durationRow);
    rows->addSpacing(scaled(12));
    rows->addWidget(m_waterMark);
    column->addWidget(m_top);
    m_bottom = new QWidget(content);
    m_bottom->setObjectName(QStringLiteral("wgtbottom"));
    auto *bottomColumn = new QVBoxLayout(m_bottom);
    bottomColumn->setContentsMargins(scaled(20), 0, scaled(20), 0);
    auto *line = new QFrame(m_bottom);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_stop = new QPushButton(tr("Stopping the current share"), m_bottom);
    m_stop->setObjectName(QStringLiteral("Btn_CancleShare"));
    auto *stopRow = new QHBoxLayout;
    stopRow->addStretch();
    stopRow->addWidget(m_stop);
    stopRow->addStretch();
    bottomColumn->addWidget(line);
    bottomColumn->addLayout(stopRow);
    column->addWidget(m_bottom);

    setWindowFlags(windowFlags() | Qt::Tool);
    RWindow::setFramelessWindowHint(this);
    RWindow::setToolFlag(this);
    // Translucent only where the display blends it: without a compositing
    // manager every pixel the white frame does not cover would come out black.
    RWindow::setTranslucentWhenComposited(this);
    // Applies to the child widgets by object name and CurStyle, so renaming one of them or
    // changing a look string means changing the sheet as well.
    setStyleSheet(scaledStyleSheet(QString::fromLatin1(kPanelSheet), m_ratio));

    m_all->setText(tr("All members can share"));
    m_host->setText(tr("Only the host can share"));
    // The two rows act like a radio pair: the clicked one keeps its highlight when the pointer
    // leaves, and slot_itemclicked clears the other.
    m_all->setKeepSelected(true);
    m_host->setKeepSelected(true);
    m_all->setSelected(true);
    m_host->setSelected(false);
    connect(m_all, &PelmarkShareLimitSelectItem::signal_clicked, this,
            [this] { slot_itemclicked(eAll); });
    connect(m_host, &PelmarkShareLimitSelectItem::signal_clicked, this,
            [this] { slot_itemclicked(eHost); });
    connect(m_stop, &QPushButton::clicked, this, &PelmarkShareLimitWgt::slot_stopTermitShare);
    connect(m_waterMark, &QCheckBox::stateChanged, this, &PelmarkShareLimitWgt::slot_diswatermark);
    connect(m_entry, &PelmarkShareLimitComboBox::signal_clicked, this,
            &PelmarkShareLimitWgt::slot_lecomboxtimeClicked);
    setLook(m_timeLabel, "Normal");
    for (QWidget *w : std::initializer_list<QWidget *>{m_all, m_host, m_entry, m_waterMark})
        w->setAccessibleName(w->objectName());
    m_entry->setLayoutMode(0);
    m_entry->setText(tr("Not limit"));
    // Brings the entry's key presses to eventFilter, where Enter closes the panel.
    m_entry->installEventFilter(this);
    // Read-only is also the mark that no custom number is being typed: slot_lecomboxtimeClicked
    // and hideEvent both decide by it.
    m_entry->setReadOnly(true);
    // Limits typing to 1 to 120. Text set from code, such as the "Not limit" caption, is not held
    // to the pattern, and an empty entry remains possible, so typedMinutes checks again.
    m_entry->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("([1-9]|[1-9][0-9]|(1[01][0-9]|120))")), this));
    m_entry->setUnitVisible(false);
    setLook(m_entry, "Normal");
    setLook(m_waterMark, "Normal");
    m_stop->installEventFilter(this);

    const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    const bool haveConfig = QFileInfo::exists(ini);
    if (haveConfig) {
        Wendrill::RIniSettings settings(ini);
        settings.setIniCodec("UTF-8");
        // A default is written only where the key is missing, so a stored choice is kept.
        if (!settings.contains(QStringLiteral("/sharelimit/allmembershareselect")))
            settings.setValue(QStringLiteral("/sharelimit/allmembershareselect"), true);
        const bool all =
            settings.value(QStringLiteral("/sharelimit/allmembershareselect"), true).toBool();
        if (!settings.contains(QStringLiteral("/sharelimit/selecttime_enabled")))
            settings.setValue(QStringLiteral("/sharelimit/selecttime_enabled"), false);
        // Changes the marks alone; m_config is untouched and no signal is sent.
        m_all->setSelected(all);
        m_host->setSelected(!all);
    }
    // Without the configuration file the duration row and its heading stay hidden, while the
    // permission rows and the watermark box do not depend on it.
    attributes->setVisible(haveConfig);
    m_timeLabel->setVisible(haveConfig);
    m_entry->setVisible(haveConfig);
    m_bottom->hide();
    setBottomVisible(false);
}

PelmarkShareLimitWgt::~PelmarkShareLimitWgt() = default;

void PelmarkShareLimitWgt::setLook(QWidget *widget, const char *look)
{
    widget->setProperty("CurStyle", QString::fromLatin1(look));
    widget->setStyle(QApplication::style());
}

// Sizes the panel for the state with or without the stop row, then places it again. The signal at
// the end is sent on each call, even if the state is the same or no button was found to stand
// above.
void PelmarkShareLimitWgt::setBottomVisible(bool visible)
{
    m_bottomVisible = visible;
    setLook(m_top, visible ? "Show" : "Hide");
    m_bottom->setVisible(visible);
    m_bottom->setFixedHeight(visible ? scaled(68) : 0);
    m_top->setFixedHeight(scaled(200));
    // The height has to be fixed before the position is worked out, as the panel grows upwards
    // from the button.
    setFixedHeight(visible ? scaled(200 + 68) : scaled(200));
    update();
    // Just above the share component's more button, when there is one.
    QWidget *more = nullptr;
    // If several widgets carry this name, the last one found is used.
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QStringLiteral("btnShareMore"))
            more = w;
    if (more) {
        const QPoint corner = more->mapToGlobal(QPoint(0, 0));
        // With ratio 1.0, a button at y 700 and a panel 200 high, the top is at 700 - 200 - 6 =
        // 494; with the stop row it is 68 higher up, at 426.
        QPoint at(corner.x(), corner.y() - height() - scaled(6));
        // Inside the button's screen, the top-left corner first, also where
        // the meeting window stands at a screen's edge.
        if (QScreen *screen = more->screen()) {
            const QRect area = screen->availableGeometry();
            // QRect::right() is the last pixel inside, hence the + 1: an area from 0 to 1919 and a
            // width of 268 allow x up to 1652. The left edge is applied last, so it wins when the
            // panel is wider than the area.
            at.setX(qMax(area.left(), qMin(at.x(), area.right() + 1 - width())));
            at.setY(qMax(area.top(), qMin(at.y(), area.bottom() + 1 - height())));
        }
        move(at);
    }
    Q_EMIT signal_bottomVisibleChange();
}

// Moves highlight and check mark to the clicked row, then reports the new power if it differs from
// the one in force.
void PelmarkShareLimitWgt::slot_itemclicked(int item)
{
    if (item != eAll && item != eHost)
        return;
    PelmarkShareLimitSelectItem *chosen = item == eAll ? m_all : m_host;
    PelmarkShareLimitSelectItem *other = item == eAll ? m_host : m_all;
    other->setState(0);
    chosen->setSelected(true);
    other->setSelected(false);
    if (item == m_config.sharePower || !m_mayManage())
        return;
    // Stored before the signal, so another click on the same row finds no difference and sends
    // nothing.
    m_config.sharePower = item;
    Q_EMIT signal_setScreenSharePower(static_cast<rudvane::eScreenSharePower>(item));
}

void PelmarkShareLimitWgt::slot_stopTermitShare()
{
    // The permission is asked at the click, not when the button is shown, so a change of role in
    // between counts.
    if (m_mayManage())
        Q_EMIT signal_stopScreenShareByChair();
}

void PelmarkShareLimitWgt::slot_diswatermark(int state)
{
    const bool on = state != Qt::Unchecked;
    // The comparison also drops a change that only repeats the value already in m_config.
    if (on == m_config.isWaterMark || !m_mayManage())
        return;
    m_config.isWaterMark = on;
    Q_EMIT signal_setScreenShareWaterMark(on);
}

// Handles both the arrow (true) and a press in the text (false). While the entry is read-only
// either one toggles the duration list; while a number is being typed, only the arrow does.
void PelmarkShareLimitWgt::slot_lecomboxtimeClicked(bool arrowClicked)
{
    setLook(m_entry, "Selected");
    // The press belongs to the typing, so the list stays as it is.
    if (!arrowClicked && !m_entry->isReadOnly())
        return;
    if (m_popup && m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    if (!m_popup) {
        // Made on first use and kept. As a child of the panel it takes the panel's style sheet and
        // is deleted with it; other methods have to test m_popup, since it stays null until then.
        m_popup = new PelmarkShareLimitTimeSelectWgt(this);
        connect(m_popup, &PelmarkShareLimitTimeSelectWgt::signal_selectTimeItem, this,
                &PelmarkShareLimitWgt::slot_selectTimeItem);
    }
    // Both windows are top-level, so x() and y() are screen coordinates and can be used for the
    // list directly.
    const int px = x(), py = y(), pw = width(), qw = m_popup->width(), eh = m_entry->height();
    QPoint at;
    // The offsets belong to the panel's row layout and have to change with it. At ratio 1.0, a
    // panel at (1000, 400), 268 wide, with a list 156 wide gives x = 1000 + 268 - 20 - 156 = 1092.
    // Without the stop row, y is 335 when the watermark box shows and 355 when it does not. Other
    // ratios measure x from the panel's right edge with a fixed distance instead of the list's
    // width.
    if (m_ratio == 1.0f)
        at =
            QPoint(px + pw - 20 - qw,
                   m_bottomVisible ? py - eh - 65 : (m_waterMark->isVisible() ? py - 65 : py - 45));
    else
        at =
            QPoint(m_bottomVisible ? px + pw - 266 : px + pw - 262,
                   m_bottomVisible ? py - eh - 56 : (m_waterMark->isVisible() ? py - 90 : py - 70));
    m_popup->move(at);
    // The list opens on the duration in force, whoever chose it.
    m_popup->setSelectItem(m_current);
    m_popup->show();
}

// Shows a preset without sending it. The item must be 0 to 3; item 2 gives 900 / 60, so the entry
// reads 15 with the unit label beside it. Item 0 shows words instead of a number, so the unit is
// hidden.
void PelmarkShareLimitWgt::showPreset(int item)
{
    if (item == 0) {
        m_entry->setText(tr("Not limit"));
        m_entry->setUnitVisible(false);
    } else {
        m_entry->setText(QString::number(kPresetSeconds[item] / 60));
        m_entry->setUnitVisible(true);
    }
    // Ends any typing, so hideEvent has nothing left to commit and a press in the text opens the
    // list again.
    m_entry->setReadOnly(true);
}

void PelmarkShareLimitWgt::slot_selectTimeItem(PelmarkShareLimitTimeSelectWgt::eSelectTimeItem item)
{
    m_current = item;
    if (item == PelmarkShareLimitTimeSelectWgt::eCustom) {
        // Nothing is sent until a number is committed: an empty entry is no
        // "no limit" for a share already running under one.
        m_entry->clear();
        m_entry->setPlaceholderText(QStringLiteral("1-120"));
        // From here on hideEvent treats the entry as an unfinished number.
        m_entry->setReadOnly(false);
        m_entry->setUnitVisible(true);
        return;
    }
    // Guards the array access below; eCustom has already returned.
    if (item < 0 || item > 3)
        return;
    showPreset(item);
    // The value hideEvent goes back to when a custom entry is left without a usable number.
    m_lastPreset = item;
    sendLimit(kPresetSeconds[item]);
}

// Returns 0 for an empty, non-numeric or out-of-range entry. That cannot be mistaken for a real
// value, because the smallest valid number is 1.
int PelmarkShareLimitWgt::typedMinutes() const
{
    bool ok = false;
    const int minutes = m_entry->text().toInt(&ok);
    return ok && minutes >= 1 && minutes <= 120 ? minutes : 0;
}

// The one place where a duration leaves the panel. m_limit holds the last value sent or received,
// so choosing the duration in force again sends nothing.
void PelmarkShareLimitWgt::sendLimit(int seconds)
{
    if (seconds == m_limit || !m_mayManage())
        return;
    // Stored only once the permission is given; a refused value leaves m_limit as it was, and the
    // same value can be tried again later.
    m_limit = seconds;
    Q_EMIT signal_setScreenShareLimitTimes(seconds);
}

bool PelmarkShareLimitWgt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return) {
            // Hiding is the commit: hideEvent reads the number and sends it.
            hide();
            // Consumed, so the line edit does not handle the key as well.
            return true;
        }
    }
    if (watched == m_stop && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        hide();
    return QWidget::eventFilter(watched, event);
}

void PelmarkShareLimitWgt::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Passes through hideEvent like Enter does, so a valid number in the entry is committed
        // here too.
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closes the panel when another window takes over, unless that window is its own duration list.
void PelmarkShareLimitWgt::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow())
        return;
    // The duration list is the panel's own window: choosing in it keeps the
    // panel. Which window took over is known once the change is through.
    QTimer::singleShot(0, this, [this] {
        const QWidget *active = QApplication::activeWindow();
        // Checked again because by now the panel may have been hidden or made active once more.
        // Passing this as the timer's context drops the call if the panel is destroyed first.
        if (isVisible() && !isActiveWindow() && !(m_popup && active == m_popup))
            hide();
    });
}

// Settles a custom entry before the panel goes away. With 45 typed, the entry turns read-only and
// sendLimit gets 45 * 60 = 2700; with nothing usable the last preset is shown and passed on. A
// read-only entry was settled earlier and is skipped.
void PelmarkShareLimitWgt::hideEvent(QHideEvent *event)
{
    if (!m_entry->isReadOnly()) {
        const int minutes = typedMinutes();
        if (minutes == 0) {
            // Nothing usable typed: the last preset again, as it was.
            showPreset(m_lastPreset);
            // Set back from eCustom, so that the list opens with its mark on the preset that is
            // shown.
            m_current = static_cast<PelmarkShareLimitTimeSelectWgt::eSelectTimeItem>(m_lastPreset);
            if (m_popup)
                m_popup->setSelectItem(m_current);
            sendLimit(kPresetSeconds[m_lastPreset]);
        } else {
            m_entry->setText(QString::number(minutes));
            // Keeps the next hide from committing the same number once more.
            m_entry->setReadOnly(true);
            sendLimit(minutes * 60);
        }
    }
    // The list is a window of its own, so it is closed along with the panel explicitly.
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
    // Undoes the "Selected" look that slot_lecomboxtimeClicked gave the entry.
    setLook(m_entry, "Normal");
    QWidget::hideEvent(event);
}

// Takes over the settings in force and shows them. Storing them in m_config and m_limit first is
// what lets the slots tell a real change from a repeat.
void PelmarkShareLimitWgt::setShareConfig(const rudvane::RScreenConfig &config)
{
    m_config = config;
    // Any power other than eHost is shown as open to all members.
    const bool host = config.sharePower == eHost;
    m_host->setSelected(host);
    m_all->setSelected(!host);
    const int seconds = config.shareLimitTimes;
    // A negative duration leaves the entry, m_current and m_limit as they were.
    if (seconds >= 0) {
        m_limit = seconds;
        // Stays -1 if the duration matches none of the presets, which makes it a custom one.
        int preset = -1;
        for (int i = 0; i < 4; ++i)
            if (kPresetSeconds[i] == seconds)
                preset = i;
        if (preset >= 0) {
            showPreset(preset);
            m_current = static_cast<PelmarkShareLimitTimeSelectWgt::eSelectTimeItem>(preset);
        } else {
            // Whole minutes, rounded down: 2700 and 2730 both show 45, while m_limit keeps the
            // exact seconds.
            m_entry->setText(QString::number(seconds / 60));
            m_entry->setUnitVisible(true);
            m_entry->setReadOnly(true);
            m_current = PelmarkShareLimitTimeSelectWgt::eCustom;
        }
    }
    // Shown, not changed by the user: nothing is echoed back.
    const QSignalBlocker quiet(m_waterMark);
    m_waterMark->setChecked(config.isWaterMark);
}

// Locks the settings while a share runs and frees them afterwards. The stop button is not among
// the disabled widgets, since it is needed just then.
void PelmarkShareLimitWgt::setSharingState(bool sharing)
{
    for (PelmarkShareLimitSelectItem *item : {m_all, m_host}) {
        // The icon's look tells which row carries the mark. setDisabledLook does not change
        // isSelected(), so the look is also what shows that a row was greyed and has to get its
        // colour back.
        const QString icon = item->iconLabel()->property("CurStyle").toString();
        if (sharing && icon.contains(QStringLiteral("selected")))
            item->setDisabledLook(true);
        if (!sharing && icon.contains(QStringLiteral("disabled")))
            item->setDisabledLook(false);
    }
    if (!sharing) {
        // Brings the marks in line with the configured power again; with any other value they stay
        // as they are.
        if (m_config.sharePower == eAll || m_config.sharePower == eHost) {
            PelmarkShareLimitSelectItem *chosen = m_config.sharePower == eAll ? m_all : m_host;
            PelmarkShareLimitSelectItem *other = chosen == m_all ? m_host : m_all;
            chosen->setState(0);
            chosen->setSelected(true);
            other->setSelected(false);
        }
    }
    setLook(m_timeLabel, sharing ? "disabled" : "Normal");
    // Closed before the entry is disabled, because a disabled entry could no longer toggle an open
    // list.
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{m_all, m_host, m_entry})
        w->setEnabled(!sharing);
    // Covers a list made earlier; it may not exist yet if the duration was never opened.
    if (m_popup)
        m_popup->setEnabled(!sharing);
    m_waterMark->setEnabled(!sharing);
    setLook(m_waterMark, sharing ? "Disabled" : "Normal");
    // Comes last, and also moves the panel to fit its new height.
    setBottomVisible(sharing);
}

// The panel's height does not change with this, but slot_lecomboxtimeClicked reads the box's
// visibility when it places the duration list.
void PelmarkShareLimitWgt::setWaterMarkVisible(bool visible)
{
    m_waterMark->setVisible(visible);
}

} // namespace Zq::RDaveVOView
