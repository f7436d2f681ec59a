/*
 * Runs the invitation window, which has two pages, each a tree beside a pane of chosen entries:
 * page 0 for terminals, page 1 for the address book. Messages enter through
 * slot_MessageReceived(), and a show request passes through onShow() to openVariant(), which picks
 * the title and the compact or full layout. Roster reads run on a worker, with a run number and a
 * generation deciding whether an answer still counts. An invite click leads to sendAnswer() or, in
 * compact mode, through a panel to sendTerminalInvite(); both close the window.
 */
#include "plugins/invitation/ZorbaniWindow.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "foundation/ui/UiHelpers.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RInviteMembers_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RRostersMapData_t.h"
#include "messages/RRostersRestful_Response_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/invitation/FramelessHelper.h"
#include "plugins/invitation/ZorbaniLeftWidget.h"
#include "plugins/invitation/ZorbaniRightWidget.h"
#include "plugins/invitation/rPanelAttendinvitewgt.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include <atomic>
#include <optional>

namespace RTopic = Zq::RRtc::RTopic;

using Lomadex::displayRadio;
using Lomadex::getAppUiStyleQss;

// The style sheets live in the static library's resources, which the
// plug-in registers itself (outside any namespace).
static void initInvitationResources()
{
    Q_INIT_RESOURCE(invitation);
}

namespace {

std::atomic<int> g_lastId{0};

// Hands out ids from 1 to 2147483647 and then starts at 1 again, so zero and negative ids do not
// occur. When another thread gets in first, the failed exchange reloads current and next is worked
// out afresh.
int nextId()
{
    int current = g_lastId.load();
    int next = 0;
    do {
        next = current >= 2147483647 ? 1 : current + 1;
    } while (!g_lastId.compare_exchange_weak(current, next));
    return next;
}

// A record that cannot be written gives an empty string, which decode() in turn refuses.
template <typename T> std::string encode(const T &record)
{
    std::string text;
    if (!slothjson::dump_to_string(record, text))
        return std::string();
    return text;
}

// An empty text counts as a failure and never reaches the parser, so a missing reply and an
// unreadable one look alike to callers.
template <typename T> bool decode(const std::string &text, T &record)
{
    return !text.empty() && slothjson::load_from_string(text, record);
}

// A positive decimal identifier, or nothing.
std::optional<int> positiveId(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // toInt() tolerates spaces around the number, hence the comparison with the trimmed text: "12"
    // gives 12, while " 12", "0" and a number too large for an int give nothing.
    if (!ok || value <= 0 || text.trimmed() != text)
        return std::nullopt;
    return value;
}

} // namespace

ZorbaniWindow::ZorbaniWindow(RPluginConfig *config, QWidget *parent)
    : QWidget(parent)
    , m_pluginConfig(config)
    , m_threadObject(new ZorbaniThreadObject)
    , m_rosterThread(m_threadObject)
{
    initInvitationResources();
    // Lets a queued connection carry std::string arguments, which Qt copies by their registered
    // type name.
    qRegisterMetaType<std::string>("std::string");
    setObjectName(QStringLiteral("ZorbaniWindow"));
    m_ratio = displayRadio();
    m_translator = new QTranslator(this);
    // The language the user chose in the program, not the system's.
    const QString file = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
                             ? QStringLiteral("invitation.zh_CN.qm")
                             : QStringLiteral("invitation.en_CN.qm");
    // Loaded and installed before the child widgets are built, so the tr() calls in their
    // constructors and below already use the chosen language. It is installed for the whole
    // application, and the destructor takes it out again.
    if (m_translator->load(QDir(QString::fromStdString(Zq::RApp::appDir()))
                               .filePath(QStringLiteral("translations/") + file)))
        QCoreApplication::installTranslator(m_translator);

    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    RWindow::setToolFlag(this);
    // Its sheet draws its white ground and the thin edge that sets it off
    // from what lies under it.
    setAttribute(Qt::WA_StyledBackground);
    // At a ratio of 1.5 this gives 960 by 730, the half pixel being cut off.
    resize(int(640 * m_ratio), int(487 * m_ratio));

    auto *layout = new QVBoxLayout(this);
    // One pixel stays free on each side, so the children do not cover the edge drawn by the
    // window's own sheet.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    m_titleBar = new RNomalTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titlebarWidget"));
    m_titleBar->setMinButtonVisible(false);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(m_titleBar, {m_titleBar->minButton(), m_titleBar->closeButton()}, m_ratio);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    const char *lefts[] = {"wgtLeft", "wgtLeft_addr"};
    const char *rights[] = {"wgtRight", "wgtRight_addr"};
    for (int page = 0; page < 2; ++page) {
        auto *holder = new QWidget(m_pages);
        holder->setObjectName(page == 0 ? QStringLiteral("page") : QStringLiteral("page_addr"));
        auto *row = new QHBoxLayout(holder);
        m_left[page] = new ZorbaniLeftWidget(holder);
        m_left[page]->setObjectName(QString::fromLatin1(lefts[page]));
        m_right[page] = new ZorbaniRightWidget(holder);
        m_right[page]->setObjectName(QString::fromLatin1(rights[page]));
        row->addWidget(m_left[page], 1);
        row->addWidget(m_right[page], 1);
        m_pages->addWidget(holder);
        m_left[page]->setSearchPlaceholderText(tr("Search"));
        // Each tree is wired only to the pane of its own page, so the choices made on the two
        // pages stay apart.
        connect(m_left[page], &ZorbaniLeftWidget::signal_selectItem, m_right[page],
                &ZorbaniRightWidget::slot_selectItem);
        connect(m_right[page], &ZorbaniRightWidget::signal_clear, m_left[page],
                &ZorbaniLeftWidget::slot_clear);
        connect(m_right[page], &ZorbaniRightWidget::signal_deleUpdateItemCheckState, m_left[page],
                &ZorbaniLeftWidget::slot_deleUpdateItemCheckState);
        // The compact window widens to show the chosen entries once there
        // are some, and narrows to the tree again when none is left.
        connect(m_right[page], &ZorbaniRightWidget::signal_rightwgtvisible, this,
                &ZorbaniWindow::setRightWidgetVisible);
        connect(m_right[page], &ZorbaniRightWidget::signal_invite, this,
                &ZorbaniWindow::slot_invitaitonwgtclose);
        connect(m_left[page], &ZorbaniLeftWidget::signal_getdeleteParticipantlist, this,
                &ZorbaniWindow::slot_getdeleteParticipantlist);
        connect(m_left[page], &ZorbaniLeftWidget::signal_updateAndGetSub, this,
                &ZorbaniWindow::slot_updateAndGetSub);
    }
    // Page 1 keeps the texts its pane set for itself; page 0 lists terminals and needs its own.
    m_right[0]->setTexts(tr("Terminal have been Add"), tr("Terminal Add"));
    layout->addWidget(m_titleBar);
    layout->addWidget(m_pages, 1);
    connect(m_titleBar, &RNomalTitleBar::signal_close, this, &QWidget::close);

    m_frameless = new FramelessHelper(this);
    m_frameless->registerWidget(this);
    m_frameless->setMovable(false);
    m_frameless->setResizable(true);
    m_frameless->setRubberBandOnMove(false);
    m_frameless->setRubberBandOnResize(false);
    m_frameless->setBorderWidth(5);

    const QString skin = getAppUiStyleQss();
    // Only a ratio of exactly 1.5 picks invitationHD.qss from the skin's folder; any other picks
    // invitation.qss. If the file does not open, no sheet is set here.
    QFile sheet(QStringLiteral(":/qss/%1/invitation%2.qss")
                    .arg(skin, m_ratio == 1.5f ? QStringLiteral("HD") : QString()));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));

    // Without a config the worker gets a null interface; a run then reads nothing but still sends
    // its finishing signal.
    m_threadObject->setInterface(config ? config->addressBookInterface() : nullptr);
    // Queued because the signal is emitted on the worker's thread, while the slot works on
    // widgets.
    connect(m_threadObject, &ZorbaniThreadObject::signal_getDataFinished, this,
            &ZorbaniWindow::slot_getDataFinished, Qt::QueuedConnection);
    if (config && config->messageProcess())
        connect(config->messageProcess(), &RQtProcess::messageReceived, this,
                &ZorbaniWindow::slot_MessageReceived);
    // Asked after the connection above, since the dictionary is taken in by slot_MessageReceived()
    // and the direct reply is not read.
    requestDictionaries();
}

ZorbaniWindow::~ZorbaniWindow()
{
    // The worker's thread ends by itself once a read under way returns.
    delete m_pInviteWayWgt;
    delete m_pShareRecordTip;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
}

ZorbaniLeftWidget *ZorbaniWindow::leftWidget(int page) const
{
    return page == 0 || page == 1 ? m_left[page] : nullptr;
}

ZorbaniRightWidget *ZorbaniWindow::rightWidget(int page) const
{
    return page == 0 || page == 1 ? m_right[page] : nullptr;
}

int ZorbaniWindow::currentPage() const
{
    return m_pages->currentIndex();
}

// Wraps the data in an envelope with a fresh id and returns the reply. Without a config or a
// message process it sends nothing and returns an empty string, which decode() treats as a
// failure.
QString ZorbaniWindow::send(const char *endpoint, const char *to, const char *from, int action,
                            const std::string &data)
{
    if (!m_pluginConfig || !m_pluginConfig->messageProcess())
        return QString();
    slothjson::RMessage_t message;
    message.header.id = static_cast<std::uint64_t>(nextId());
    message.header.sign = "davevo";
    message.header.endpoint = endpoint;
    message.header.to = to;
    message.header.from = from;
    message.header.schema = 0;
    message.header.action = action;
    message.data = data;
    return m_pluginConfig->messageProcess()->sendMessage(encode(message));
}

void ZorbaniWindow::initWidget(const std::string &info)
{
    qDebug() << "ZorbaniWindow::initWidget_______________________________" << info.size();
    slothjson::RPluginLoadedInfo_t loaded;
    // The roster may have been complete before the window was set up; it is then read at once
    // instead of on a later finished message.
    if (decode(info, loaded) && loaded.addressBookPluginsInfo.rosterDataFinished) {
        rtraceLog(2, "ZorbaniWindow::initWidget, but roster data is get finished, so we need to "
                     "get it.");
        startRosterLoading();
    }
}

void ZorbaniWindow::clearWidget()
{
    qDebug() << "ZorbaniWindow::clearWidget()__________________";
    // From here until updateWidget(), slot_MessageReceived() ignores roster-finished messages and
    // slot_getDataFinished() starts no follow-up read.
    m_bCleared = true;
    m_bRosterDataReady = false;
    m_reloadAfterRun = false;
    // A read under way was started with the older generation, so slot_getDataFinished() will see
    // the difference and discard its data.
    ++m_generation;
    for (int page = 0; page < 2; ++page) {
        m_left[page]->resetTreeState();
        m_right[page]->clearAll();
    }
    m_rostersTreeData = slothjson::RRostersTreeData_t();
    m_showInfo = slothjson::RInviteMemberList_t();
    // After a read under way, before the next one.
    m_rosterThread.post([worker = m_threadObject] { worker->reset(); });
}

void ZorbaniWindow::updateWidget()
{
    qDebug() << "ZorbaniWindow::updateWidget()__________________";
    m_bCleared = false;
}

void ZorbaniWindow::startRosterLoading()
{
    send(RTopic::kConferencesSchedulemeetingInvateRosterStart, "davevo", "homepageplugin", 1,
         std::string());
    // Only one read counts at a time. Requests that come in meanwhile just set the flag, so three
    // of them still lead to one further read.
    if (m_loading) {
        m_reloadAfterRun = true;
        return;
    }
    m_loading = true;
    // Ties the read to the present generation: started at 4, it is out of date once clearWidget()
    // has moved the counter to 5.
    m_runGeneration = m_generation;
    const quint64 run = ++m_runNumber;
    m_rosterThread.post([worker = m_threadObject, run] { worker->slot_start(run); });
}

void ZorbaniWindow::slot_getDataFinished(int type, bool needUpdate, quint64 run)
{
    // A run stopped at a quit answers late, possibly while the next run is
    // under way: that thread is not its to stop, nor that data its to take.
    if (run != m_runNumber)
        return;
    m_loading = false;
    if (m_runGeneration != m_generation) {
        // Loaded for the previous login: forgotten, before the next read.
        m_rosterThread.post([worker = m_threadObject] { worker->reset(); });
        // The rest of the slot still runs, so the finished notice goes out and a waiting request
        // is served, but the old tree is not taken over.
        needUpdate = false;
    }
    if (needUpdate && type == ZorbaniThreadObject::RosterTreeData) {
        m_rostersTreeData = m_threadObject->rostersTreeData();
        rtraceLog(2,
                  "ZorbaniWindow::slot_getDataFinished:initRostersTreeData::size:{0}, "
                  "currentIndex:{1} ",
                  m_rostersTreeData.rosters.list.size(), currentPage());
        m_bRosterDataReady = true;
        // The tree is redrawn now only if the user is looking at it; otherwise onShow() fills it
        // from m_rostersTreeData at the next opening.
        if (isVisible() && currentPage() == 1)
            m_left[1]->initRostersTreeData(m_rostersTreeData);
    }
    send(RTopic::kConferencesSchedulemeetingInvateRosterFinished, "davevo", "homepageplugin", 1,
         std::string());
    // m_loading is already false here, so this starts a new run instead of merely setting the flag
    // again. A reset posted above runs before that read, as it was queued first.
    if (m_reloadAfterRun && !m_bCleared) {
        m_reloadAfterRun = false;
        startRosterLoading();
    }
}

void ZorbaniWindow::slot_MessageReceived(const std::string &msg)
{
    slothjson::RMessage_t envelope;
    if (!decode(msg, envelope))
        return;
    const std::string &endpoint = envelope.header.endpoint;
    const std::string &data = envelope.data;
    // Taken before any branch runs, so it belongs to the last show or hide request that was
    // accepted. The roster and terminal branches use it to ignore answers for a page that was not
    // asked for.
    const int parorter = m_showInfo.invitationuioption_t.parorter;
    if (endpoint == RTopic::kConferencesSchedulemeetingAddressbookShow) {
        if (envelope.header.action == 2) {
            slothjson::RInviteMemberList_t hidden;
            if (decode(data, hidden)) {
                // The hide request replaces the stored one as well, so it becomes the old state
                // that the next onShow() compares with.
                m_showInfo = hidden;
                hide();
            }
        } else if (envelope.header.action == 0) {
            onShow(data);
        }
    } else if (endpoint == RTopic::kRrazuvodaRrostersBooks) {
        slothjson::RRostersRestful_Response_t books;
        // Rosters are only taken in while the address book was the last page requested.
        if (parorter == 2 && decode(data, books))
            m_left[1]->initRostersInfo(books);
    } else if (endpoint == RTopic::kRrazuvodaRrostersFinished) {
        if (!m_bCleared)
            onRosterFinished(data);
    } else if (endpoint == RTopic::kConferencesSchedulemeetingTerminals ||
               endpoint == RTopic::kConferencesSchedulemeetingTerminalsdev) {
        if (parorter != 1)
            return;
        // The plain list fills the tree once and is ignored after that, while the other endpoint
        // may fill it again at any time.
        if (endpoint == RTopic::kConferencesSchedulemeetingTerminals && m_left[0]->isTreeModelSet())
            return;
        slothjson::RRostersMapData_t terminals;
        // An answer that does not read is no empty list: the tree the user
        // ticks in stays as it is.
        if (!decode(data, terminals)) {
            rtraceLog(2,
                      "ZorbaniWindow::slot_MessageReceived: a terminal list that does not "
                      "read is dropped ({0})",
                      endpoint);
            return;
        }
        m_left[0]->initStanderdInfo(terminals);
    } else if (endpoint == RTopic::kRrazuvodaDictionaryDictionarys) {
        slothjson::RDictionaryInfo_t dictionary;
        if (!decode(data, dictionary))
            return;
        // Kept until the invite panel opens, when slot_invitaitonwgtclose() hands it over. A text
        // that does not decode has returned above and leaves the earlier dictionary in place.
        m_dictionaryInfo = dictionary;
        if (m_dictionaryInfo.dictionaryinfo.empty()) {
            // The service lists no ways: text message, e-mail and in-app,
            // named in the user's language (the service names its own).
            const std::pair<const char *, int> ways[] = {
                {QT_TRANSLATE_NOOP("ZorbaniWindow", "短信通知"), 1},
                {QT_TRANSLATE_NOOP("ZorbaniWindow", "邮件通知"), 2},
                {QT_TRANSLATE_NOOP("ZorbaniWindow", "程序内通知"), 0}};
            for (const auto &way : ways) {
                slothjson::RDictionaryItem_t item;
                item.syncName = tr(way.first).toStdString();
                item.sourceType = way.second;
                item.isDefault = 0;
                item.dataStatus = 1;
                item.isDisplay = 1;
                m_dictionaryInfo.dictionaryinfo.push_back(item);
            }
        }
    } else if (endpoint == RTopic::kConferencesId) {
        m_left[0]->setShowState(false);
        m_left[1]->setShowState(false);
        close();
    } else if (endpoint == RTopic::kHomepageQuit) {
        // A read under way is not waited for: it is left to end on the
        // worker's thread and its answer is dropped (it is no longer the
        // latest run). The worker forgets its copy after it, before the
        // next login's read.
        m_loading = false;
        // With run 7 under way the counter becomes 8, so answer 7 no longer matches in
        // slot_getDataFinished(); the next login's read gets 9. This is why m_loading can be
        // cleared without waiting for the worker.
        ++m_runNumber;
        ++m_generation;
        m_reloadAfterRun = false;
        m_bRosterDataReady = false;
        m_rostersTreeData = slothjson::RRostersTreeData_t();
        m_rosterThread.post([worker = m_threadObject] { worker->reset(); });
        for (int page = 0; page < 2; ++page) {
            m_left[page]->clearTree();
            m_left[page]->setTreeModelSet(false);
            m_right[page]->clearAll();
            m_left[page]->setShowState(false);
        }
        close();
    }
}

void ZorbaniWindow::onRosterFinished(const std::string &data)
{
    slothjson::RRosterFinished_t finished;
    if (!decode(data, finished))
        return;
    // Reads again for one of three reasons: the tree has no model yet, the message reports a
    // change, or no roster data has been taken over since the last clear or quit.
    if (!m_left[1]->isTreeModelSet() || finished.have_changed || !m_bRosterDataReady)
        startRosterLoading();
    if (!finished.isFromDev)
        m_left[1]->setRosterErrorText(finished.result.error.brief_reason);
}

// Handles a show request: it compares the request with the previous one, prepares the trees and
// panes, and then opens the matching variant. A request that does not decode leaves both the
// window and the stored request alone.
void ZorbaniWindow::onShow(const std::string &data)
{
    slothjson::RInviteMemberList_t info;
    if (!decode(data, info))
        return;
    const auto &option = info.invitationuioption_t;
    // A reference into m_showInfo, not a copy. The comparison and the log line must come before
    // m_showInfo is overwritten below; after that both names would show the new values.
    const auto &old = m_showInfo.invitationuioption_t;
    // Going from parorter 2 to 1 counts as a change, and so does callinvitation going from 1 to 3.
    // Staying at 3, or going from 3 back to 1, on the same page does not.
    m_bChangedShow =
        option.parorter != old.parorter || (old.callinvitation != 3 && option.callinvitation == 3);
    rtraceLog(
        2,
        "ZorbaniWindow::slot_MessageReceived::SCHEDULEMEETING_ADDRESSBOOK_SHOW:curparorter{0}, "
        "oldParorter:{1}, callinvitation:{2}, oldInviation:{3}, m_bChangedShow:{4}",
        option.parorter, old.parorter, option.callinvitation, old.callinvitation, m_bChangedShow);
    m_showInfo = info;
    // Both conditions are needed: a callinvitation of 3 without the invisible flag ends in close()
    // at the bottom.
    m_bCompactMode = option.callinvitation == 3 && option.invisible;
    m_right[0]->setAutoVisible(m_bCompactMode);
    m_right[1]->setAutoVisible(m_bCompactMode);
    m_pages->setCurrentIndex(option.parorter == 2 ? 1 : 0);
    if (option.parorter == 2) {
        m_left[1]->setShowState(m_bCompactMode);
        if (m_left[1]->clearOnShow())
            m_left[1]->slot_clear();
        rtraceLog(2, "ZorbaniWindow::slot_MessageReceived:initRostersTreeData::size:{0}",
                  m_rostersTreeData.rosters.list.size());
        // Draws what is held now, which may still be an empty tree; slot_getDataFinished() fills
        // it when a read ends while this page is visible.
        m_left[1]->initRostersTreeData(m_rostersTreeData);
        // The rosters are asked for only once a tree has been read. Their answer comes back as a
        // message and goes to initRostersInfo().
        if (m_bRosterDataReady)
            requestRosters(option.parorter);
    } else if (option.parorter == 1) {
        m_left[0]->setShowState(m_bCompactMode);
        // These two kinds also reset the address book page, so choices left there from an earlier
        // opening do not linger while terminals are being picked.
        if (option.callinvitation == 1 || option.callinvitation == 2) {
            m_left[1]->setClearOnShow(false);
            m_left[1]->resetTreeState();
            m_left[0]->clearTickedList();
            m_right[1]->clearAll();
        }
        if (m_left[0]->clearOnShow()) {
            m_left[0]->setClearOnShow(false);
            m_left[0]->resetTreeState();
            m_right[0]->clearAll();
        }
    }
    const int call = option.callinvitation;
    // Kind 4 opens the same full layout as 1 and 2; it differs at the invite click, where a
    // confirmation comes first.
    if (call == 1 || call == 2 || call == 4) {
        if (option.parorter == 2) {
            openVariant(tr("Add Participant"), 1, false);
        } else if (option.parorter == 1) {
            // Done before the window is shown, because a usable reply fills the terminal tree
            // within this call.
            requestTerminals(option.parorter);
            openVariant(tr("Add Terminal"), 0, false);
        }
    } else if (call == 3 && option.invisible) {
        // Remembered for sendTerminalInvite(), which puts it into the invitation.
        m_userName = info.username;
        if (option.parorter == 2) {
            openVariant(tr("Address Book Invitation"), 1, true);
        } else if (option.parorter == 1) {
            requestTerminals(option.parorter);
            openVariant(tr("Conference room system"), 0, true);
        }
    } else if (call == 3) {
        close();
    }
}

void ZorbaniWindow::openVariant(const QString &title, int page, bool compact)
{
    setWindowTitle(title);
    m_titleBar->setTitleText(title);
    if (page == 1)
        m_right[1]->setTexts(tr("Participants have been Add"), tr("Invite"));
    else
        m_right[0]->setTexts(tr("Terminal have been Add"), tr("Terminal Add"));
    if (compact) {
        // A compact window that is already open gets the new title and texts but keeps its place
        // and width, so a repeated request does not move it or fold the pane away.
        if (isVisible())
            return;
        // Starts with the tree alone; the pane appears once it reports a first chosen entry.
        setRightWidgetVisible(false);
        move(m_showInfo.invitationuioption_t.rpoint.x, m_showInfo.invitationuioption_t.rpoint.y);
    } else {
        m_titleBar->setWindowIconVisible(true);
        m_titleBar->setFrameProperty("CurStyle", 0);
        // Must come before centre(), which works from the width that is set here.
        setRightWidgetVisible(true);
        centre();
    }
    show();
    raise();
}

void ZorbaniWindow::setRightWidgetVisible(bool visible)
{
    // Both pages are switched together, so a later change of page finds the same layout.
    for (ZorbaniRightWidget *right : m_right)
        right->setVisible(visible);
    int width = 0;
    // Fixed widths exist for ratios 1.0 and 1.5 only; at any other ratio the pane is shown or
    // hidden and the window keeps its width.
    if (m_ratio == 1.0f)
        width = visible ? 642 : 322;
    else if (m_ratio == 1.5f)
        width = visible ? 962 : 482;
    if (width > 0) {
        // The minimum goes first: when narrowing from 642 to 322, the old minimum of 642 would
        // otherwise hold the resize back.
        setMinimumWidth(width);
        resize(width, height());
    }
}

void ZorbaniWindow::centre()
{
    // Centres on the widget named HomePage if there is one, and on the primary screen otherwise.
    // With that widget at x 100 and 1000 wide, a window of 642 goes to 100 + 500 - 321 = 279.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("HomePage")) {
            const QRect g = widget->geometry();
            move(g.x() + g.width() / 2 - width() / 2, g.y() + g.height() / 2 - height() / 2);
            return;
        }
    }
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
}

void ZorbaniWindow::requestRosters(int parorter)
{
    // Other values send nothing. The reply is not read here, since the rosters arrive later as a
    // message of their own.
    if (parorter != 1 && parorter != 2)
        return;
    send(RTopic::kRrazuvodaRrosters, "razuvoda", "client", 0, "{}");
}

void ZorbaniWindow::requestTerminals(int parorter)
{
    const QString reply =
        send(RTopic::kConferencesSchedulemeetingTerminals, "razuvoda", "client", 0, "{}");
    slothjson::RMessageResponse_t response;
    if (!decode(reply.toStdString(), response))
        return;
    // Unlike requestRosters(), this uses the direct reply. Codes 100 and 200 both let the list
    // through; with any other code the tree stays as it is.
    const auto code = response.result.code;
    if (code != 100 && code != 200)
        return;
    slothjson::RRostersMapData_t terminals;
    if (decode(response.data, terminals) && parorter == 1)
        m_left[0]->initStanderdInfo(terminals);
}

void ZorbaniWindow::requestDictionaries()
{
    slothjson::RDictionaryRequest_t request;
    request.type = "1";
    request.sourceType = "1";
    request.jsonType = "2";
    request.dataStatus = "1";
    send(RTopic::kRrazuvodaDictionaryDictionarys, "razuvoda", "davevo", 0, encode(request));
}

// Runs after the pane has taken its snapshot of the chosen entries. Compact mode asks for the way
// to invite first, kind 4 asks for confirmation, and the other kinds answer at once.
void ZorbaniWindow::slot_invitaitonwgtclose()
{
    if (m_bCompactMode) {
        if (!m_pInviteWayWgt) {
            // Built once and reused, so the connection is made a single time and a second click
            // does not lead to two invitations.
            m_pInviteWayWgt = new rPanelAttendinvitewgt;
            connect(m_pInviteWayWgt, &rPanelAttendinvitewgt::signal_BtnOkClicked, this,
                    &ZorbaniWindow::slot_TerminalInviteType);
        }
        m_pInviteWayWgt->move(x() + width() / 2 - m_pInviteWayWgt->width() / 2,
                              y() + height() / 2 - m_pInviteWayWgt->height() / 2);
        m_pInviteWayWgt->hideTip();
        // Given again at each opening, because a dictionary may have arrived since the panel was
        // last shown.
        m_pInviteWayWgt->setDictionaryInfo(m_dictionaryInfo);
        m_pInviteWayWgt->show();
        return;
    }
    if (m_showInfo.invitationuioption_t.callinvitation == 4) {
        showShareRecordTip();
        return;
    }
    sendAnswer();
}

void ZorbaniWindow::showShareRecordTip()
{
    if (!m_pShareRecordTip) {
        m_pShareRecordTip = new ZQTipNewWidget;
        m_pShareRecordTip->setTipTitleHeight(30);
        m_pShareRecordTip->setHideCloseButton();
        m_pShareRecordTip->setHideTitleInfo();
        m_pShareRecordTip->setRejectText(tr("cancel"));
        m_pShareRecordTip->setAcceptText(tr("sure"));
        m_pShareRecordTip->setTipInfo(tr("are you sure to share record"));
        connect(m_pShareRecordTip, &ZQTipNewWidget::signal_accept, this,
                &ZorbaniWindow::slot_accpetShareRecord);
    }
    // Set before show(), because changing the flags of a visible widget hides it.
    m_pShareRecordTip->setWindowFlags(m_pShareRecordTip->windowFlags() | Qt::WindowStaysOnTopHint |
                                      Qt::FramelessWindowHint | Qt::Tool |
                                      Qt::X11BypassWindowManagerHint);
    m_pShareRecordTip->show();
    const QRect g = geometry();
    // Placed after show(), when the tip has its laid-out size; width() and height() could still be
    // the defaults before that.
    m_pShareRecordTip->move(g.x() + (g.width() - m_pShareRecordTip->width()) / 2,
                            g.y() + (g.height() - m_pShareRecordTip->height()) / 2);
    m_pShareRecordTip->raise();
    m_pShareRecordTip->activateWindow();
}

void ZorbaniWindow::slot_accpetShareRecord()
{
    sendAnswer();
}

// Only the call-in state and the invite type are used; the first two flags of the signal are
// ignored.
void ZorbaniWindow::slot_TerminalInviteType(bool, bool, bool callinstatus,
                                            const std::string &invitetype)
{
    sendTerminalInvite(invitetype, callinstatus);
}

void ZorbaniWindow::sendAnswer()
{
    const int page = currentPage();
    slothjson::RInviteMemberList_t answer;
    if (page == 0 || page == 1) {
        // The list at the invite click, not the current one, so a change made while the
        // confirmation is open does not slip into the answer.
        answer.rparticipants_t = m_right[page]->selectedMembers();
        m_left[page]->saveInviteKey2ItemMap();
    }
    // The options of the show request go back unchanged with the chosen entries.
    answer.invitationuioption_t = m_showInfo.invitationuioption_t;
    rtraceLog(2, "ZorbaniWindow: answer with {0} chosen",
              answer.rparticipants_t.participants.size());
    send(RTopic::kConferencesSchedulemeetingAddressbook, "razuvoda", "client", 0, encode(answer));
    close();
}

void ZorbaniWindow::sendTerminalInvite(const std::string &inviteType, bool callIn)
{
    slothjson::RInviteMembers_t invite;
    invite.memberlist_t.username = m_userName;
    invite.memberlist_t.invitationuioption_t.parorter = m_showInfo.invitationuioption_t.parorter;
    // The page follows from the stored request: 2 means the address book, anything else the
    // terminals.
    const int page = m_showInfo.invitationuioption_t.parorter == 2 ? 1 : 0;
    invite.memberlist_t.rparticipants_t = m_right[page]->selectedMembers();
    invite.invite_type = inviteType;
    invite.isCallOnLine = callIn;
    // Builds its own envelope instead of using send(), because the message goes out through
    // notifyMessage() and no reply is awaited. Without a message process nothing is sent, and the
    // window still closes.
    if (m_pluginConfig && m_pluginConfig->messageProcess()) {
        slothjson::RMessage_t message;
        message.header.id = static_cast<std::uint64_t>(nextId());
        message.header.sign = "davevo";
        message.header.endpoint = RTopic::kConferencesInviteTerminalsinvite;
        message.header.to = "razuvoda";
        message.header.from = "client";
        message.header.action = 1;
        message.data = encode(invite);
        const std::string text = encode(message);
        m_pluginConfig->messageProcess()->notifyMessage(&text);
    }
    close();
}

void ZorbaniWindow::slot_getdeleteParticipantlist(bool bLocalHandle)
{
    const int page = currentPage();
    if (page != 0 && page != 1)
        return;
    // The tree gets the participants of the last show request first, and only then is it asked
    // what is ticked; the other way round, the pane would show the earlier ticks.
    m_left[page]->setschedulemeetingmembers(m_showInfo.rparticipants_t);
    // The pane shows what the tree could tick.
    m_right[page]->setMembers(m_left[page]->checkedMembers());
    Q_UNUSED(bLocalHandle)
}

void ZorbaniWindow::slot_updateAndGetSub(const QString &rosterId, const QString &groupId)
{
    const auto roster = positiveId(rosterId);
    const auto group = positiveId(groupId);
    // Both ids must be positive decimal numbers; otherwise no loading row is started and nothing
    // is posted.
    if (!roster || !group)
        return;
    if (!m_pluginConfig || !m_pluginConfig->addressBookInterface())
        return;
    const int page = currentPage();
    if (page != 0 && page != 1)
        return;
    // The read of a large book's sub-groups with their members takes longer
    // than a frame: it runs on the worker, and the group shows a loading row
    // until the answer fills it in (or is dropped, for a group collapsed or
    // a tree reset meanwhile).
    Zq::RAppBusiness::RRtcAddressBookInterface *book = m_pluginConfig->addressBookInterface();
    const int parent = *group;
    // Identifies this read and travels with it to takeSubGroupRead(), so the tree can match the
    // answer to the request.
    const quint64 mark = m_left[page]->beginSubGroupRead(parent);
    // The tree may be destroyed while the read runs. The pointer is tested only in the inner
    // function, on the application's thread, where widgets live and die.
    QPointer<ZorbaniLeftWidget> tree(m_left[page]);
    // Everything is captured by value, since this slot has long returned when the worker gets to
    // the read. Page 0 passes 1 for terminals, page 1 passes 0.
    m_rosterThread.post([tree, book, rosterId = std::to_string(*roster), parent, mark,
                         terminals = page == 0 ? 1 : 0] {
        auto groups = book->selectSubGroupsByParentId(rosterId, parent, 0, terminals, true, true);
        QMetaObject::invokeMethod(
            qApp,
            [tree, parent, mark, groups = std::move(groups)] {
                if (tree)
                    tree->takeSubGroupRead(parent, mark, groups);
            },
            Qt::QueuedConnection);
    });
}
