/*
 * Builds the participants panel as a frameless tool window and turns clicks into signals, while
 * setters bring the meeting's state in. Two stacked pages serve three tabs: attendees and audience
 * share page 0, the waiting area is page 1. m_conf holds the room's state, and updateTabs and
 * updateBottomButtons derive the visible controls from it. Actions that need the role ask
 * mayControl when they are carried out, not when they are offered. The attendee menu and the
 * question boxes are made on first use, remember whom they concern in members such as m_moreUser
 * or m_handUser, and are hidden between uses.
 */
#include "meetingui/participants/RPanelAttendeesManage.h"

#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/invite/RMcuInviteWidget.h"
#include "meetingui/mainwindow/MeetingPanelPlacement.h"
#include "meetingui/mainwindow/MeetingWindowFiles.h"
#include "meetingui/participants/RAudienceListWidget.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RWaitListWidget.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/GIRLineEdit.h"
#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RHorizontalButtonGroup.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RMenu.h"
#include "platform/guikit/RPopupGuard.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/guikit/RTipWidget.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

// Lengths are for ratio 1.0 and are scaled in the constructor. The selectors rely on object names
// given there (titlebar, panelTip, stackedWidget, btnSelect), so a widget that is renamed loses
// its look.
const char kPanelSheet[] = R"(
#RPanelAttendeesManage { background: #FFFFFF; border: 1px solid #E5E6E8; }
#RPanelAttendeesManage QLabel { color: #303133; font-size: 13px; }
#RPanelAttendeesManage QWidget#titlebar { background: #FFFFFF; border-bottom: 1px solid #E5E6E8; }
#RPanelAttendeesManage QWidget#titlebar QLabel#labelTitle { font-size: 14px; font-weight: 500; }
#RPanelAttendeesManage QLabel#panelTip { color: #909399; padding-left: 16px; }
#RPanelAttendeesManage QStackedWidget#stackedWidget { background: #FFFFFF; }
#RPanelAttendeesManage QLineEdit { background: #FFFFFF; color: #303133; font-size: 13px;
  border: 1px solid #DCDFE6; border-radius: 12px; padding: 0 12px; min-height: 26px; }
#RPanelAttendeesManage QLineEdit:focus { border-color: #2576FF; }
#RPanelAttendeesManage QListView { background: #FFFFFF; border: none; outline: none; }
#RPanelAttendeesManage QPushButton { background: #FFFFFF; color: #303133; font-size: 13px;
  border: 1px solid #D9DDE4; border-radius: 4px; min-height: 26px; padding: 0 12px; }
#RPanelAttendeesManage QPushButton:hover { color: #2576FF; border-color: #2576FF; }
#RPanelAttendeesManage QPushButton:pressed { background: #EDF3FF; }
#RPanelAttendeesManage QPushButton:disabled { color: #C0C3C8; border-color: #E5E6E8; }
#RPanelAttendeesManage QPushButton#btnSelect { border: none; padding: 0; min-width: 26px; }
#RPanelAttendeesManage QWidget#titlebar QPushButton { background: transparent; border: none;
  border-radius: 4px; padding: 0; min-height: 0px; }
#RPanelAttendeesManage QWidget#titlebar QPushButton:hover { background: #EDEFF3; }
#RPanelAttendeesManage QCheckBox { color: #303133; font-size: 13px; }
)";

// The panel's small boxes (the forced-silence and waiting-area
// confirmations, the rename dialog) in the look of the meeting window's
// Leave dialog: white, a hairline edge, a bold caption, an outlined and a
// filled button. Their own sheets name them by the kit's object names,
// which the panel replaces with its own; written for ratio 1.0.
const char kBoxSheet[] = R"(
RTipWidget, RInputDialog { background: #FFFFFF; border: 1px solid #E5E6E8; }
QLabel#tipInfo { color: #585858; font-size: 13px; background: transparent; border: none; }
QPushButton#acceptBtn, QPushButton#inputOk { background: #6090FF; color: #FFFFFF; border: none;
  border-radius: 4px; font-size: 13px; min-width: 90px; min-height: 28px; padding: 0 12px; }
QPushButton#acceptBtn:hover, QPushButton#inputOk:hover { background: #4C7BEA; }
QPushButton#rejectBtn { background: #FFFFFF; color: #303133; border: 1px solid #D9DDE4;
  border-radius: 4px; font-size: 13px; min-width: 90px; min-height: 28px; padding: 0 12px; }
QPushButton#rejectBtn:hover { color: #2576FF; border-color: #2576FF; }
QLabel#inputTitle { color: #303133; font-size: 14px; font-weight: bold; background: transparent;
  border: none; }
QLabel#inputTip { color: #909399; font-size: 12px; background: transparent; border: none; }
QLineEdit#inputEdit { background: #FFFFFF; color: #303133; font-size: 13px;
  border: 1px solid #DCDFE6; border-radius: 4px; padding: 0 12px; min-height: 32px; }
QLineEdit#inputEdit:focus { border-color: #2576FF; }
QPushButton#inputClose { background: transparent; border: none; border-radius: 4px; }
QPushButton#inputClose:hover { background: #EDEFF3; }
)";

// The parent owns the button, but the caller still has to put it into a layout. The accessible
// name equals the object name.
QPushButton *bottomButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Builds the widgets, connects them, and then settles the starting state through the same methods
// that later updates use. Those last calls touch widgets from all parts of the panel, so they have
// to stay at the end.
RPanelAttendeesManage::RPanelAttendeesManage(QWidget *parent, float ratio)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
{
    // The waiting area's answer carries a list of user ids; registering the type lets that signal
    // be delivered through a queued connection as well.
    qRegisterMetaType<std::list<int>>("std::list<int>");
    setObjectName(QStringLiteral("RPanelAttendeesManage"));
    setAttribute(Qt::WA_StyledBackground);
    // Design size times the ratio, cut to whole pixels: at 1.5 this is 1084 x 735.
    resize(int(723 * m_ratio), int(490 * m_ratio));
    // The home window's panel look, written for ratio 1.0 and grown with the
    // panel on a wider screen: white, a hairline edge, a captioned head.
    setStyleSheet(scaledStyleSheet(QString::fromLatin1(kPanelSheet), m_ratio));
    auto *root = new QVBoxLayout(this);
    // Inside the hairline edge the sheet draws.
    root->setContentsMargins(1, 1, 1, 1);
    root->setSpacing(0);
    // The panel has no frame of its own (there may be no window manager to
    // draw one): its strip is the only way to close it.
    m_titleBar = new RTipTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titlebar"));
    m_titleBar->setTitleText(tr("Attendee"));
    m_titleBar->setMinButtonVisible(false);
    m_titleBar->setFixedHeight(scaledLength(40, m_ratio));
    m_titleBar->setDisplayRatio(m_ratio);
    // As a window frame's buttons: the search box keeps the first focus, and
    // a key meant for it never closes the panel.
    for (QPushButton *b : m_titleBar->findChildren<QPushButton *>())
        b->setFocusPolicy(Qt::NoFocus);
    root->addWidget(m_titleBar);
    connect(m_titleBar, &RTipTitleBar::signal_buttonClicked, this,
            [this](RTipTitleBar::eButtonFlags flag) { slot_WgtMinClose(int(flag)); });

    m_tabs = new RHorizontalButtonGroup(this);
    m_tabs->setButtonCount(3);
    m_tabs->setButtonText(eTab_Attendee, tr("Attendee"));
    m_tabs->setButtonText(eTab_Audience, tr("audience"));
    root->addWidget(m_tabs);
    connect(m_tabs, &RHorizontalButtonGroup::signal_buttonClicked, this,
            &RPanelAttendeesManage::selectTab);

    // The order of addWidget matters: selectTab addresses the attendees' page as 0 and the waiting
    // page as 1.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    root->addWidget(m_pages, 1);

    // The attendees.
    auto *attendees = new QWidget(m_pages);
    attendees->setObjectName(QStringLiteral("pageAttendees"));
    auto *a = new QVBoxLayout(attendees);
    a->setContentsMargins(int(16 * m_ratio), int(12 * m_ratio), int(16 * m_ratio),
                          int(12 * m_ratio));
    a->setSpacing(int(10 * m_ratio));
    auto *top = new QHBoxLayout;
    m_search = new GIRLineEdit(attendees);
    m_search->setObjectName(QStringLiteral("attendee_editSearch"));
    m_search->setPlaceholderText(tr("search"));
    m_search->setToolTip(tr("search"));
    m_labelSelect = new QLabel(tr("On Line"), attendees);
    m_labelSelect->setObjectName(QStringLiteral("label_select"));
    m_btnSelect = bottomButton(attendees, "btnSelect", QString());
    // The filter's chooser: the icon set's drop-down arrow.
    {
        const QSize arrow(int(16 * m_ratio), int(16 * m_ratio));
        RSkinIcon::Colours colours;
        colours.normal = QColor(0x63, 0x65, 0x6A);
        colours.active = QColor(0x25, 0x76, 0xFF);
        m_btnSelect->setIcon(
            RSkinIcon::icon(QStringLiteral("meeting-dropdown-arrow"), arrow, colours));
        m_btnSelect->setIconSize(arrow);
    }
    top->addWidget(m_search, 1);
    top->addWidget(m_labelSelect);
    top->addWidget(m_btnSelect);
    a->addLayout(top);
    // This list and the audience list below sit in the same page and share the search box and the
    // filter button; selectTab shows one of the two.
    m_list = new RparticipantListWidget(attendees);
    a->addWidget(m_list, 1);
    m_audienceList = new RAudienceListWidget(attendees, m_ratio);
    m_audienceList->hide();
    a->addWidget(m_audienceList, 1);
    auto *bottom = new QHBoxLayout;
    m_btnMuteAll = bottomButton(attendees, "btnMuteAll", tr("All mute"));
    m_btnUnmuteAll = bottomButton(attendees, "btnUnmuteAll", tr("Forced silence"));
    m_btnHandup = bottomButton(attendees, "btnHandup", tr("Hands"));
    // Shown only once the room's forced mute and the own microphone say so.
    m_btnHandup->hide();
    m_btnRename = bottomButton(attendees, "btnRename", tr("Rename"));
    m_btnInvite = bottomButton(attendees, "btnInvite",
                               QCoreApplication::translate("RPanelAttendeesManage", "邀请"));
    connect(m_btnInvite, &QPushButton::clicked, this,
            &RPanelAttendeesManage::slot_BtnInviteClicked);
    connect(m_btnRename, &QPushButton::clicked, this, &RPanelAttendeesManage::slot_onRenameButton);
    for (QPushButton *b : {m_btnMuteAll, m_btnUnmuteAll, m_btnHandup, m_btnRename, m_btnInvite})
        bottom->addWidget(b);
    {
        // A participant renames himself from the bottom row unless the
        // settings take the button away.
        const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
        // Without the file or the key the button stays allowed. The attendee menu reads the same
        // key, so one setting governs both ways to rename.
        if (QFile::exists(ini)) {
            Wendrill::RIniSettings settings(ini);
            settings.setIniCodec("UTF-8");
            m_renameAllowed =
                settings.value(QStringLiteral("/AllRenameFunction/BtnRename"), true).toBool();
        }
    }
    bottom->addStretch();
    a->addLayout(bottom);
    m_pages->addWidget(attendees);

    // The waiting area.
    auto *waiting = new QWidget(m_pages);
    waiting->setObjectName(QStringLiteral("pageWait"));
    auto *w = new QVBoxLayout(waiting);
    m_waitSearch = new GIRLineEdit(waiting);
    m_waitSearch->setObjectName(QStringLiteral("wait_editSearch"));
    m_waitSearch->setPlaceholderText(tr("search"));
    m_waitSearch->setToolTip(tr("search"));
    w->addWidget(m_waitSearch);
    m_waitList = new RWaitListWidget(waiting, m_ratio);
    w->addWidget(m_waitList, 1);
    auto *waitBottom = new QHBoxLayout;
    m_checkAll = new QCheckBox(tr("Check all"), waiting);
    m_checkAll->setObjectName(QStringLiteral("checkAll"));
    m_btnMoreOperation = bottomButton(waiting, "btnMoreOperation", tr("Batch operation"));
    m_btnReject = bottomButton(waiting, "btnReject", tr("Refused to access"));
    m_btnAllow = bottomButton(waiting, "btnAllow", tr("To allow access"));
    m_btnComplete = bottomButton(waiting, "btnCompleteOperation", tr("Complete an operation"));
    waitBottom->addWidget(m_checkAll);
    waitBottom->addStretch();
    for (QPushButton *b : {m_btnMoreOperation, m_btnReject, m_btnAllow, m_btnComplete})
        waitBottom->addWidget(b);
    w->addLayout(waitBottom);
    m_pages->addWidget(waiting);

    m_tip = new QLabel(this);
    m_tip->setObjectName(QStringLiteral("panelTip"));
    // Keeps Qt from guessing that a text with tags in it is rich text.
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->hide();
    root->addWidget(m_tip);

    // The attendee list follows the search box at any time. The audience list follows it only
    // while its tab is up, and selectTab hands it the current text on the way in.
    connect(m_search, &QLineEdit::textChanged, m_list, &RparticipantListWidget::setSearchText);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_tabIndex != eTab_Audience)
            return;
        m_audienceList->scrollToTop();
        m_audienceList->setSearchText(text);
    });
    connect(m_audienceList, &RAudienceListWidget::signal_upGuestClicked, this,
            &RPanelAttendeesManage::slot_upGest);
    connect(m_audienceList, &RAudienceListWidget::signal_acceptClicked, this,
            &RPanelAttendeesManage::slot_AudientAccept);
    connect(m_audienceList, &RAudienceListWidget::signal_rejectClicked, this,
            &RPanelAttendeesManage::slot_AudientReject);
    connect(m_waitSearch, &QLineEdit::textChanged, m_waitList, &RWaitListWidget::filterRows);
    connect(m_list, &RparticipantListWidget::signal_attendeeButton, this,
            &RPanelAttendeesManage::slot_onAttendeeButton);
    // Direct, so the list's request is passed on inside its own emit and does not wait for an
    // event loop.
    connect(m_list, &RparticipantListWidget::signal_getConfState, this,
            &RPanelAttendeesManage::signal_getConfState, Qt::DirectConnection);
    connect(m_waitList, &RWaitListWidget::signal_waititemBtnClicked, this,
            &RPanelAttendeesManage::slot_waititemBtnClicked);
    connect(m_btnMuteAll, &QPushButton::clicked, this, &RPanelAttendeesManage::slot_onAllMute);
    connect(m_btnUnmuteAll, &QPushButton::clicked, this,
            &RPanelAttendeesManage::slot_onFocuselMute);
    connect(m_btnHandup, &QPushButton::clicked, this, &RPanelAttendeesManage::slot_onHandup);
    connect(m_btnMoreOperation, &QPushButton::clicked, this,
            &RPanelAttendeesManage::slot_onMoreOperation);
    connect(m_btnComplete, &QPushButton::clicked, this,
            &RPanelAttendeesManage::slot_onCompleteOperation);
    // clicked, unlike toggled, is not sent for setChecked, so updateCheckAll can set the box
    // without starting another select-all.
    connect(m_checkAll, &QCheckBox::clicked, this, &RPanelAttendeesManage::slot_onSelectAll);
    connect(m_btnAllow, &QPushButton::clicked, this, &RPanelAttendeesManage::slot_onAllowClicked);
    connect(m_btnReject, &QPushButton::clicked, this, &RPanelAttendeesManage::slot_onRejectClicked);
    connect(m_btnSelect, &QPushButton::clicked, this, [this] {
        // Built on the first press and kept. Each entry passes its position on, so the order in
        // filterTexts is the index slot_onSelectMenuTriggered works with.
        if (!m_filterMenu) {
            m_filterMenu = new QMenu(this);
            m_filterMenu->setObjectName(QStringLiteral("rPanelAttendmanageAllMenu"));
            RPopupGuard::guard(m_filterMenu);
            const QStringList texts = filterTexts();
            for (int i = 0; i < texts.size(); ++i)
                m_filterMenu->addAction(texts[i], this,
                                        [this, i] { slot_onSelectMenuTriggered(i); });
            withdrawWhenHidden(m_filterMenu);
        }
        // On the audience tab only "all" and "apply" apply.
        const QList<QAction *> items = m_filterMenu->actions();
        const bool audience = m_tabIndex == eTab_Audience;
        // Entry 0 stays visible on both tabs because the loop starts at 1. The audience tab adds
        // entry 3 and hides 1 and 2; the attendee tab does the reverse.
        for (int i = 1; i < items.size(); ++i)
            items[i]->setVisible(i == 3 ? audience : !audience);
        // popup returns at once, so the window id can be reported while the menu is open; the
        // choice arrives later through the entry's slot.
        m_filterMenu->popup(m_btnSelect->mapToGlobal(QPoint(0, m_btnSelect->height())));
        emit signal_appendExcludedWin(m_filterMenu->winId(), true);
    });

    // Starts outside batch mode, with the check box and the batch buttons hidden.
    slot_onCompleteOperation();
    setForceMuteState(false);
    setHandUpState(false);
    selectTab(eTab_Attendee);
    updateTabs();
    updateBottomButtons();
}

RPanelAttendeesManage::~RPanelAttendeesManage()
{
    // The pop-ups go before the panel is torn down, so an open one reports
    // itself gone while the panel still stands (those without a parent would
    // outlive it otherwise). The menus go first, while the lists their
    // hiding repaints are still there.
    delete m_menu;
    // Deleting a null pointer does nothing, so pop-ups that were never opened need no test.
    delete m_filterMenu;
    delete m_renameDialog;
    delete m_mcuInvite;
    delete m_inviteMenu;
    delete m_dialUp;
    delete m_handBox;
    delete m_forceConfirm;
    delete m_batchConfirm;
}

// The positions are a contract: 0 to 2 are used directly as the attendee filter, and 3 stands for
// the audience's own filter, stored as 2.
QStringList RPanelAttendeesManage::filterTexts()
{
    return {tr("Select All"), tr("Select Online"), tr("Select HandUp"), tr("apply")};
}

// The answer comes back through the reference argument, so the receiver has to run during the
// emit. If nobody answers, the result stays false and the action is refused. It is asked afresh
// each time because the role can change while a menu or a box is open.
bool RPanelAttendeesManage::mayControl()
{
    bool allowed = false;
    emit signal_getIsChairOrCoHost(allowed);
    return allowed;
}

// Replaces the whole stored state and derives texts, tabs and buttons from it. The hand button is
// settled last, after updateBottomButtons, which hides it for the chair and co-hosts.
void RPanelAttendeesManage::setConfState(const RPanelConfState &state)
{
    m_conf = state;
    setForceMuteState(state.bForceMute);
    setHandUpState(state.bHandUp);
    updateTabs();
    updateBottomButtons();
    // An ordinary participant raises a hand only while the room holds his
    // microphone shut and it is shut (not the focus of a roll call, who has
    // the word); outside the forced mute the button keeps what the
    // microphone reports last set.
    if (!(state.bMaster || state.bCoHost) && state.bForceMute &&
        !(state.bLocalFocus && state.bRollCall)) {
        // States 0 and 1 count as open and every other value as shut: under forced mute, 2 shows
        // the hand button and 1 hides it.
        const bool shut = state.iAudioState != 0 && state.iAudioState != 1;
        m_btnHandup->setVisible(shut);
    }
}

// Changes three fields of the stored state and leaves the rest alone. A co-host therefore keeps
// his tabs when isChair comes in false.
void RPanelAttendeesManage::setCallWaiteState(bool isWaitAreaEnable, bool isChair,
                                              bool audienceMode)
{
    m_conf.bWaitAreaEnable = isWaitAreaEnable;
    m_conf.bMaster = isChair;
    m_conf.bAudienceMode = audienceMode;
    updateTabs();
    updateBottomButtons();
}

void RPanelAttendeesManage::updateTabs()
{
    const bool control = m_conf.bMaster || m_conf.bCoHost;
    // The waiting tab needs audience mode off and the audience tab needs it on, so at most one of
    // them stands beside the attendees.
    m_tabs->setButtonVisible(eTab_Wait, control && m_conf.bWaitAreaEnable && !m_conf.bAudienceMode);
    m_tabs->setButtonVisible(eTab_Audience, control && m_conf.bAudienceMode);
    // A user who lost the role loses the waiting and audience tabs with it.
    if (m_tabIndex != eTab_Attendee && !m_tabs->isButtonVisible(m_tabIndex))
        selectTab(eTab_Attendee);
    // With the attendee tab alone there is nothing to choose, so the whole strip goes.
    m_tabs->setVisible(m_tabs->isButtonVisible(eTab_Wait) ||
                       m_tabs->isButtonVisible(eTab_Audience));
}

void RPanelAttendeesManage::updateBottomButtons()
{
    const bool control = m_conf.bMaster || m_conf.bCoHost;
    m_btnMuteAll->setVisible(control);
    m_btnUnmuteAll->setVisible(control);
    // The chair and a co-host give the word; a participant's hand button
    // follows the forced mute and his microphone, never the role alone.
    if (control)
        m_btnHandup->hide();
    // Chair and co-hosts have no rename button in the bottom row; the attendee menu's rename entry
    // leads to the same dialog.
    m_btnRename->setVisible(!control && m_renameAllowed);
    m_btnInvite->setVisible(control);
}

// An index out of range, or a tab that is hidden at the moment, falls back to the attendees, so
// callers may pass an index that no longer applies. The attendee tab itself needs no visibility
// test.
void RPanelAttendeesManage::selectTab(int index)
{
    if (index < eTab_Attendee || index > eTab_Audience ||
        (index != eTab_Attendee && !m_tabs->isButtonVisible(index)))
        index = eTab_Attendee;
    m_tabIndex = index;
    m_tabs->setCurentIndex(index);
    m_pages->setCurrentIndex(index == eTab_Wait ? 1 : 0);
    // The label beside the filter serves two lists. On entering the audience tab the attendees'
    // text is put aside in m_attendeeLabel, and on leaving it comes back. Selecting the audience
    // tab twice stores nothing, or the audience's text would be taken for the attendees'.
    const bool audience = index == eTab_Audience;
    // isVisibleTo leaves out whether the panel itself is on screen, so the switch is recognised
    // while the panel is hidden too.
    const bool wasAudience = m_audienceList->isVisibleTo(this);
    m_list->setVisible(!audience);
    m_audienceList->setVisible(audience);
    if (audience && !wasAudience)
        m_attendeeLabel = m_labelSelect->text();
    else if (!audience && wasAudience)
        m_labelSelect->setText(m_attendeeLabel);
    if (audience) {
        m_labelSelect->setText(m_audienceFilter == 2 ? tr("apply") : tr("Select All"));
        m_audienceList->setFilterType(m_audienceFilter);
        m_audienceList->scrollToTop();
        // Text typed on another tab was not passed to this list, so it is handed over here.
        m_audienceList->setSearchText(m_search->text());
    }
    if (index == eTab_Wait)
        updateCheckAll();
}

// Writes the counts into the tabs and the title. With the online filter, 5 online and 12 in total,
// the attendee tab reads "(5/12)"; with filter 0 it reads "(12/12)". typeCount has to belong to
// the filter in force, which is why the filter travels with signal_getAttendeeCountByType.
void RPanelAttendeesManage::setAttendeeCount(int typeCount, int onlineCount, int allCount,
                                             int audienceCount)
{
    // The attendees counted by the list's filter: all of them, or those of
    // the filter's kind (online, hands raised).
    const int shown = m_attendeeFilter == 0 ? allCount : typeCount;
    const QString pair = QStringLiteral("(%1/%2)");
    const bool audienceMode = m_conf.bAudienceMode;
    if (audienceMode) {
        // The guests: the filter's count while their tab is shown, the
        // online ones while the audience or waiting tab is.
        m_tabs->setButtonText(
            eTab_Attendee,
            tr("guest") +
                pair.arg(m_tabIndex == eTab_Attendee ? shown : onlineCount).arg(allCount));
        // In audience mode the numbers stand on the tabs, and the title goes back to the plain
        // word so that no old pair is left in it.
        m_titleBar->setTitleText(tr("Attendee"));
    } else {
        m_tabs->setButtonText(eTab_Attendee, tr("attendee") + pair.arg(shown).arg(allCount));
        m_titleBar->setTitleText(tr("Attendee") + pair.arg(shown).arg(allCount));
    }
    // The audience's count is the chair's and the co-hosts' only.
    if ((m_conf.bMaster || m_conf.bCoHost) && audienceMode)
        m_tabs->setButtonText(eTab_Audience,
                              tr("audience") + QStringLiteral("(%1)").arg(audienceCount));
    updateWaitCount();
}

// Counts the rows in the model itself, so it has to be called after the waiting list was changed,
// not before.
void RPanelAttendeesManage::updateWaitCount()
{
    m_tabs->setButtonText(eTab_Wait, tr("Waiting area(%1)").arg(m_waitList->model()->rowCount()));
}

// Takes over the complete list at once and asks for the counts directly, where single joins go
// through scheduleRecount.
void RPanelAttendeesManage::setUserList(const std::list<rudvane::RUserInfo> &users, int selfId,
                                        int chairId, int focusId)
{
    m_list->setUserList(users, selfId, chairId, focusId);
    emit signal_getAttendeeCountByType(m_attendeeFilter);
}

void RPanelAttendeesManage::addOrUpdateAttendee(const rudvane::RUserInfo &user, int selfId,
                                                int chairId, int focusId)
{
    // Group type 1 means the waiting area. The user is taken out of the other list before he is
    // added, so he is never in both; a change of type moves him across.
    if (user.eGroupType == 1) {
        m_list->removeUser(user.userId);
        m_waitList->addOrUpdateWaitUser(user);
        updateWaitCount();
    } else {
        // The waiting tab's text is rewritten only if the user had really been waiting.
        if (m_waitList->removeWaitUser(user.userId))
            updateWaitCount();
        m_list->addOrUpdateUser(user, selfId, chairId, focusId);
    }
    scheduleRecount();
}

void RPanelAttendeesManage::scheduleRecount()
{
    // Joins come in bursts: the counts are asked for once for all of them,
    // on the next turn of the event loop, not once a join.
    if (m_recountPending)
        return;
    m_recountPending = true;
    // Queued with the panel as its context, the call is dropped if the panel is destroyed before
    // it runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the emit, so a join that arrives while the counts are being worked
            // out can schedule the next request. Fifty joins within one turn still cause one
            // request.
            m_recountPending = false;
            emit signal_getAttendeeCountByType(m_attendeeFilter);
        },
        Qt::QueuedConnection);
}

void RPanelAttendeesManage::removeAttendee(int userId)
{
    // An open menu for this user would offer actions on somebody who is gone.
    if (userId == m_moreUser)
        closeAttendeePopups();
    m_list->removeUser(userId);
    clearHandUpRequest(userId);
    emit signal_getAttendeeCountByType(m_attendeeFilter);
}

// The row stays in the list and is only marked offline, while removeAttendee takes it out.
void RPanelAttendeesManage::setAttendeeOffline(int userId)
{
    // 0 is refused early because clearHandUpRequest reads it as "whoever is asking" and would
    // close another user's request.
    if (userId == 0)
        return;
    m_list->setUserOffline(userId);
    clearHandUpRequest(userId);
    emit signal_getAttendeeCountByType(m_attendeeFilter);
}

void RPanelAttendeesManage::setWaitList(const std::list<rudvane::RUserInfo> &users)
{
    m_waitList->setWaitUserList(users);
    updateWaitCount();
    // New rows change how many are checked, and with that the check-all box and the two batch
    // buttons.
    updateCheckAll();
    emit signal_getAttendeeCountByType(m_attendeeFilter);
}

void RPanelAttendeesManage::removeWaitUser(int userId)
{
    m_waitList->removeWaitUser(userId);
    updateWaitCount();
    updateCheckAll();
    emit signal_getAttendeeCountByType(m_attendeeFilter);
}

// The user may be in either list, so the name goes to both.
void RPanelAttendeesManage::renameUser(int userId, const std::string &name)
{
    m_list->renameUser(userId, 0, name);
    m_waitList->renameUser(userId, 0, name);
}

// Besides marking the row, this applies the hand filter again, so a list that shows raised hands
// gains or loses the row at once. onAttendeeHandup marks and repaints without that step.
void RPanelAttendeesManage::setAttendeeHandUp(int userId, bool up)
{
    m_list->setUserHandUp(userId, up);
    m_list->refreshHandUpFilter();
    m_list->listView()->viewport()->update();
}

// Asks the chair about one raised hand in a box that is built once and reused. A lowered hand
// takes back the question if it is this user's.
void RPanelAttendeesManage::showHandUpRequest(int userId, bool up, const QString &name)
{
    if (!up) {
        clearHandUpRequest(userId);
        return;
    }
    if (!m_handBox) {
        // Without a parent here: shown, it becomes a child window of the
        // meeting window, so it is never left behind it.
        m_handBox = new RConfirmBox;
        m_handBox->setObjectName(QStringLiteral("handUpRequestBox"));
        m_handBox->setTitleText(tr("Hint"));
        m_handBox->setOkButtonText(tr("Agreement"));
        m_handBox->setCancleButtonText(tr("Refuse"));
        connect(m_handBox, &RConfirmBox::okButtonClicked, this,
                &RPanelAttendeesManage::slot_onAllowHand);
        connect(m_handBox, &RConfirmBox::cancleButtonClicked, this,
                &RPanelAttendeesManage::slot_onRejectHand);
        // Closing the box is no answer: the user is forgotten and no reply is sent.
        connect(m_handBox, &RConfirmBox::closeButtonClicked, this, [this] { m_handUser = 0; });
        withdrawWhenHidden(m_handBox);
    }
    // One request at a time.
    if (m_handBox->isVisible())
        return;
    // Stored only after the test above, so the user kept here is the one the box names. If user 7
    // is on show and 9 raises a hand, an answer still goes to 7.
    m_handUser = userId;
    m_handBox->setMessageText(name + " " + tr("Raise your hand to speak"));
    showBoxOver(m_handBox, m_meetingWindow);
    emit signal_appendExcludedWin(m_handBox->winId(), true);
}

// 0 withdraws whichever request is open; another id does so only if it is that user's. Lowering
// the hand of user 9 leaves the question about 7 standing.
void RPanelAttendeesManage::clearHandUpRequest(int userId)
{
    if (!m_handBox || (userId != 0 && userId != m_handUser))
        return;
    m_handUser = 0;
    m_handBox->hide();
}

void RPanelAttendeesManage::slot_onAllowHand()
{
    answerHandUpRequest(true);
}

void RPanelAttendeesManage::slot_onRejectHand()
{
    answerHandUpRequest(false);
}

// The user is copied and cleared before the reply goes out, so one request gets at most one
// answer. If the role was lost meanwhile, the request is dropped without a reply.
void RPanelAttendeesManage::answerHandUpRequest(bool agree)
{
    const int user = m_handUser;
    m_handUser = 0;
    if (user && mayControl())
        emit signal_replyHandup(user, agree);
}

void RPanelAttendeesManage::setAllAudioState(bool muted)
{
    m_list->setAllAudioState(muted);
    m_list->listView()->viewport()->update();
}

// Brings the rows and the bottom button into the new state together; setForceMuteState alone
// changes only the button.
void RPanelAttendeesManage::applyForceMute(bool forced)
{
    m_list->applyForceMute(forced);
    setForceMuteState(forced);
}

// The stored value picks the wording of the confirmation and, on accept, whether the forced mute
// is set or lifted.
void RPanelAttendeesManage::setForceMuteState(bool forced)
{
    m_forceMuted = forced;
    m_btnUnmuteAll->setText(forced ? tr("Remove forced silence") : tr("Forced silence"));
}

// Follows the reported state and not the click: slot_onHandup only sends a request, and the text
// changes when the state arrives here.
void RPanelAttendeesManage::setHandUpState(bool up)
{
    m_ownHandUp = up;
    m_btnHandup->setText(up ? tr("Cancel a show of hands") : tr("Hands"));
}

// The local user's own hand: the two signals carry the state to controls outside the panel, then
// the panel's button follows.
void RPanelAttendeesManage::onHandup(bool up)
{
    emit signal_maincontrolbarApplySpeechBtnState(up);
    emit signal_rmainwindowApplySpeechBtnState(up);
    setHandUpState(up);
    m_list->setFilterType(m_attendeeFilter);
}

// Other types are ignored; type 0 alone concerns the hand button.
void RPanelAttendeesManage::setHandButtonVisible(int type, bool visible)
{
    if (type == 0)
        m_btnHandup->setVisible(visible);
}

void RPanelAttendeesManage::onAttendeeHandup(int userId, bool up)
{
    m_list->setUserHandUp(userId, up);
    m_list->listView()->viewport()->update();
}

void RPanelAttendeesManage::putAllHandsDown()
{
    m_list->putAllHandsDown();
    m_list->refreshHandUpFilter();
    // 0 closes the open question no matter whose hand it was about.
    clearHandUpRequest(0);
}

void RPanelAttendeesManage::showTip(const QString &text)
{
    // Server texts are shown as they are, never as markup.
    m_tip->setText(text);
    // An empty text takes the line away, which is how resetPanel clears an old message.
    m_tip->setVisible(!text.isEmpty());
}

// Empties the panel for the next meeting but keeps its widgets, menus and boxes for reuse.
void RPanelAttendeesManage::resetPanel()
{
    // Goes before the lists are emptied: hiding the attendee menu signals the attendee list, which
    // still has its rows at this point.
    closeAttendeePopups();
    // The boxes are windows of their own: a raised hand, a confirmation, a
    // new name, a room's meeting or a dial-out still asked when the meeting
    // ends would stay on the desktop after it. Each reports itself gone as it
    // hides.
    m_handUser = 0;
    if (m_handBox)
        m_handBox->hide();
    closePanelBoxes();
    m_list->clearAll();
    m_audienceList->clearList();
    m_audienceFilter = 0;
    m_waitList->setWaitUserList({});
    updateWaitCount();
    // Also leaves batch mode, so the next meeting's waiting area does not open with check boxes.
    slot_onCompleteOperation();
    showTip(QString());
}

void RPanelAttendeesManage::closePanelBoxes()
{
    // Cleared before the boxes are hidden, so an accept that still comes in finds no user and
    // sends no invitation.
    m_mcuInviteUser = -1;
    // Boxes not opened so far are still null and are passed over. The hand request box is left out
    // on purpose, as closing the panel does not withdraw a member's question; resetPanel hides it
    // separately.
    for (QWidget *box : std::initializer_list<QWidget *>{m_forceConfirm, m_batchConfirm,
                                                         m_renameDialog, m_mcuInvite, m_dialUp})
        if (box)
            box->hide();
}

void RPanelAttendeesManage::closeAttendeePopups()
{
    if (m_filterMenu)
        m_filterMenu->hide();
    if (m_menu && m_menu->isVisible())
        m_menu->hide();
}

// The copy is kept because the menu may not exist yet; popupAttendeeMenu hands it over when it
// builds one.
void RPanelAttendeesManage::setAttendeeMenuData(const rudvane::RDictionaryInfoList &list)
{
    m_dictionary = list;
    if (m_menu)
        m_menu->setDictionaryInfo(m_dictionary);
}

// On a 1920 x 1080 screen with a menu of 184 x 128, a panel 723 wide at x 100 puts the menu at x
// 825. At x 1100 the menu would end at 1825 + 184 = 2009, past 1920, so it moves to 1100 - 184 - 2
// = 914. A pointer at y 1070 gives a top of 1006, which is limited to 1080 - 128 = 952.
QPoint RPanelAttendeesManage::attendeeMenuPosition(const QRect &panel, const QSize &menu,
                                                   int cursorY, const QRect &screen)
{
    // To the right of the panel at the pointer's height; a panel at the
    // screen's right edge would put the menu out of sight, so there it opens
    // to the panel's left, and it is kept within the screen's height.
    QPoint at(panel.x() + panel.width() + 2, cursorY - menu.height() / 2);
    // Without a valid screen the menu keeps its place to the right of the panel, unlimited.
    if (screen.isValid()) {
        // QRect's right() is the last column inside, 1919 for a width of 1920 from 0, hence the +
        // 1; bottom() works the same way.
        if (at.x() + menu.width() > screen.right() + 1)
            at.setX(std::max(screen.left(), panel.x() - menu.width() - 2));
        // The outer max lets the top edge win: a menu taller than the screen starts at the
        // screen's top and runs out at the bottom.
        at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - menu.height())));
    }
    return at;
}

// Tries the widget's own screen, then the one under the panel's centre, then the primary one. The
// available area leaves out task bars and docks. With no screen at all the result is an invalid
// rectangle, which attendeeMenuPosition accepts.
QRect RPanelAttendeesManage::screenArea() const
{
    const QScreen *shown = screen();
    if (!shown)
        shown = QGuiApplication::screenAt(geometry().center());
    if (!shown)
        shown = QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect();
}

// Opens the menu for one listed user. Without flags, or if the user is not in the list, nothing
// happens and m_moreUser keeps its value.
void RPanelAttendeesManage::popupAttendeeMenu(int flags, int userId)
{
    if (!flags)
        return;
    const QModelIndex row = m_list->findIndexByUserId(userId);
    if (!row.isValid())
        return;
    if (!m_menu) {
        m_menu = new RPanelAttendeeMenu(this, m_ratio);
        connect(m_menu, &RPanelAttendeeMenu::signal_attendeeActionTriggered, this,
                &RPanelAttendeesManage::slot_onAttendeeActionTriggered_V2);
        connect(m_menu, &RPanelAttendeeMenu::signal_attendeeBtnClicked, this,
                &RPanelAttendeesManage::slot_onDictionaryEntry);
        connect(m_menu, &RPanelAttendeeMenu::signal_wgthide, this,
                &RPanelAttendeesManage::signal_wgthide);
        connect(m_menu, &RPanelAttendeeMenu::signal_wgthide, m_list,
                &RparticipantListWidget::slot_wgthide);
        withdrawWhenHidden(m_menu);
    }
    // The menu reports an action but no user, so the slots read the user from here.
    m_moreUser = userId;
    // Has to come before setAttendeeActions, which shows or hides the dictionary's buttons and
    // counts them. An unchanged list costs no rebuild.
    m_menu->setDictionaryInfo(m_dictionary);
    m_menu->setAttendeeActions(flags, row.data(TerminalTypeRole).toInt(),
                               row.data(OnlineRole).toBool());
    // The size must be final here, since the position below is worked out from it.
    m_menu->adjustSize();
    m_menu->move(
        attendeeMenuPosition(geometry(), m_menu->size(), QCursor::pos().y(), screenArea()));
    m_menu->show();
    m_menu->raise();
    emit signal_appendExcludedWin(m_menu->winId(), true);
}

// The id is taken and cleared first, so a second report cannot invite the same user again. The row
// and the role are both tested now, as either may have gone while the menu was open.
void RPanelAttendeesManage::slot_onDictionaryEntry(int sourceType)
{
    const int id = m_moreUser;
    m_moreUser = -1;
    if (!m_list->findIndexByUserId(id).isValid() || !mayControl())
        return;
    emit signal_inviteUser(id, sourceType);
}

// Acts on the user the menu was opened for. Renaming, choosing a video and camera actions return
// early, before the role check; the others pass it and reach the switch. Each way out sets
// m_moreUser back to -1.
void RPanelAttendeesManage::slot_onAttendeeActionTriggered_V2(eAttendeeAction action)
{
    const int id = m_moreUser;
    // The user's row may have gone while the menu was open: then nobody is
    // acted on.
    const QModelIndex row = m_list->findIndexByUserId(id);
    if (!row.isValid()) {
        m_moreUser = -1;
        return;
    }
    const bool self = id == m_conf.iUserId;
    if (action == eAttendeeAction_ChangeName) {
        m_moreUser = -1;
        // From this menu one can rename oneself only; for another user's id the action ends
        // without effect.
        if (!self)
            return;
        showRenameDialog(row.data(Qt::DisplayRole).toString());
        return;
    }
    // Stands before the role check, so an ordinary participant can use it.
    // signal_sendLayoutChanged goes out first, and only for selecting, not for cancelling.
    if (action == eAttendeeAction_SelectVideo || action == eAttendeeAction_CancelSelectVideo) {
        m_moreUser = -1;
        if (action == eAttendeeAction_SelectVideo)
            emit signal_sendLayoutChanged();
        emit signal_SelectUserVideo(id, action == eAttendeeAction_SelectVideo);
        return;
    }
    if (action == eAttendeeAction_CtrCamera || action == eAttendeeAction_StopCtrCamera ||
        action == eAttendeeAction_CancelApplication) {
        m_moreUser = -1;
        // The id and the row are passed as arguments because m_moreUser is already cleared.
        cameraAction(action, id, row);
        return;
    }
    // Everything else acts on somebody else and needs the role now.
    if (!mayControl()) {
        m_moreUser = -1;
        return;
    }
    switch (action) {
    case eAttendeeAction_SetAsMaster:
        emit signal_transferChairTo(id);
        break;
    case eAttendeeAction_Invite:
        if (row.data(DeviceTypeRole).toInt() == 1) {
            // A room system of an MCU: the number and password of its
            // meeting are asked first.
            if (!m_mcuInvite) {
                m_mcuInvite = new RMcuInviteWidget(this);
                connect(m_mcuInvite, &RMcuInviteWidget::signal_accept, this,
                        &RPanelAttendeesManage::slot_mcuInviteAccept);
                withdrawWhenHidden(m_mcuInvite);
            }
            // This slot clears m_moreUser at its end while the box is still open, so the user is
            // kept separately for slot_mcuInviteAccept.
            m_mcuInviteUser = id;
            m_mcuInvite->setModal(true);
            // show does not wait for an answer even though the box is modal; the input is handled
            // later, in slot_mcuInviteAccept.
            m_mcuInvite->show();
            emit signal_appendExcludedWin(m_mcuInvite->winId(), true);
        } else {
            // Fills the argument that slot_onDictionaryEntry fills with an entry's source type: 0
            // here, 1 for the text message and 2 for the mail below.
            emit signal_inviteUser(id, 0);
        }
        break;
    case eAttendeeAction_PhoneInvite:
        emit signal_inviteUser(id, 1);
        break;
    case eAttendeeAction_EmailInvite:
        emit signal_inviteUser(id, 2);
        break;
    case eAttendeeAction_Drop:
        emit signal_dropUser(id, false);
        break;
    case eAttendeeAction_DropAudience:
        // The menu sets this mark just before it reports the action; without it the request is not
        // taken as a move to the audience.
        if (!m_menu || !m_menu->isDropToAudience())
            break;
        // Terminal type 3 cannot join the audience, so the user gets a message and no request is
        // sent.
        if (row.data(TerminalTypeRole).toInt() == 3) {
            showTip(tr("standard terminal can not move to audience"));
            break;
        }
        emit signal_dropUser(id, true);
        showTip(tr("has") + row.data(Qt::DisplayRole).toString() + tr("move to audience"));
        break;
    case eAttendeeAction_AddWait: {
        // The name first: a user who was moved leaves the list at once.
        const QString name = row.data(Qt::DisplayRole).toString();
        bool moved = false;
        // moved is filled in by the receiver during the emit. It stays false if nobody answers,
        // and then no success message appears.
        emit signal_moveUserToCallWait(id, moved);
        if (moved)
            showTip(name + QLatin1Char(' ') + tr("has been added to the waiting area"));
        break;
    }
    case eAttendeeAction_SetCoHost:
        // The first argument is the direction: 1 gives the co-host role, 2 takes it back.
        emit signal_setCoHost(1, id);
        break;
    case eAttendeeAction_CancelCoHost:
        emit signal_setCoHost(2, id);
        break;
    case eAttendeeAction_SetFocus:
    case eAttendeeAction_CancelFocus:
        emit signal_LockFocusVideo(id, action == eAttendeeAction_SetFocus);
        break;
    case eAttendeeAction_RefuseApplySpeech:
        // Sends the same refusal as the request box, here from the user's menu.
        emit signal_replyHandup(id, false);
        break;
    default:
        break;
    }
    m_moreUser = -1;
}

// Joins the box's input into one string: meeting 900123 with password 77 becomes "900123#77@", and
// without a password "900123@". An empty meeting number ends the attempt without an invitation.
void RPanelAttendeesManage::slot_mcuInviteAccept()
{
    const int id = m_mcuInviteUser;
    m_mcuInviteUser = -1;
    if (!m_mcuInvite || m_mcuInvite->meetingId().isEmpty())
        return;
    QString info = m_mcuInvite->meetingId();
    if (!m_mcuInvite->password().isEmpty())
        info += QLatin1Char('#') + m_mcuInvite->password();
    info += QLatin1Char('@');
    // Cleared once the string is built, so the number and password are not there when the box
    // opens for the next user.
    m_mcuInvite->clear();
    // The id is -1 if closePanelBoxes ran in the meantime, and then nothing is sent.
    if (id > 0 && mayControl())
        emit signal_inviteOnLine(4, id, info.toStdString());
}

// The dialog is built once, without a parent, so the destructor has to delete it. Its text is set
// on every opening, which wipes what was typed and not confirmed last time.
void RPanelAttendeesManage::showRenameDialog(const QString &current)
{
    if (!m_renameDialog) {
        m_renameDialog = new RInputDialog;
        m_renameDialog->setObjectName(QStringLiteral("renameDialog"));
        styleRenameDialog(m_renameDialog);
        m_renameDialog->setTitleText(tr("rename"));
        m_renameDialog->setTipText(tr("Please enter a new display name here:"));
        m_renameDialog->setPlaceholderText(tr("please enter a nickname"));
        m_renameDialog->setokBtnText(tr("Confirm"));
        m_renameDialog->setSpaceInputEnable(true);
        m_renameDialog->setMaxInputChars(30);
        connect(m_renameDialog, &RInputDialog::okButtonClicked, this,
                &RPanelAttendeesManage::slot_onRename);
        withdrawWhenHidden(m_renameDialog);
    }
    m_renameDialog->setText(current);
    showBoxOver(m_renameDialog, m_meetingWindow);
    emit signal_appendExcludedWin(m_renameDialog->winId(), true);
}

void RPanelAttendeesManage::slot_onRenameButton()
{
    // The lookup below yields an invalid index for a user who is not listed; its data is empty, so
    // the dialog opens with an empty field.
    closeAttendeePopups();
    // The own name as the list shows it; the user may not be listed yet.
    showRenameDialog(m_list->findIndexByUserId(m_conf.iUserId).data(Qt::DisplayRole).toString());
}

void RPanelAttendeesManage::slot_onRename()
{
    // Spaces can be typed in the dialog, so those at the ends are cut here: " Ann " is sent as
    // "Ann", and a name of spaces alone counts as empty.
    const QString name = m_renameDialog->text().trimmed();
    // An empty name is no name: the dialog stays for another.
    if (name.isEmpty()) {
        showTip(tr("The name cannot be empty"));
        return;
    }
    m_renameDialog->hide();
    emit signal_Rename(name);
}

void RPanelAttendeesManage::slot_onAllMute()
{
    closeAttendeePopups();
    if (mayControl())
        emit signal_allMuteAudio();
}

// The sheet picks the parts of the dialog by object name, so it has to match the names the dialog
// gives them. At ratio 1.25 the fixed size is 500 x 250.
void RPanelAttendeesManage::styleRenameDialog(RInputDialog *dialog) const
{
    dialog->setStyleSheet(scaledStyleSheet(QString::fromLatin1(kBoxSheet), m_ratio));
    dialog->setFixedSize(int(400 * m_ratio), int(200 * m_ratio));
    // The icon set's close cross, as on the meeting window's dialogs.
    RBoxLook::dressCross(dialog->findChild<QPushButton *>(QStringLiteral("inputClose")), m_ratio);
}

// Common base of the two confirmations. The tip has no parent, so the destructor deletes it, and
// the caller has to connect signal_accept and set the text.
RTipWidget *RPanelAttendeesManage::makeTip(const QString &object)
{
    auto *tip = new RTipWidget;
    tip->setObjectName(object);
    tip->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tip->setStyleSheet(scaledStyleSheet(QString::fromLatin1(kBoxSheet), m_ratio));
    tip->setFixedSize(int(400 * m_ratio), int(180 * m_ratio));
    tip->setAcceptText(tr("Confirm"));
    withdrawWhenHidden(tip);
    return tip;
}

// Opens the question for setting or lifting the forced mute. Nothing is sent from here;
// slot_onFocuseMuteAccept does that after the user confirms.
void RPanelAttendeesManage::slot_onFocuselMute()
{
    bool rollCall = false;
    emit signal_getRollCallState(rollCall);
    // A roll call blocks only the lifting of a forced mute. Setting one is still possible while it
    // runs.
    if (m_forceMuted && rollCall) {
        showTip(tr("Roll call, please wait"));
        return;
    }
    closeAttendeePopups();
    if (!m_forceConfirm) {
        m_forceConfirm = makeTip(QStringLiteral("forceMuteConfirm"));
        connect(m_forceConfirm, &RTipWidget::signal_accept, this,
                &RPanelAttendeesManage::slot_onFocuseMuteAccept);
        connect(m_forceConfirm, &RTipWidget::signal_reject, m_forceConfirm, &QWidget::hide);
    }
    // Title and text are set on each opening, since one box serves both directions.
    m_forceConfirm->setWindowTitle(m_forceMuted ? tr("Cancel forced silence")
                                                : tr("Forced silence"));
    m_forceConfirm->setTipInfo(
        m_forceMuted ? tr("After the cancellation of mandatory mute, participants can remove the "
                          "mute by themselves")
                     : tr("After the mandatory mute, participants can not remove the mute, to the "
                          "host Request permission to raise your hand"));
    showBoxOver(m_forceConfirm, m_meetingWindow);
    emit signal_appendExcludedWin(m_forceConfirm->winId(), true);
}

// Withdraws the question from outside. A box that was not made yet, or is already hidden, is left
// alone.
void RPanelAttendeesManage::closeForceMuteTip()
{
    if (m_forceConfirm && m_forceConfirm->isVisible())
        m_forceConfirm->hide();
}

void RPanelAttendeesManage::slot_onFocuseMuteAccept()
{
    m_forceConfirm->hide();
    // The role is asked again because the box may have been open for a while; if it is gone, the
    // box just closes.
    if (!mayControl())
        return;
    if (m_forceMuted)
        emit signal_forceUnMuteAudio();
    else
        emit signal_forceMuteAudio();
}

// Asks for the opposite of the state last reported. m_ownHandUp is left alone here, and
// setHandUpState changes it when the new state comes in.
void RPanelAttendeesManage::slot_onHandup()
{
    closeAttendeePopups();
    if (m_ownHandUp)
        emit signal_handdown();
    else
        emit signal_handup();
}

// Applies a filter entry by its position in filterTexts. Positions 1 and 2 concern the attendees,
// 3 the audience, and 0 resets both lists; a position outside the range is ignored.
void RPanelAttendeesManage::slot_onSelectMenuTriggered(int index)
{
    closeAttendeePopups();
    const QStringList texts = filterTexts();
    if (index < 0 || index >= texts.size())
        return;
    if (index == 3) {
        // The audience's raised hands; the attendees' label stays theirs.
        m_audienceFilter = 2;
        // The attendee filter is untouched on this path, so no new attendee count is asked for.
        m_audienceList->setFilterType(m_audienceFilter);
        if (m_tabIndex == eTab_Audience)
            m_labelSelect->setText(texts[index]);
        return;
    }
    m_labelSelect->setText(texts[index]);
    if (m_tabIndex != eTab_Audience)
        m_attendeeLabel = texts[index];
    // "Select All" is the entry both tabs offer, so it also lifts the audience's filter.
    if (index == 0) {
        m_audienceFilter = 0;
        m_audienceList->setFilterType(0);
    }
    m_attendeeFilter = index;
    m_list->setFilterType(index);
    emit signal_getAttendeeCountByType(m_attendeeFilter);
}

// Handles a button pressed on an attendee's row. Buttons without a case here are ignored.
void RPanelAttendeesManage::slot_onAttendeeButton(int userId, eAttendeeButton button)
{
    switch (button) {
    case Btn_Mute:
    case Btn_Unmute:
        // Somebody else's microphone needs the role; one's own does not.
        if (userId != m_conf.iUserId && !mayControl())
            return;
        emit signal_changeAudioState(userId,
                                     button == Btn_Mute ? zqview::Mic_Mute : zqview::Mic_Unmute);
        break;
    case Btn_More:
        // Closes what is open before the menu for this row is asked for. The panel does not work
        // out the offered actions itself; they come in as the flags of popupAttendeeMenu.
        closeAttendeePopups();
        emit signal_showMoreMenu(userId);
        break;
    default:
        break;
    }
}

// Answers for one waiting user through the same signal as the batch, with a list of one id.
void RPanelAttendeesManage::slot_waititemBtnClicked(eAttendeeButton button, QModelIndex index)
{
    const int userId = index.data(UserIdRole).toInt();
    // A check mark changes only the selection, so it needs no role and sends nothing.
    if (button == Btn_Check) {
        updateCheckAll();
        return;
    }
    if ((button != Btn_Allow && button != Btn_Reject) || !mayControl())
        return;
    emit signal_agreeUsersFromCallWaitToRoom({userId}, button == Btn_Allow);
}

// Recounts the check marks over the rows of the model and sets the three batch controls from the
// result. With 3 rows and 2 checked, the check-all box is off and both buttons are enabled; with
// none checked, both are disabled.
void RPanelAttendeesManage::updateCheckAll()
{
    int checked = 0;
    const int rows = m_waitList->model()->rowCount();
    for (int row = 0; row < rows; ++row)
        checked += m_waitList->model()->item(row)->data(CheckedRole).toBool() ? 1 : 0;
    m_checkAll->setChecked(checked == rows);
    m_btnAllow->setEnabled(checked > 0);
    m_btnReject->setEnabled(checked > 0);
}

// Enters batch mode. It mirrors slot_onCompleteOperation, so a widget added to one list belongs in
// the other too.
void RPanelAttendeesManage::slot_onMoreOperation()
{
    closeAttendeePopups();
    m_batch = true;
    m_btnMoreOperation->hide();
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_btnComplete, m_btnAllow, m_btnReject, m_checkAll})
        w->show();
    m_waitList->setSelectMode(true);
    updateCheckAll();
}

// Leaves batch mode without sending anything. The constructor, resetPanel and answerBatch use it
// as well, so it has to work when batch mode is already off.
void RPanelAttendeesManage::slot_onCompleteOperation()
{
    m_batch = false;
    m_btnMoreOperation->show();
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_btnComplete, m_btnAllow, m_btnReject, m_checkAll})
        w->hide();
    m_waitList->setSelectMode(false);
}

// Checks or unchecks the rows that match the search text, comparing upper and lower case as
// different; an empty search takes every row. Rows that do not match keep their mark.
void RPanelAttendeesManage::slot_onSelectAll(bool checked)
{
    const QString search = m_waitSearch->text();
    QStandardItemModel *model = m_waitList->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *item = model->item(row);
        if (search.isEmpty() || item->text().contains(search, Qt::CaseSensitive))
            item->setData(checked, CheckedRole);
    }
    m_waitList->listView()->viewport()->update();
    // Works the box out anew from the whole list: if a search matches 2 of 5 rows and no other is
    // checked, it goes back to unchecked while the two buttons become enabled.
    updateCheckAll();
}

// One box serves both answers. It is filled with the choice and the selected users first, and
// answerBatch sends them when the user confirms.
void RPanelAttendeesManage::confirmBatch(bool allow)
{
    if (!m_batchConfirm) {
        m_batchConfirm = makeTip(QStringLiteral("waitBatchConfirm"));
        m_batchConfirm->setWindowTitle(tr("Hint"));
        m_batchConfirm->setHideRejectButton();
        connect(m_batchConfirm, &RTipWidget::signal_accept, this, [this] {
            m_batchConfirm->hide();
            // With nothing selected the box was only a hint: accepting it closes it, and batch
            // mode goes on.
            if (!m_selection.empty())
                answerBatch(m_batchAllow);
        });
    }
    // Kept for the accept handler, which is connected once and cannot take the choice as an
    // argument.
    m_batchAllow = allow;
    // The rows acted on are the checked ones the search shows.
    m_selection = m_waitList->checkedVisibleUserIds();
    // The ids go out in ascending order. The list is fixed from here on, so marks changed while
    // the box is open do not alter what is sent. It can be empty although the button was enabled,
    // when the checked rows are outside the search.
    m_selection.sort();
    if (m_selection.empty())
        m_batchConfirm->setTipInfo(tr("Please select participants in the waiting area"));
    else
        m_batchConfirm->setTipInfo(
            allow ? tr("All participants will be silenced when access is allowed")
                  : tr("After denial of access, all participants will be removed from the waiting "
                       "area"));
    showBoxOver(m_batchConfirm, m_meetingWindow);
    emit signal_appendExcludedWin(m_batchConfirm->winId(), true);
}

void RPanelAttendeesManage::slot_onAllowClicked()
{
    confirmBatch(true);
}

void RPanelAttendeesManage::slot_onRejectClicked()
{
    confirmBatch(false);
}

void RPanelAttendeesManage::slot_onAllow()
{
    answerBatch(true);
}

void RPanelAttendeesManage::slot_onReject()
{
    answerBatch(false);
}

// Sends the selection and ends the batch. If the role is gone nothing is sent, but the selection,
// the marks and batch mode are cleared all the same.
void RPanelAttendeesManage::answerBatch(bool allow)
{
    if (!m_selection.empty() && mayControl())
        emit signal_agreeUsersFromCallWaitToRoom(m_selection, allow);
    // Empty afterwards, so a second call cannot answer the same users again.
    m_selection.clear();
    m_waitList->clearChecks();
    m_checkAll->setChecked(false);
    slot_onCompleteOperation();
}

// Changes to the audience also ask for the counts again, because the audience tab carries a number
// that setAttendeeCount writes.
void RPanelAttendeesManage::addAudienceList(const rudvane::RAudientInfo &member)
{
    m_audienceList->addParticipantList(member);
    emit signal_getAttendeeCountByType(m_attendeeFilter);
    update();
}

void RPanelAttendeesManage::removeAudience(const rudvane::RAudientInfo &member)
{
    m_audienceList->removeParticipant(member);
    emit signal_getAttendeeCountByType(m_attendeeFilter);
    update();
}

void RPanelAttendeesManage::setAudienceList(const std::list<rudvane::RAudientInfo> &audience)
{
    m_audienceList->setParticipantList(audience);
    emit signal_getAttendeeCountByType(m_attendeeFilter);
}

void RPanelAttendeesManage::setAudienceApplyState(int userId, bool apply)
{
    m_audienceList->setHandUpState(userId, apply);
}

// Moves a member of the audience up to the guests. The message appears only if the receiver sets
// ok during the emit; without an answer it stays false and nothing is shown.
void RPanelAttendeesManage::slot_upGest(int uid, std::string uname)
{
    if (!mayControl())
        return;
    bool ok = false;
    emit signal_upToRoomRsp(uid, ok);
    if (!ok)
        return;
    rtraceLog(2, "RPanelAttendeesManage::slot_upGest success");
    showTip(QString::fromStdString(uname) + tr("has become a Guest"));
}

// Accepts a request from the audience. Unlike the rejection, it does not touch the row's hand mark
// here.
void RPanelAttendeesManage::slot_AudientAccept(int uid)
{
    if (!mayControl())
        return;
    bool ok = false;
    emit signal_upToGuestRsp(uid, true, ok);
    if (ok)
        rtraceLog(2, "RPanelAttendeesManage::sendMessage_handUpRsp accept");
}

void RPanelAttendeesManage::slot_AudientReject(int uid)
{
    if (!mayControl())
        return;
    bool ok = false;
    emit signal_upToGuestRsp(uid, false, ok);
    if (!ok)
        return;
    rtraceLog(2, "RPanelAttendeesManage::sendMessage_handUpRsp reject");
    // Taken down only after the rejection went out; if sending failed, the hand stays up and can
    // be answered again.
    m_audienceList->setHandUpState(uid, false);
}

// Handles the title strip's buttons; flags other than minimise and close are ignored.
void RPanelAttendeesManage::slot_WgtMinClose(int flag)
{
    if (flag == RTipTitleBar::eMin) {
        showMinimized();
    } else if (flag == RTipTitleBar::eClose) {
        // Closed, not deleted: the component shows the same panel again.
        // Its own questions go with it (left up over the hidden panel, a
        // late answer would still rename or mute); a member's raised hand,
        // asked over the meeting window, stays to be answered.
        if (m_dialUp)
            m_dialUp->close();
        // The boxes are windows of their own and would not disappear with the panel, so they are
        // hidden before it closes.
        closePanelBoxes();
        close();
        // false takes back the panel's window id, the counterpart of the true sent when a pop-up
        // opens.
        emit signal_appendExcludedWin(winId(), false);
    }
}

// Clearing the boxes sends textChanged, and through it the lists drop their filters, so no further
// call is needed. Merely hiding the panel leaves the search as it is.
void RPanelAttendeesManage::closeEvent(QCloseEvent *event)
{
    // A closed panel opens again on the whole list, not on an old search.
    m_search->clear();
    m_waitSearch->clear();
    QWidget::closeEvent(event);
}

// Runs whenever the panel is hidden, by its close button or from outside, so neither the filter
// menu nor the attendee menu stays behind on the desktop.
void RPanelAttendeesManage::hideEvent(QHideEvent *event)
{
    closeAttendeePopups();
    QWidget::hideEvent(event);
}

} // namespace Zq::RDaveVOView
