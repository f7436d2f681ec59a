/*
 * Builds a frameless window that stays on top and shows media statistics under three tabs, and
 * writes incoming records into its pages. The constructor creates the title bar, the tabs and a
 * stack of scrolled pages, so button i and stack page i belong together, and setCurrentTab moves
 * both. The update methods turn record fields into text for a label or row; received audio and
 * video are passed on to their pages, which look after their own rows. Showing the window returns
 * it to the first tab, and hiding or closing it clears values. Dragging is done by the mouse
 * handlers, as there is no system frame.
 */
#include "meetingui/settings/RPanelRecvStreamInfo.h"

#include "meetingui/settings/RPanelStatisticAudioItem.h"
#include "meetingui/settings/RPanelStatisticAudioPage.h"
#include "meetingui/settings/RPanelStatisticAudioTitle.h"
#include "meetingui/settings/RPanelStatisticVideoPage.h"
#include "meetingui/settings/RPanelStatisticsSynopsisPage.h"
#include "meetingui/settings/SettingsStyle.h"
#include "platform/guikit/RTipTitleBar.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

// Wraps the content in a scroll area, the area in a page, and appends the page to the stack. The
// stack index is therefore the order of the calls, which has to stay the order of the tab buttons.
// The area's name matters too: setScrollBarsVisible finds the areas by it.
QWidget *scrolledPage(QStackedWidget *stack, const char *pageName, const char *areaName,
                      const char *innerName, QWidget *content)
{
    auto *page = new QWidget(stack);
    page->setObjectName(QLatin1String(pageName));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *area = new QScrollArea(page);
    area->setObjectName(QLatin1String(areaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content follows the viewport's width. With the horizontal bar switched off, columns
    // wider than the viewport could not be reached.
    area->setWidgetResizable(true);
    // Replaces a name the content gave itself: the Audio page calls itself
    // RPanelStatisticAudioPage in its constructor and is scrollAreaWgtAudioPage from here on.
    content->setObjectName(QLatin1String(innerName));
    // The scroll area takes ownership, which is why the constructor can create the three pages
    // without a parent.
    area->setWidget(content);
    layout->addWidget(area);
    stack->addWidget(page);
    return page;
}

// The window's look: a white card with a thin border, the tabs as one
// segmented control whose current tab is blue, the tables' captions on a
// light band and their columns parted by hairlines. The window has no
// parent, so nothing of the meeting window's sheet reaches it.
QString windowSheet(float ratio)
{
    // A number between two @ signs is a size in pixels at ratio 1, and the loop below replaces it.
    // Qt style sheets write a namespace's :: as --, hence the Zq--RDaveVOView-- selectors. The
    // selectors rely on object names set in the constructors, so renaming a widget there drops its
    // style here.
    QString sheet = QStringLiteral(R"(
#RPanelRecvStreamInfo QWidget { font-family: "Microsoft YaHei"; }
#RPanelRecvStreamInfo { background: #FFFFFF; border: @1@ solid #DCDFE6; }
#RPanelRecvStreamInfo QWidget#widgetcontent { background: #FFFFFF; border: none; }
#RPanelRecvStreamInfo QWidget#titlebar { background: #FFFFFF; border: none;
  border-bottom: @1@ solid #E5E6E8; }
#RPanelRecvStreamInfo QStackedWidget, #RPanelRecvStreamInfo QScrollArea,
#RPanelRecvStreamInfo QScrollArea > QWidget > QWidget { background: #FFFFFF; border: none; }
#RPanelRecvStreamInfo QFrame#recvbottomframe { background: #FFFFFF; border: none;
  min-height: @12@; max-height: @12@; }
#RPanelRecvStreamInfo QLabel { color: #303133; font-size: @12@; padding-left: @2@;
  background: transparent; }
#RPanelRecvStreamInfo #recvinfotabbar QPushButton { background: #FFFFFF; color: #606266; font-size: @13@;
  border: @1@ solid #DCDFE6; min-height: @28@; min-width: @64@; padding: @0@; }
#RPanelRecvStreamInfo #recvinfotabbar QPushButton#Btn_audio { border-top-left-radius: @4@;
  border-bottom-left-radius: @4@; }
#RPanelRecvStreamInfo #recvinfotabbar QPushButton#Btn_video { border-left: none; border-right: none; }
#RPanelRecvStreamInfo #recvinfotabbar QPushButton#Btn_general { border-top-right-radius: @4@;
  border-bottom-right-radius: @4@; }
#RPanelRecvStreamInfo #recvinfotabbar QPushButton:hover { color: #2576FF; }
#RPanelRecvStreamInfo #recvinfotabbar QPushButton[CurStyle="1"] { background: #2576FF; color: #FFFFFF;
  border-color: #2576FF; }
#RPanelRecvStreamInfo Zq--RDaveVOView--RPanelStatisticAudioTitle { background: #F5F7FA; }
#RPanelRecvStreamInfo Zq--RDaveVOView--RPanelStatisticAudioTitle QLabel { color: #606266; }
#RPanelRecvStreamInfo QFrame#line, #RPanelRecvStreamInfo QFrame#line_2,
#RPanelRecvStreamInfo QFrame#line_3, #RPanelRecvStreamInfo QFrame#line_4 {
  background: #EBEEF5; border: none; min-width: @1@; max-width: @1@; }
)");
    // Every size in the screen's ratio: a wide screen's window is as large
    // to the eye as a normal one's.
    static const QRegularExpression size(QStringLiteral("@(\\d+)@"));
    QString out;
    int last = 0;
    // Copies the text between markers unchanged and writes each scaled size in place of its
    // marker. The product is cut to a whole number: at ratio 1.5, @28@ becomes 42px, @13@ becomes
    // 19px (from 19.5) and @1@ stays 1px.
    for (QRegularExpressionMatchIterator it = size.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += sheet.mid(last, m.capturedStart() - last);
        out += QString::number(int(m.captured(1).toInt() * ratio)) + QStringLiteral("px");
        last = m.capturedEnd();
    }
    // The text after the last marker; with no marker at all this is the whole sheet.
    return out + sheet.mid(last);
}

} // namespace

// Creates the widgets first, then sets sizes, texts and connections, and applies the sheet and the
// starting state last. The ratio is read once here, so the sizes derived from it stay fixed for
// the window's life.
RPanelRecvStreamInfo::RPanelRecvStreamInfo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RPanelRecvStreamInfo"));
    resize(480, 440);
    auto *outer = new QVBoxLayout(this);
    // Inside the window's one-pixel border, which the content would cover.
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widgetcontent"));
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    outer->addWidget(content);
    m_title = new RTipTitleBar(content);
    m_title->setObjectName(QStringLiteral("titlebar"));
    v->addWidget(m_title);
    auto *tabRow = new QHBoxLayout;
    tabRow->setObjectName(QStringLiteral("horizontalLayout"));
    tabRow->setSpacing(0);
    auto *tabBar = new QWidget(content);
    tabBar->setObjectName(QStringLiteral("recvinfotabbar"));
    auto *tabs = new QHBoxLayout(tabBar);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    // Object names only, not captions: from left to right the tabs read General, Audio and Video.
    // The sheet rounds the left corners of Btn_audio and the right corners of Btn_general, so
    // these names have to keep their places in the row.
    const char *names[] = {"Btn_audio", "Btn_video", "Btn_general"};
    for (int i = 0; i < 3; ++i) {
        m_tabs[i] = new QPushButton(tabBar);
        m_tabs[i]->setObjectName(QLatin1String(names[i]));
        m_tabs[i]->setAccessibleName(QLatin1String(names[i]));
        tabs->addWidget(m_tabs[i]);
    }
    tabRow->addWidget(tabBar);
    v->addLayout(tabRow);
    m_stack = new QStackedWidget(content);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setContextMenuPolicy(Qt::NoContextMenu);
    m_stack->setLineWidth(0);
    m_general = new RPanelStatisticsSynopsisPage;
    m_audio = new RPanelStatisticAudioPage;
    m_video = new RPanelStatisticVideoPage;
    // Stack index 0 is General, 1 Audio and 2 Video, whatever the page names suggest. Swapping two
    // of these calls would put a page under the wrong tab.
    scrolledPage(m_stack, "audiopage", "scrollArea", "scrollAreaWidgetAudio", m_general);
    scrolledPage(m_stack, "videopage", "scrollArea_2", "scrollAreaWgtAudioPage", m_audio);
    scrolledPage(m_stack, "conventionpage", "scrollArea_3", "scrollAreaWgtVideoPage", m_video);
    // The stretch of 1 gives the stack the height left over by the title bar, the tab row and the
    // bottom strip.
    v->addWidget(m_stack, 1);
    auto *bottom = new QFrame(content);
    bottom->setObjectName(QStringLiteral("recvbottomframe"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    v->addWidget(bottom);

    m_ratio = Wendrill::displayRadio();
    // At the screen's ratio, as its texts and margins are; wide enough for
    // a table's five columns, a sender's name among them, to show whole.
    resize(int(540 * m_ratio), int(440 * m_ratio));
    tabRow->setContentsMargins(int(120 * m_ratio), int(20 * m_ratio), int(120 * m_ratio), 0);
    // Without a frame the system offers no title bar to drag or close by, so the mouse handlers
    // and m_title do that work. Changing window flags hides a window already on screen, so they
    // are set here, before the first show.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    m_title->setTitleText(tr("Statistic_Info"));
    m_title->setMinButtonVisible(false);
    setWindowTitle(tr("统计信息"));
    m_tabs[0]->setText(tr("General"));
    m_tabs[1]->setText(tr("Audio"));
    m_tabs[2]->setText(tr("Video"));
    // The slots carry the buttons' object names: slot_BtnAudioClicked opens index 0, the General
    // page.
    connect(m_tabs[0], &QPushButton::clicked, this, &RPanelRecvStreamInfo::slot_BtnAudioClicked);
    connect(m_tabs[1], &QPushButton::clicked, this, &RPanelRecvStreamInfo::slot_BtnVideoClicked);
    connect(m_tabs[2], &QPushButton::clicked, this, &RPanelRecvStreamInfo::slot_BtnGeneralClicked);
    connect(m_title, &RTipTitleBar::signal_buttonClicked, this,
            [this](RTipTitleBar::eButtonFlags flag) { slot_WgtMinClose(int(flag)); });

    m_general->label("label_videocollectionpara")->setText(tr("Video collection parameters"));
    m_general->label("label_resolutionratio")->setText(tr("resolution ratio:"));
    m_general->label("label_evalutionofbandwid")->setText(tr("Evaluation of bandwidth"));
    m_audio->sendCaption()->setText(tr("Send Audio"));
    m_audio->recvCaption()->setText(tr("Recv Audio"));
    const QString audioTitles[] = {tr("Name"), tr("Coder rate"), tr("Sampling rate"),
                                   tr("Packet loss"), tr("Termination ID")};
    // Columns count from 1 in the titles and rows, while the array counts from 0, hence c + 1.
    for (int c = 0; c < 5; ++c) {
        m_audio->sendTitle()->setColumnText(c + 1, audioTitles[c]);
        m_audio->recvTitle()->setColumnText(c + 1, audioTitles[c]);
    }
    m_video->sendCaption()->setText(tr("Send Video"));
    m_video->recvCaption()->setText(tr("Recv Video"));
    const QString videoTitles[] = {tr("Name"), tr("Code rate"), tr("Definition"), tr("Frame rate"),
                                   tr("Packet loss rate")};
    // The send table gets four captions and leaves its fifth column without one: writeSendRow
    // supplies no packet loss. The receive table uses all five.
    for (int c = 0; c < 5; ++c) {
        if (c < 4)
            m_video->sendTitle()->setColumnText(c + 1, videoTitles[c]);
        m_video->recvTitle()->setColumnText(c + 1, videoTitles[c]);
    }
    // The order is the row number: stream types 0 to 2 go to the first three rows and the shared
    // screen to row 3.
    const QString sendNames[] = {tr("Min stream"), tr("Mid stream"), tr("Max stream"), tr("Share")};
    for (int r = 0; r < 4; ++r)
        m_video->sendRow(r)->setColumnText(1, sendNames[r]);
    resetGeneralCaptions();
    // A plain QWidget subclass does not paint a style sheet's background or border unless this
    // attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(windowSheet(m_ratio));
    // Also gives the buttons their first CurStyle value; until then the sheet's rule for the
    // current tab matches none of them.
    setCurrentTab(0);
    setScrollBarsVisible(false);
}

// Nothing to delete by hand: the child widgets belong to their Qt parents.
RPanelRecvStreamInfo::~RPanelRecvStreamInfo() = default;

// These labels hold caption and value in one text, so writing the caption alone is what removes an
// old value. The captions have to match those the update methods put before their values.
void RPanelRecvStreamInfo::resetGeneralCaptions()
{
    m_general->label("label_collectiontype")->setText(tr("collection type:"));
    m_general->label("label_encodingtype")->setText(tr("encoding type:"));
    m_general->label("label_downlinkbandwidth")->setText(tr("downlink bandwidth:"));
    m_general->label("label_uplinkbandwidth")->setText(tr("uplink bandwidth:"));
    m_general->label("label_acquisitiontime")->setText(tr("acquisition time:"));
    m_general->label("label_framerate")->setText(tr("frame rate:"));
}

void RPanelRecvStreamInfo::clearStatistics()
{
    // The captions are restored last, so they stand whatever clearValues leaves in those labels.
    m_general->clearValues();
    m_audio->clearSendRow();
    m_video->clearSendRows();
    resetGeneralCaptions();
}

void RPanelRecvStreamInfo::resetStatistics()
{
    clearStatistics();
    setCurrentTab(0);
}

// Marks one button as current and shows the page of the same index. An index outside 0 to 2 falls
// back to General, so both -1 and 3 open page 0.
void RPanelRecvStreamInfo::setCurrentTab(int index)
{
    if (index < 0 || index > 2)
        index = 0;
    for (int i = 0; i < 3; ++i) {
        m_tabs[i]->setProperty("CurStyle", i == index ? 1 : 0);
        // Qt does not evaluate a property selector again when the property changes. Without a
        // fresh polish the blue would stay on the tab chosen before.
        repolish(m_tabs[i]);
    }
    m_stack->setCurrentIndex(index);
}

int RPanelRecvStreamInfo::currentTab() const
{
    return m_stack->currentIndex();
}

void RPanelRecvStreamInfo::slot_BtnAudioClicked(bool)
{
    setCurrentTab(0);
}

void RPanelRecvStreamInfo::slot_BtnVideoClicked(bool)
{
    setCurrentTab(1);
}

void RPanelRecvStreamInfo::slot_BtnGeneralClicked(bool)
{
    setCurrentTab(2);
}

// Takes an int so that it can be called without the title bar's enum; the constructor's lambda
// converts. Values other than eMin and eClose are ignored.
void RPanelRecvStreamInfo::slot_WgtMinClose(int flag)
{
    if (flag == RTipTitleBar::eMin)
        showMinimized();
    else if (flag == RTipTitleBar::eClose)
        close();
}

// Fills columns 2 to 4 and leaves column 1, the stream's name from the constructor, alone. A
// bitrate of 800, a height of 720 and 15 frames read "800", "720P" and "15".
void RPanelRecvStreamInfo::writeSendRow(int row, int bitrate, int height, int frameRate)
{
    RPanelStatisticAudioItem *item = m_video->sendRow(row);
    item->setColumnText(2, QString::number(bitrate));
    item->setColumnText(3, QString::number(height) + QLatin1Char('P'));
    item->setColumnText(4, QString::number(frameRate));
}

void RPanelRecvStreamInfo::updateVideoSendStats(int streamType, const rudvane::RVideoSendStats &s)
{
    // Other types are dropped. Type 3 in particular must not pass, as row 3 belongs to the shared
    // screen.
    if (streamType >= 0 && streamType <= 2)
        writeSendRow(streamType, s.bitrate, s.height, s.frameRate);
}

void RPanelRecvStreamInfo::updateScreenSendStats(const rudvane::RScreenSendStats &s)
{
    writeSendRow(3, s.bitrate, s.height, s.frameRate);
}

void RPanelRecvStreamInfo::updateVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats)
{
    m_video->updateRecvStatsList(stats);
}

void RPanelRecvStreamInfo::updateAudioSendStats(const rudvane::RAudioSendStats &s,
                                                std::int64_t ownId)
{
    // The one send row is overwritten by each report. Codec 5 reads "OPUS", while an index without
    // a name leaves the first cell empty. The loss column gets "--" rather than a figure.
    RPanelStatisticAudioItem *row = m_audio->sendRow();
    row->setColumnText(1, RPanelStatisticAudioItem::audioCodecName(s.codecType));
    row->setColumnText(2, QString::number(s.bitrate));
    row->setColumnText(3, QString::number(s.sampleRate));
    row->setColumnText(4, QStringLiteral("--"));
    // What is sent goes out under the own terminal, as the received rows
    // name their senders'.
    row->setColumnText(5, ownId > 0 ? QString::number(ownId) : QStringLiteral("--"));
}

void RPanelRecvStreamInfo::updateAudioRecvStats(const rudvane::RAudioRecvStats &stats)
{
    m_audio->updateRecvStats(stats);
}

void RPanelRecvStreamInfo::updateScreenRecvStats(const rudvane::RScreenRecvStats &) {}

// What this end sends is its uplink, what it receives its downlink.
void RPanelRecvStreamInfo::updateSendBweStats(const rudvane::RVideoSendBweStats &s)
{
    // Rebuilds caption and value together, so a new report replaces the old number instead of
    // adding to it: 1200 reads as the caption, three spaces and 1200.
    m_general->label("label_uplinkbandwidth")
        ->setText(tr("uplink bandwidth:") + QStringLiteral("   ") +
                  QString::number(qint64(s.bandwidth)));
}

void RPanelRecvStreamInfo::updateRecvBweStats(const rudvane::RVideoRecvBweStats &s)
{
    m_general->label("label_downlinkbandwidth")
        ->setText(tr("downlink bandwidth:") + QStringLiteral("   ") +
                  QString::number(qint64(s.bandwidth)));
}

// The picture size has a label of its own; the other four values share a label with their caption,
// which is why resetGeneralCaptions has to restore those. A width of 1280 and a height of 720 read
// "1280x720", and encodeType 1 reads "H264".
void RPanelRecvStreamInfo::updateCaptureCapability(const rudvane::RVideoCaptureCapability &c)
{
    const QString gap = QStringLiteral("   ");
    // No picture size known (no camera, or none captured yet): "--", not "0x0".
    m_general->label("label_resolutionratio_Num")
        ->setText(c.width > 0 && c.height > 0 ? QStringLiteral("%1x%2").arg(c.width).arg(c.height)
                                              : QStringLiteral("--"));
    m_general->label("label_framerate")
        ->setText(tr("frame rate:") + gap + QString::number(c.frameRate));
    m_general->label("label_acquisitiontime")
        ->setText(tr("acquisition time:") + gap + QString::number(c.acquisitionTime));
    m_general->label("label_collectiontype")
        ->setText(tr("collection type:") + gap + QString::fromStdString(c.collectionType));
    m_general->label("label_encodingtype")
        ->setText(tr("encoding type:") + gap +
                  RPanelStatisticAudioItem::videoCodecName(c.encodeType));
}

// Looks the areas up by the names given to scrolledPage; a name that finds nothing is passed over.
// A renamed area would thus silently stop following the pointer.
void RPanelRecvStreamInfo::setScrollBarsVisible(bool visible)
{
    for (const char *name : {"scrollArea", "scrollArea_2", "scrollArea_3"})
        if (auto *area = findChild<QScrollArea *>(QLatin1String(name)))
            area->verticalScrollBar()->setVisible(visible);
}

void RPanelRecvStreamInfo::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // The offset from the pointer to the window's corner, kept for the whole drag. With the
        // window at (100, 100) and a press at (150, 120) it is (-50, -20); moving the pointer to
        // (200, 150) then puts the window at (150, 130).
        m_dragOffset = pos() - event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void RPanelRecvStreamInfo::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        move(event->globalPos() + m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void RPanelRecvStreamInfo::mouseReleaseEvent(QMouseEvent *event)
{
    // The button is not checked, so releasing any button ends the drag.
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

// Moving on to a child widget does not count as leaving this one, so the bars stay while the
// pointer is over the pages.
void RPanelRecvStreamInfo::enterEvent(QEvent *event)
{
    setScrollBarsVisible(true);
    QWidget::enterEvent(event);
}

void RPanelRecvStreamInfo::leaveEvent(QEvent *event)
{
    setScrollBarsVisible(false);
    QWidget::leaveEvent(event);
}

void RPanelRecvStreamInfo::showEvent(QShowEvent *event)
{
    Q_EMIT signals_hideStaticsWidget(true);
    setCurrentTab(0);
    QWidget::showEvent(event);
}

// The signal goes out before the values are cleared, so whatever a directly connected listener
// still writes into those values is wiped as well.
void RPanelRecvStreamInfo::hideEvent(QHideEvent *event)
{
    Q_EMIT signals_hideStaticsWidget(false);
    clearStatistics();
    QWidget::hideEvent(event);
}

void RPanelRecvStreamInfo::closeEvent(QCloseEvent *event)
{
    // Closing a visible window also hides it, and hideEvent clears once more with the same result.
    // A window already hidden gets no second hide event, so this call covers that case.
    clearStatistics();
    QWidget::closeEvent(event);
}

} // namespace Zq::RDaveVOView
