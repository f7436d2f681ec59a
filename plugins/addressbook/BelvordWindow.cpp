/*
 * Drives the address book: a department tree in one half, a stack of content pages in the other,
 * fed by the host's messages and by a worker thread. A finished roster download leads to a
 * department read, whose answer rebuilds the tree; picking a row leads to a member read, whose
 * answer fills the contacts page. The worker takes one list request at a time, guarded by
 * m_running, and a request made meanwhile is remembered and started when the answer comes. Child
 * groups of an opened node are read separately on the same thread and matched to their node by a
 * token. initWidget creates the tree's model, so nothing can be put in the tree before it;
 * clearWidget ends a login and updateWidget prepares the next one.
 */
#include "plugins/addressbook/BelvordWindow.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "foundation/ui/UiHelpers.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RRosterGroupMember_Response_t.h"
#include "messages/RRosterMember_Request_t.h"
#include "messages/RRosters_Request_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RUserFocus.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/addressbook/BelvordMessages.h"
#include "plugins/addressbook/BelvordPages.h"
#include "plugins/addressbook/BelvordStyle.h"
#include "plugins/addressbook/RContactDetailWidget.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace RTopic = Zq::RRtc::RTopic;

using Lomadex::displayRadio;

using BelvordMsg::Messages::decode;
using BelvordMsg::Messages::encode;
using BelvordMsg::Messages::parseId;

namespace {

// What a tree row carries: its own id, its kind, and the id of the book it belongs to. Book and
// group ids can be equal numbers, so a lookup by id also has to check the kind.
constexpr int kIdRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kBookRole = Qt::UserRole + 2;
// A group whose child groups are being read; its last row says so.
constexpr int kLoadingRole = Qt::UserRole + 3;
// The kind of that row (books are 0, groups 1).
constexpr int kLoadingKind = 2;

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

} // namespace

BelvordWindow::BelvordWindow(RPluginConfig *config, QWidget *parent)
    : VarnostPluginWidget(parent)
    , m_pluginConfig(config)
    , m_threadObject(new BelvordThreadObject)
    , m_thread(m_threadObject)
{
    setObjectName(QStringLiteral("BelvordWindow"));
    // Read once and kept; icon sizes, margins, the width of the company name and the choice of
    // style sheet follow from it.
    m_displayRatio = displayRadio();

    // The translation, for the whole application, from the program folder,
    // in the language the program is set to (not the system's: an English
    // program on a Chinese desktop shows English).
    m_translator = new QTranslator(this);
    const QString language = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
                                 ? QStringLiteral("addressbook.zh_CN.qm")
                                 : QStringLiteral("addressbook.en_CN.qm");
    // Comes before the first tr() below, because tr() looks a text up at the moment of the call
    // and the widgets keep the result. If the file cannot be loaded the source texts are shown.
    if (m_translator->load(QDir(QString::fromStdString(Zq::RApp::appDir()))
                               .filePath(QStringLiteral("translations/") + language)))
        QCoreApplication::installTranslator(m_translator);

    // Department panel.
    m_departmentPanel = new QWidget(this);
    m_departmentPanel->setObjectName(QStringLiteral("wgtDepartment"));
    m_departmentPanel->setAttribute(Qt::WA_StyledBackground);
    auto *panel = new QVBoxLayout(m_departmentPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    m_companyName = new QLabel(m_departmentPanel);
    m_companyName->setObjectName(QStringLiteral("lbcompanyname"));
    m_companyName->setTextFormat(Qt::PlainText);
    m_searchEdit = new QLineEdit(m_departmentPanel);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    // Nothing is typed here: the field only opens the host's global search, which eventFilter asks
    // for.
    m_searchEdit->setReadOnly(true);
    m_searchEdit->setPlaceholderText(tr("Search"));
    m_searchEdit->installEventFilter(this);
    m_searchEdit->addAction(RSkinIcon::icon(QStringLiteral("addressbook-search"),
                                            QSize(16, 16) * m_displayRatio,
                                            {QColor(0x8C, 0x90, 0x99), {}, {}, {}}),
                            QLineEdit::LeadingPosition);
    m_treeStack = new QStackedWidget(m_departmentPanel);
    m_treeStack->setObjectName(QStringLiteral("stackedWidget_3"));
    m_departmentView = new QTreeView(m_treeStack);
    m_departmentView->setObjectName(QStringLiteral("departmentlist"));
    m_departmentView->setHeaderHidden(true);
    m_departmentView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_departmentView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_departmentView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_departmentView->setUniformRowHeights(true);
    m_departmentView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_departmentView->setIconSize(QSize(16, 16) * m_displayRatio);
    m_percentTip = new BelvordLoadPercentTip(m_treeStack);
    m_percentTip->setObjectName(QStringLiteral("wgtLoadPercentTip"));
    // The order gives the page numbers used with setTreePage: 0 is the tree, 1 the download tip.
    m_treeStack->addWidget(m_departmentView);
    m_treeStack->addWidget(m_percentTip);
    panel->addWidget(m_companyName);
    // The field keeps off the panel's edges by the layout, not by a sheet
    // margin: its magnifier is drawn inside the field's own rectangle.
    auto *searchRow = new QHBoxLayout;
    const int side = int(12 * m_displayRatio);
    searchRow->setContentsMargins(side, 0, side, int(10 * m_displayRatio));
    searchRow->addWidget(m_searchEdit);
    panel->addLayout(searchRow);
    panel->addWidget(m_treeStack, 1);

    // Content stack.
    m_contentStack = new QStackedWidget(this);
    m_contentStack->setObjectName(QStringLiteral("stackedWidget"));
    m_contacts = new RContactsListWidget(m_contentStack);
    m_contacts->setObjectName(QStringLiteral("wgtContactslist"));
    m_details = new RContactDetailWidget(QString::fromStdString(Zq::RApp::appDir()) +
                                             QStringLiteral("/config/zqapp.ini"),
                                         m_contentStack);
    m_details->setObjectName(QStringLiteral("wgtContactDetails"));
    m_loading = new BelvordLoading(m_contentStack);
    m_loading->setObjectName(QStringLiteral("wgtLoading"));
    m_background = new BelvordBackGround(m_contentStack);
    m_background->setObjectName(QStringLiteral("wgtbackground1"));
    // The order of these four calls sets the indexes that setContentPage and contentPage work
    // with, so it has to stay in step with the Page constants.
    m_contentStack->addWidget(m_contacts);
    m_contentStack->addWidget(m_details);
    m_contentStack->addWidget(m_loading);
    m_contentStack->addWidget(m_background);
    setContentPage(PageLoading);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_departmentPanel);
    layout->addWidget(m_contentStack, 1);

    const QString sheet = addressBookStyleSheet(m_displayRatio);
    if (!sheet.isEmpty())
        setStyleSheet(sheet);

    // The worker and its thread.
    m_threadObject->setPluginConfig(config);
    // The signal is emitted on the worker's thread. The queued connection brings the slot to the
    // GUI thread, where it may touch widgets and the flags that are kept without a lock.
    connect(m_threadObject, &BelvordThreadObject::signal_getDataFinished, this,
            &BelvordWindow::slot_getDataFinished, Qt::QueuedConnection);

    connect(this, &BelvordWindow::signal_showContactsCurDepartment, m_contacts,
            &RContactsListWidget::slot_showContactsCurDepartment);
    connect(m_contacts, &RContactsListWidget::signal_getMembersByGroupId, this,
            [this](eDepartmentLevel level, const std::string &book, const std::string &group) {
                slot_getMemberListByGroupId(int(level), book, group);
            });
    connect(m_contacts, &RContactsListWidget::signal_showSelectedContactDetailInfo, this,
            &BelvordWindow::slot_showSelectedContactDetailInfo);
    connect(m_details, &RContactDetailWidget::signal_participateinvite, this,
            &BelvordWindow::slot_participateinvite);
    connect(m_details, &RContactDetailWidget::signal_back, this,
            &BelvordWindow::slot_backClickedToContactList);
    // The pages' title strips only report: the home frame minimises or
    // closes its window (2 minimise, 4 close).
    for (RNomalTitleBar *bar : {m_contacts->titleBar(), m_details->titleBar(),
                                m_loading->titleBar(), m_background->titleBar()}) {
        connect(bar, &RNomalTitleBar::signal_min, this, [this] { Q_EMIT titleBarClicked(2); });
        connect(bar, &RNomalTitleBar::signal_close, this, [this] { Q_EMIT titleBarClicked(4); });
    }
    connect(m_percentTip, &BelvordLoadPercentTip::signal_reloadButtonClicked, this,
            &BelvordWindow::slot_addressbook_reLoad);
    // The pushes are connected here and nowhere else, so the message process has to exist when the
    // window is built.
    if (config && config->messageProcess())
        connect(config->messageProcess(), &RQtProcess::messageReceived, this,
                &BelvordWindow::slot_messageReceived);
}

// A half still inside this window is deleted with its other children. One that was moved into
// another stack has a different parent, so Qt would not delete it with the window and it is
// deleted by hand.
BelvordWindow::~BelvordWindow()
{
    // The worker's thread ends by itself once a read under way returns.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    // The home frame may have taken the halves into its own stacks.
    if (m_departmentPanel && m_departmentPanel->parent() != this)
        delete m_departmentPanel.data();
    if (m_contentStack && m_contentStack->parent() != this)
        delete m_contentStack.data();
}

// Gives -1 once the stack is gone, the value Qt uses for no current page, so comparisons with a
// page number simply fail.
int BelvordWindow::contentPage() const
{
    return m_contentStack ? m_contentStack->currentIndex() : -1;
}

int BelvordWindow::treePage() const
{
    return m_treeStack->currentIndex();
}

QString BelvordWindow::companyName() const
{
    return m_companyName->text();
}

void BelvordWindow::setContentPage(int page)
{
    if (m_contentStack)
        m_contentStack->setCurrentIndex(page);
}

void BelvordWindow::setTreePage(int page)
{
    m_treeStack->setCurrentIndex(page);
}

QWidget *BelvordWindow::secondLevelWidget()
{
    // The halves leave this window for the home frame's stacks: each carries
    // the sheet itself.
    if (m_departmentPanel)
        m_departmentPanel->setStyleSheet(addressBookStyleSheet(m_displayRatio));
    return m_departmentPanel;
}

QWidget *BelvordWindow::threeLevelWidget()
{
    if (m_contentStack) {
        const QString sheet = addressBookStyleSheet(m_displayRatio);
        for (QWidget *page : {static_cast<QWidget *>(m_contacts), static_cast<QWidget *>(m_details),
                              static_cast<QWidget *>(m_loading)})
            page->setStyleSheet(sheet);
    }
    return m_contentStack;
}

// Watches two objects: the department panel for the pointer and the search field for the user's
// wish to search. Neither event is consumed here; both go on to the base class. send() returns at
// once when there is no process, so only the configuration is tested.
bool BelvordWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_departmentPanel && m_departmentView) {
        if (event->type() == QEvent::Enter)
            m_departmentView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        else if (event->type() == QEvent::Leave)
            m_departmentView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (watched == m_searchEdit && isSearchAskedByTheUser(m_searchEdit, event) && m_pluginConfig)
        BelvordMsg::Messages::send(m_pluginConfig->messageProcess(), "addressbookplugin",
                                   RTopic::kHomepageGlobalsearch, "app", "addressbookplugin", 0, 1);
    return VarnostPluginWidget::eventFilter(watched, event);
}

// ---- lifecycle ----

void BelvordWindow::initWidget(const std::string &info)
{
    requestCompanyConfig();
    requestPersonalInfo();
    // Done on the first call only. A second round would connect the tree's slots again, and each
    // click would then be handled twice.
    if (!m_departmentModel) {
        m_departmentModel = new QStandardItemModel(m_departmentView);
        // setModel gives the view a new selection model, so the connection to currentRowChanged
        // has to follow it.
        m_departmentView->setModel(m_departmentModel);
        connect(m_departmentView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &BelvordWindow::slot_CurDepartmentChanged);
        connect(m_departmentView, &QTreeView::expanded, this,
                &BelvordWindow::slot_onExpandedChanged);
        connect(m_departmentView, &QTreeView::collapsed, this,
                &BelvordWindow::slot_onCollapsedChanged);
        // The tree's scroll bar shows only while the pointer is over the
        // department panel (eventFilter).
        m_departmentView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_departmentPanel->installEventFilter(this);
    }
    setContentPage(PageLoading);
    setTreePage(0);
    rtraceLog(2, "BelvordWindow::initWidget------------------ info size: {0}", info.size());
    slothjson::RPluginLoadedInfo_t loaded;
    // If the roster was complete before this window was ready, there may be no further push to
    // wait for, so the list is read now. An empty or undecodable info leaves the loading page up
    // until a push arrives.
    if (decode(info, loaded) && loaded.addressBookPluginsInfo.rosterDataFinished) {
        rtraceLog(2, "BelvordWindow::initWidget, but roster data is get finished, so we need to "
                     "get it.");
        requestDepartmentList();
    }
}

// Puts the state back for a new login. Clearing m_isCanceled lets the finished, percent and
// failure pushes through again, and clearing m_rosterDataReady makes the first finished push read
// the list even if it reports no change.
void BelvordWindow::updateWidget()
{
    qDebug() << "BelvordWindow::updateWidget()________________";
    setContentPage(PageLoading);
    m_rosterDataReady = false;
    m_memberRequestPending = false;
    m_rosterRequestPending = false;
    m_isCanceled = false;
    // A failure or a download shown before the logout is not this login's.
    m_bLoadError = false;
    m_bInitFinished = false;
    m_reloading = false;
    m_percentTip->setLoadFailed(false);
    setTreePage(0);
    requestCompanyConfig();
    requestPersonalInfo();
}

// Ends a login: pushes about the download are ignored from here on, waiting requests are dropped,
// and the tree, the lists and the account are emptied. Clearing m_skipNextPathSignal keeps a
// leftover mark from swallowing the next user's first department path.
void BelvordWindow::clearWidget()
{
    qDebug() << "BelvordWindow::clearWidget()_________________________________________________";
    m_isCanceled = true;
    m_firstLoad = false;
    m_memberRequestPending = false;
    m_rosterRequestPending = false;
    m_skipNextPathSignal = false;
    m_bookSelected = false;
    // Makes a run under way out of date: it was started with, say, 4, the window now holds 5, and
    // slot_getDataFinished drops an answer whose number differs.
    ++m_generation;
    // The worker may still be reading for the previous login: its copies are
    // reset when that run has ended.
    if (m_running)
        m_resetAfterRun = true;
    else
        m_threadObject->reset();
    m_companyName->clear();
    clearTree();
    m_rosterGroups.clear();
    m_memberList = slothjson::RMemberListNew_t();
    // The previous user's contacts do not wait in the list for the next one.
    m_contacts->setMemberList(m_memberList);
    Q_EMIT signal_showContactsCurDepartment({}, std::string());
    m_details->setLoginAccount(QString());
}

void BelvordWindow::updateData()
{
    rtraceLog(2, "BelvordWindow::updateData:m_bLoadError :{0}, m_bInitFinished {1}", m_bLoadError,
              m_bInitFinished);
    // While a failure or a running download is on show, the tip stays and nothing is redrawn.
    if (m_bLoadError || m_bInitFinished)
        return;
    rtraceLog(2, "BelvordWindow::updateData:start::time:{0}", now().toStdString());
    qDebug() << "BelvordWindow::updateData()______groupsize: " << m_rosterGroups.size()
             << m_rosterDataReady << m_firstLoad;
    if (m_rosterDataReady) {
        if (m_firstLoad && !m_rosterGroups.empty()) {
            m_firstLoad = false;
            mergeRosterGroups(m_rosterGroups, true);
        } else {
            m_departmentView->expandToDepth(0);
            Q_EMIT signal_showContactsCurDepartment({}, std::string());
            setContentPage(PageBackground);
        }
        // While the worker is busy no roster request is sent and the tree is not rebuilt a second
        // time.
        if (m_running)
            return;
        requestRosters();
        mergeRosterGroups(m_rosterGroups, true);
    } else {
        qDebug() << "BelvordWindow::updateData() frist update data_____";
    }
    rtraceLog(2, "BelvordWindow::updateData:end::time:{0}", now().toStdString());
}

// ---- requests ----

void BelvordWindow::startLoadingThread()
{
    // The caller writes the request into the worker before coming here. m_running is set here and
    // cleared in slot_getDataFinished, both on the GUI thread, so it needs no lock.
    if (m_running)
        return;
    m_running = true;
    // Has to be set before the job is posted, since the worker copies it at the start of its run.
    m_threadObject->setGeneration(m_generation);
    // The job holds the worker's pointer and not the window, so it does not read the window's
    // members from the other thread.
    m_thread.post([worker = m_threadObject] { worker->slot_start(); });
}

void BelvordWindow::requestDepartmentList()
{
    // The pending mark is a plain flag: several finished pushes during one run lead to a single
    // further read, which then sees the latest data.
    if (!m_running) {
        m_threadObject->setRequestType(BelvordThreadObject::DepartmentList);
        m_rosterRequestPending = false;
        startLoadingThread();
    } else {
        m_rosterRequestPending = true;
    }
}

// A group id of -1 asks for the whole book. The path is taken from m_nextPath, which the tree's
// slot sets just before the call; a request from the contacts list leaves it as it was and sets
// m_skipNextPathSignal, so that the path is not announced.
void BelvordWindow::getMemberListByGroupId(const std::string &bookId, int groupId)
{
    qDebug() << "getMemberListByGroupId_________________" << m_running << groupId;
    if (!m_running) {
        m_threadObject->setBookId(bookId);
        m_threadObject->setGroupId(groupId);
        m_threadObject->setDepartmentPath(m_nextPath);
        m_threadObject->setRequestType(BelvordThreadObject::MemberList);
        m_memberRequestPending = false;
        startLoadingThread();
    } else {
        // The latest click wins: book, group and path are kept together.
        m_memberRequestPending = true;
        m_pendingBookId = bookId;
        m_pendingGroupId = groupId;
        m_pendingPath = m_nextPath;
    }
}

void BelvordWindow::requestRosters()
{
    if (!m_pluginConfig || !m_pluginConfig->messageProcess())
        return;
    slothjson::RRosters_Request_t request;
    request.request_type = 0;
    const QString reply = BelvordMsg::Messages::send(
        m_pluginConfig->messageProcess(), "addressbookplugin", RTopic::kRrazuvodaRrosters,
        "razuvoda", "addressbookplugin", 0, 0, encode(request));
    slothjson::RMessageResponse_t response;
    decode(reply.toStdString(), response);
}

// The text returned by the send is not read. The details are shown when a message with this same
// topic arrives and updateMemberDetail handles it. Both callers check the ids with parseId and put
// up the loading page first.
void BelvordWindow::requestMemberDetail(const std::string &rosterId, const std::string &memberId)
{
    if (!m_pluginConfig)
        return;
    slothjson::RRosterMember_Request_t request;
    request.roster_id = rosterId;
    request.member_id = memberId;
    request.request_type = 1;
    BelvordMsg::Messages::send(m_pluginConfig->messageProcess(), "addressbookplugin",
                               RTopic::kRrazuvodaRrostersIdGroupsIdMembersId, "razuvoda",
                               "addressbookplugin", 0, 0, encode(request));
}

// Unlike the member request, the answer is the reply itself. If it cannot be decoded, the details
// page keeps the display settings it had.
void BelvordWindow::requestCompanyConfig()
{
    if (!m_pluginConfig)
        return;
    const QString reply = BelvordMsg::Messages::send(
        m_pluginConfig->messageProcess(), "davevo",
        RTopic::kRrazuvodaRappActionCLIENTCOMPANYCONFIGINFO, "davevo", "client", 0, 0);
    if (decode(reply.toStdString(), m_companyConfig)) {
        ContactsDisplaySettings settings;
        settings.accountDisplay = m_companyConfig.contactsSettings.account.display;
        settings.emailDisplay = m_companyConfig.contactsSettings.email.display;
        settings.dutyDisplay = m_companyConfig.contactsSettings.duty.display;
        settings.phoneDisplay = m_companyConfig.contactsSettings.phone.display;
        m_details->setContactsSettings(settings);
    }
}

void BelvordWindow::requestPersonalInfo()
{
    if (!m_pluginConfig)
        return;
    const QString reply = BelvordMsg::Messages::send(m_pluginConfig->messageProcess(), "davevo",
                                                     RTopic::kRrazuvodaRappActionPersonalinfo,
                                                     "davevo", "client", 0, 0);
    // A reply that cannot be decoded leaves the account as it was; clearWidget is what empties it.
    slothjson::RPersonalInfo_t info;
    if (decode(reply.toStdString(), info))
        m_details->setLoginAccount(QString::fromStdString(info.account));
}

// One dialog is made at first use and then reused with a new level and text. It belongs to the
// content stack, so it goes along when the stack is moved to another window.
void BelvordWindow::showTip(const QString &text, int level)
{
    if (!m_tipDialog)
        m_tipDialog = new RTipDialog(m_contentStack, 0);
    m_tipDialog->setLevel(level);
    m_tipDialog->setTipMessage(text);
    m_tipDialog->show();
}

// ---- pushes ----

void BelvordWindow::slot_messageReceived(const std::string &message)
{
    // A message is decoded twice: first the envelope, whose endpoint picks the branch, then the
    // data, by the branch that knows its type. A broken envelope or an unlisted endpoint is
    // dropped without a trace.
    slothjson::RMessage_t envelope;
    if (!decode(message, envelope))
        return;
    const std::string &endpoint = envelope.header.endpoint;
    const std::string &data = envelope.data;
    if (endpoint == RTopic::kRrazuvodaRrostersBooks) {
        if (envelope.header.to == "homepageplugin")
            return;
        slothjson::RRostersRestful_Response_t books;
        if (decode(data, books))
            updateRostersInfo(books);
    } else if (endpoint == RTopic::kRrazuvodaRrostersFinished) {
        // After clearWidget a finished push belongs to a login that has ended; reading the list
        // then would fill the tree again.
        if (!m_isCanceled)
            onRosterFinished(data);
    } else if (endpoint == RTopic::kRrazuvodaRrostersIdGroupsIdMembers) {
        slothjson::RMemberListNew_t members;
        if (decode(data, members)) {
            setContentPage(PageContacts);
            m_contacts->setMemberList(members);
        }
    } else if (endpoint == RTopic::kRrazuvodaRrostersIdGroupsIdMembersId) {
        updateMemberDetail(data);
    } else if (endpoint == RTopic::kHomepageSearchitemclicked) {
        onSearchItemClicked(data);
    } else if (endpoint == RTopic::kRrazuvodaRrostersPercent) {
        onPercent(data);
    } else if (endpoint == RTopic::kRrazuvodaRrostersLoadFailed) {
        onLoadFailed();
    } else if (endpoint == RTopic::kRrazuvodaRrostersReload) {
        // Only a reload started by the home page is followed. The one this window sends from
        // slot_addressbook_reLoad names "addressbookplugin" as its sender, so it would not start
        // the sequence a second time if it came back.
        if (envelope.header.from == "homepageplugin")
            onReloadPush();
    } else if (endpoint == RTopic::kRrazuvodaRappConfigCompanyv3) {
        requestCompanyConfig();
    }
}

void BelvordWindow::onRosterFinished(const std::string &data)
{
    // Undecodable data keeps the defaults: "changed", so the list is read.
    slothjson::RRosterFinished_t finished;
    decode(data, finished);
    rtraceLog(2, "BelvordWindow::slot_messageReceived::RROSTERS_GROUPS::start::time:{0}",
              now().toStdString());
    // The first finished push of a login reads the list in any case, later ones only when
    // something changed.
    if (!m_rosterDataReady || finished.have_changed) {
        qDebug() << "BelvordWindow:: frist update data_____";
        requestDepartmentList();
    }
    m_rosterDataReady = true;
}

void BelvordWindow::onPercent(const std::string &data)
{
    if (m_isCanceled)
        return;
    // A percent shows that the download has begun, so another reload may be asked for from now on.
    // It is cleared before the checks below so that an ignored percent does this as well.
    m_reloading = false;
    // After a failure the warning stays until a reload clears m_bLoadError, and once the roster is
    // ready a late percent must not cover the tree.
    if (m_bLoadError || m_rosterDataReady)
        return;
    slothjson::RSingleValue_int_t value;
    if (!decode(data, value))
        return;
    int percent = value.value;
    if (percent == 0 && m_percentTip->isLoadFailed())
        m_percentTip->setLoadFailed(false);
    // Marks that the download tip is in use: updateData keeps out of the way, and the next worker
    // answer puts the tree back.
    m_bInitFinished = true;
    // The first value below 100, say 57, brings up the tip, and later ones only change the number.
    // A 100 does not bring it up, and if the tip is already there it reads "(99%)".
    if (percent != 100 && treePage() != 1) {
        setTreePage(1);
        m_percentTip->setLoadFailed(false);
        setContentPage(PageBackground);
    } else if (percent == 100) {
        // The tree replaces the tip when the department list arrives.
        percent = 99;
    }
    m_percentTip->setPercent(percent);
}

void BelvordWindow::onLoadFailed()
{
    rtraceLog(2, "BelvordWindow::slot_messageReceived: RROSTERS_LOAD_FAILED m_isCanceled {0}",
              m_isCanceled);
    if (m_isCanceled)
        return;
    m_bLoadError = true;
    // Left true, it would let the next worker answer, even a plain member list, switch back to the
    // tree and hide the warning.
    m_bInitFinished = false;
    setTreePage(1);
    m_percentTip->setLoadFailed(true);
    setContentPage(PageBackground);
}

// The home page has started a reload, so the screen is prepared but nothing is sent. The error
// mark is cleared even if a reload is already running, because onPercent ignores progress while it
// is set.
void BelvordWindow::onReloadPush()
{
    m_bLoadError = false;
    if (m_reloading)
        return;
    setTreePage(1);
    m_percentTip->setLoadFailed(false);
    setContentPage(PageBackground);
    m_percentTip->setPercent(0);
    m_bInitFinished = true;
    m_reloading = true;
    // With the roster marked as not ready, onPercent shows the progress again and the next
    // finished push reads the list whether or not it reports a change.
    m_rosterDataReady = false;
}

// The reload button's path: it sends the request itself and then shows the tip from 0. Until the
// first percent arrives m_reloading turns further clicks away, so a double click sends one
// request.
void BelvordWindow::slot_addressbook_reLoad()
{
    m_bLoadError = false;
    if (m_reloading)
        return;
    if (m_pluginConfig)
        BelvordMsg::Messages::send(m_pluginConfig->messageProcess(), "homepageplugin",
                                   RTopic::kRrazuvodaRrostersReload, "app", "addressbookplugin", 0,
                                   1);
    setTreePage(1);
    m_percentTip->setLoadFailed(false);
    setContentPage(PageBackground);
    m_percentTip->setPercent(0);
    m_bInitFinished = true;
    m_reloading = true;
}

void BelvordWindow::onSearchItemClicked(const std::string &data)
{
    slothjson::RGroupUniqueId_t hit;
    if (!decode(data, hit) || hit.group != "contacts")
        return;
    // "12,34" gives roster 12 and group 34, and "12" gives roster 12 without a group. With any
    // other number of parts the whole text is taken as the roster, and since "1,2,3" is not a
    // number it is refused below.
    const QStringList parts = QString::fromStdString(hit.parentid).split(QLatin1Char(','));
    QString roster;
    QString group;
    if (parts.size() == 2) {
        roster = parts[0];
        group = parts[1];
    } else {
        roster = QString::fromStdString(hit.parentid);
    }
    // Only numeric identifiers reach the roster queries.
    if (!parseId(roster.toStdString()) || !parseId(hit.uniqueid) ||
        (!group.isEmpty() && !parseId(group.toStdString()))) {
        qDebug() << "BelvordWindow: search hit with a non-numeric id refused";
        return;
    }
    setContentPage(PageLoading);
    // Set before the request goes out: updateMemberDetail uses this mark and the group to open the
    // member under the department that was found. A refused hit returns above and leaves page and
    // marks as they were.
    m_searchLocatePending = true;
    m_searchRosterId = roster;
    // A hit without a group keeps the member's own department.
    m_searchGroupId = group;
    requestMemberDetail(roster.toStdString(), hit.uniqueid);
}

// ---- worker answers ----

void BelvordWindow::slot_getDataFinished(BelvordThreadObject::RType type, bool needUpdate,
                                         quint64 generation)
{
    // The worker is idle again: it takes one request at a time.
    m_running = false;
    qDebug() << " BelvordWindow::slot_getDataFinished______" << int(type) << needUpdate
             << m_memberRequestPending;
    if (m_resetAfterRun) {
        // The reset that clearWidget put off. It has to run before a waiting request is written
        // further down, because reset() also wipes the book, group and path of a request.
        m_resetAfterRun = false;
        m_threadObject->reset();
    }
    // A run started before a logout answers for the previous user.
    if (generation != m_generation)
        needUpdate = false;
    if (needUpdate) {
        switch (type) {
        case BelvordThreadObject::DepartmentList:
            m_firstLoad = false;
            m_rosterDataReady = true;
            // A copy is kept because updateData rebuilds the tree from it without asking the
            // worker.
            m_rosterGroups = m_threadObject->rosterGroups();
            mergeRosterGroups(m_rosterGroups, true);
            break;
        case BelvordThreadObject::MemberList:
            m_memberList = m_threadObject->memberList();
            // The mark means that the contacts list asked for this department itself, so the path
            // is not sent back to it. It serves for one answer.
            if (m_skipNextPathSignal)
                m_skipNextPathSignal = false;
            else
                Q_EMIT signal_showContactsCurDepartment(m_threadObject->departmentPath(),
                                                        m_threadObject->bookId());
            m_contacts->setMemberList(m_memberList);
            // If the details were opened while the members were being read, they stay in front;
            // the new list waits behind them for the back button.
            if (contentPage() != PageDetails)
                setContentPage(PageContacts);
            break;
        case BelvordThreadObject::SubGroupList:
            // Never asked by the window: it reads children synchronously.
            break;
        }
    }
    // The waiting member request goes first, as the user is looking at the loading page for it.
    // startLoadingThread then sets m_running, so a waiting department list stays marked and is
    // taken after that run.
    if (m_memberRequestPending) {
        qDebug() << "BelvordWindow::slot_getDataFinished else: getmerbers again---" << m_running;
        m_threadObject->setBookId(m_pendingBookId);
        m_threadObject->setGroupId(m_pendingGroupId);
        m_threadObject->setDepartmentPath(m_pendingPath);
        m_threadObject->setRequestType(BelvordThreadObject::MemberList);
        m_memberRequestPending = false;
        startLoadingThread();
    }
    if (m_rosterRequestPending && !m_running) {
        m_threadObject->setRequestType(BelvordThreadObject::DepartmentList);
        m_rosterRequestPending = false;
        startLoadingThread();
    }
    // The tree replaces the download tip whenever a department list arrives.
    if (m_bInitFinished ||
        (type == BelvordThreadObject::DepartmentList && needUpdate && !m_bLoadError)) {
        // Cleared together with the switch, otherwise updateData would go on returning early as if
        // a download were running.
        m_bInitFinished = false;
        setTreePage(0);
    }
    qDebug() << " BelvordWindow::slot_getDataFinished end _____";
}

// ---- the tree ----

QIcon BelvordWindow::treeIcon(bool department) const
{
    // An address book is a company, a group under it a department; the
    // chosen row's icon turns the selection's blue with its text.
    const RSkinIcon::Colours colours{QColor(0x63, 0x65, 0x6A), {}, {}, QColor(0x25, 0x76, 0xFF)};
    const QString name = department ? QStringLiteral("addressbook-department")
                                    : QStringLiteral("addressbook-company");
    const QSize size = QSize(16, 16) * m_displayRatio;
    QIcon icon = RSkinIcon::icon(name, size, colours);
    // The view paints the chosen row's icon in Selected mode, so the checked colour is stored for
    // that mode, once for normal screens and once for screens with two device pixels per point.
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(RSkinIcon::pixmap(name, size, colours.checked, ratio), QIcon::Selected);
    return icon;
}

// Adds a top row of kind 0, whose own id and book id are the same number. The model owns the item
// after appendRow. Before initWidget there is no model and the result is null, which
// mergeRosterGroups checks.
QStandardItem *BelvordWindow::addBookItem(int bookId, const std::string &name)
{
    if (!m_departmentModel)
        return nullptr;
    auto *item = new QStandardItem(treeIcon(false), QString::fromStdString(name));
    item->setData(bookId, kIdRole);
    item->setData(0, kKindRole);
    item->setData(bookId, kBookRole);
    m_departmentModel->appendRow(item);
    return item;
}

// Adds a row of kind 1 at the end of the parent's rows. The book id is stored on the row because a
// group id alone does not tell which book to query when the row is picked or opened.
QStandardItem *BelvordWindow::addGroupItem(QStandardItem *parent, int bookId, int groupId,
                                           const std::string &name)
{
    if (!parent)
        return nullptr;
    auto *item = new QStandardItem(treeIcon(true), QString::fromStdString(name));
    item->setData(groupId, kIdRole);
    item->setData(1, kKindRole);
    item->setData(bookId, kBookRole);
    parent->appendRow(item);
    return item;
}

// Goes depth first through start and the rows below it. Rows of kind 0 are passed over, since a
// book may have the same number as the group wanted.
QStandardItem *BelvordWindow::findItemById(QStandardItem *start, int id) const
{
    if (!start)
        return nullptr;
    if (start->data(kIdRole).toInt() == id && start->data(kKindRole).toInt() != 0)
        return start;
    for (int row = 0; row < start->rowCount(); ++row)
        if (QStandardItem *hit = findItemById(start->child(row, 0), id))
            return hit;
    return nullptr;
}

// Matches the id through the whole tree, with -1 for no limit on hits, and then picks the first of
// the right kind: book 5 and a group 5 both match, and the kind decides. An empty model has no
// first index to start from, hence the row check.
QStandardItem *BelvordWindow::findItemByIdAndKind(int id, int kind) const
{
    if (!m_departmentModel || m_departmentModel->rowCount() == 0)
        return nullptr;
    const QModelIndexList hits = m_departmentModel->match(
        m_departmentModel->index(0, 0), kIdRole, id, -1, Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &hit : hits)
        if (hit.data(kKindRole).toInt() == kind)
            return m_departmentModel->itemFromIndex(hit);
    return nullptr;
}

QStandardItem *BelvordWindow::findGroupInBook(QStandardItem *book, int id) const
{
    // Group ids are a book's own: another book may hold the same id.
    if (!book || !book->hasChildren())
        return nullptr;
    // Starting at the book's first child covers that child, its later siblings and what lies below
    // them. The book's own row and the other books stay out of the search.
    const QModelIndexList hits = m_departmentModel->match(
        book->child(0, 0)->index(), kIdRole, id, -1, Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &hit : hits)
        if (hit.data(kKindRole).toInt() == 1)
            return m_departmentModel->itemFromIndex(hit);
    return nullptr;
}

// Looks at the start row and the rows below it, not at the start row's siblings. Ids are compared
// as text because some rows store them as a number and others as a string; the number 34 and the
// string "34" both match "34".
QModelIndex BelvordWindow::findGroupIndex(const QModelIndex &start, const QString &id) const
{
    if (!m_departmentView->model() || !m_departmentModel)
        return QModelIndex();
    const QModelIndex here = m_departmentModel->index(start.row(), 0, start.parent());
    if (here.isValid() && here.data(kIdRole).toString() == id &&
        here.data(kKindRole).toString() != QLatin1String("0"))
        return here;
    for (int row = 0; here.isValid() && row < m_departmentModel->rowCount(here); ++row) {
        const QModelIndex child = m_departmentModel->index(row, 0, here);
        if (!child.isValid())
            break;
        const QModelIndex hit = findGroupIndex(child, id);
        if (hit.isValid())
            return hit;
    }
    return QModelIndex();
}

void BelvordWindow::clearTree()
{
    // Reads under way answer for rows that are gone.
    m_expansions.clear();
    if (!m_departmentModel)
        return;
    if (m_departmentModel->rowCount() > 0)
        m_departmentModel->removeRows(0, m_departmentModel->rowCount());
    m_departmentModel->clear();
}

// Makes a small tree from one member's departments, for when details arrive before any department
// list. The groups hang under one unnamed top row of kind 0. The rows carry no book id, so opening
// one of them reads no child groups.
void BelvordWindow::buildTreeFromMemberGroups(const std::vector<slothjson::RRosterGroup_t> &groups)
{
    if (m_departmentModel) {
        const std::string first = groups.empty() ? std::string() : groups.front().groupId;
        auto *root = new QStandardItem(QString());
        root->setData(0, kKindRole);
        m_departmentModel->appendRow(root);
        for (const auto &group : groups) {
            if (group.visibility != 0 && group.visibility != 1)
                continue;
            // A group with visibility 1 is taken only if it has the id of the member's first
            // group. Other values than 0 and 1 are left out above.
            if (group.visibility == 1 && group.groupId != first)
                continue;
            // A parent has to come before its children: with 3 (parent 0) and then 8 (parent 3), 8
            // lands under 3, but in the reverse order 8 finds no parent and is skipped. A parent
            // id that is not a number counts as 0, the top row.
            const int parentId = parseId(group.pid).value_or(0);
            QStandardItem *parent = parentId == 0 ? root : findItemById(root, parentId);
            if (!parent)
                continue;
            auto *item = new QStandardItem(treeIcon(true), QString::fromStdString(group.name));
            item->setData(QString::fromStdString(group.groupId), kIdRole);
            item->setData(1, kKindRole);
            parent->appendRow(item);
        }
    }
    m_departmentView->expandToDepth(0);
}

// A text narrower than the width comes back unchanged, otherwise the end is cut and dots are
// added. The callers pass 190 scaled by the display ratio, so 285 pixels at 1.5.
QString BelvordWindow::elideText(const QFont &font, const QString &text, int width) const
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// The slot is taken off while the top rows open, so that this step does not count as the user
// opening a node. It has to be put back exactly once, or each later expansion would be handled
// twice or not at all.
void BelvordWindow::expandTopLevelQuietly()
{
    disconnect(m_departmentView, &QTreeView::expanded, this,
               &BelvordWindow::slot_onExpandedChanged);
    m_departmentView->expandToDepth(0);
    connect(m_departmentView, &QTreeView::expanded, this, &BelvordWindow::slot_onExpandedChanged);
}

// Announces a path with a single entry, used for the first book. An empty tree announces nothing.
void BelvordWindow::showDepartmentPath(const std::string &name, const std::string &id)
{
    if (m_departmentModel && m_departmentModel->rowCount() > 0 &&
        m_departmentModel->columnCount() > 0)
        Q_EMIT signal_showContactsCurDepartment({{name, id}}, id);
}

// Fits rows into the tree by finding a row first and adding it only if it is missing, so a group
// named by several records appears once. A full list comes with clear set and rebuilds the tree;
// the child groups of one node come without it and join what is there. An empty list returns
// before the clearing and so leaves the old tree standing.
void BelvordWindow::mergeRosterGroups(const std::vector<slothjson::RRosterGroups_t> &list,
                                      bool clear)
{
    if (list.empty())
        return;
    if (clear)
        clearTree();
    m_companyName->setText(elideText(m_companyName->font(),
                                     QString::fromStdString(list.front().rosterInfo.name),
                                     int(190 * m_displayRatio)));
    for (const auto &entry : list) {
        const int bookId = entry.rosterInfo.id;
        QStandardItem *book = findItemByIdAndKind(bookId, 0);
        if (!book)
            book = addBookItem(bookId, entry.rosterInfo.name);
        if (!book)
            continue;
        book->setEnabled(true);
        // A record names a group and perhaps one child of it. Group 3 with parent 0 and child 8
        // puts 3 under the book and 8 under 3; a later record for group 8 with child 9 finds 8 in
        // place and adds 9 below it.
        for (const auto &record : entry.subGroups) {
            QStandardItem *parent = record.curGroup.parentId > 0
                                        ? findGroupInBook(book, record.curGroup.parentId)
                                        : book;
            // The parent is neither in the tree nor added by an earlier record, so there is no
            // place for the group and the record is skipped.
            if (!parent)
                continue;
            parent->setEnabled(true);
            QStandardItem *current = findGroupInBook(book, record.curGroup.id);
            if (!current)
                current = addGroupItem(parent, bookId, record.curGroup.id, record.curGroup.name);
            current->setEnabled(true);
            // An id of -1 means that the record has no child group.
            if (record.subGroup.id != -1) {
                QStandardItem *child = findGroupInBook(book, record.subGroup.id);
                if (!child)
                    child = addGroupItem(current, bookId, record.subGroup.id, record.subGroup.name);
                child->setEnabled(true);
            }
        }
    }
    // Before the roster is ready the first book is opened and announced under the loading page.
    // Afterwards only a loading page gives way to the background, so contacts or details on show
    // are not disturbed by a merge.
    if (!m_rosterDataReady) {
        expandTopLevelQuietly();
        showDepartmentPath(list.front().rosterInfo.name,
                           std::to_string(list.front().rosterInfo.id));
        setContentPage(PageLoading);
    } else if (contentPage() == PageLoading) {
        setContentPage(PageBackground);
    }
}

// Shows just the books, without groups; those come with the department list. Each book is added
// without a lookup, because the tree has been emptied and ends up with one row per entry.
void BelvordWindow::updateRostersInfo(const slothjson::RRostersRestful_Response_t &books)
{
    if (!books.addrbooks.empty()) {
        setContentPage(PageBackground);
        m_background->setTips(false, QString());
    }
    if (!m_departmentModel)
        return;
    // Comes before the check for an empty list, so an answer without books also empties the tree.
    clearTree();
    if (books.addrbooks.empty())
        return;
    rtraceLog(2, "BelvordWindow::updateRostersInfo:start::rostergroups.size:{0}",
              books.addrbooks.size());
    m_companyName->setText(elideText(m_companyName->font(),
                                     QString::fromStdString(books.addrbooks.front().name),
                                     int(190 * m_displayRatio)));
    for (const auto &book : books.addrbooks)
        addBookItem(book.id, book.name);
    expandTopLevelQuietly();
    showDepartmentPath(books.addrbooks.front().name, std::to_string(books.addrbooks.front().id));
    setContentPage(PageContacts);
}

void BelvordWindow::slot_CurDepartmentChanged(const QModelIndex &current, const QModelIndex &)
{
    if (!m_departmentModel)
        return;
    QStandardItem *item = m_departmentModel->itemFromIndex(
        m_departmentModel->index(current.row(), 0, current.parent()));
    // An invalid current index, such as the one left when the tree is emptied, has row -1 and
    // gives no item, so clearing the tree does not start a query.
    if (!item)
        return;
    int groupId = -1;
    const std::string bookId = item->data(kBookRole).toString().toStdString();
    DepartmentPath path;
    // A row with a parent is a group and is asked for by its own id. A top row is a book: the
    // group stays -1, which asks for the whole book. m_bookSelected later keeps updateMemberDetail
    // from moving the selection into a department.
    if (item->parent()) {
        groupId = item->data(kIdRole).toInt();
        path.emplace_back(item->text().toStdString(), std::to_string(groupId));
        m_bookSelected = false;
    } else {
        path.emplace_back(item->text().toStdString(), bookId);
        m_bookSelected = true;
    }
    // The path runs from the chosen row upwards: for East (8) in Sales (3) in book 1 it is East,
    // Sales, book. At most four ancestors are added, so it has five entries at the most.
    QStandardItem *ancestor = item->parent();
    for (int i = 0; i < 4 && ancestor; ++i, ancestor = ancestor->parent())
        path.emplace_back(ancestor->text().toStdString(),
                          ancestor->data(kIdRole).toString().toStdString());
    setContentPage(PageLoading);
    // Set before the call, which reads the path from here, either for the run it starts or for the
    // request it puts aside.
    m_nextPath = path;
    getMemberListByGroupId(bookId, groupId);
}

void BelvordWindow::slot_onExpandedChanged(const QModelIndex &index)
{
    if (!m_departmentModel)
        return;
    QStandardItem *item =
        m_departmentModel->itemFromIndex(m_departmentModel->index(index.row(), 0, index.parent()));
    // A book's row has no parent and is left out: its first groups came with the department list.
    // Opening any group below it reads the child groups again.
    if (item && item->parent())
        getSubGroupsByGroupId_V2(item);
}

void BelvordWindow::slot_onCollapsedChanged(const QModelIndex &index)
{
    if (m_departmentModel) {
        QStandardItem *item = m_departmentModel->itemFromIndex(index.sibling(index.row(), 0));
        // Closing a group while its children are being read drops the token, so the late answer is
        // ignored, and takes the "Loading..." row away. Opening it again starts a new read.
        if (item && item->data(kKindRole).toInt() == 1) {
            // The read under way answers for a node no longer open.
            for (auto it = m_expansions.begin(); it != m_expansions.end();)
                it = it->second.parent() == item->index() ? m_expansions.erase(it) : std::next(it);
            endLoading(item);
        }
    }
    m_departmentView->collapse(index.sibling(index.row(), 0));
}

// Reads the children of a group in the background. The loading row is set on the GUI thread, the
// query runs on the worker's thread, and onSubGroupsRead finishes the work back on the GUI thread.
// m_running is not involved, so opening nodes does not hold up the marks for list requests.
void BelvordWindow::getSubGroupsByGroupId_V2(QStandardItem *group)
{
    if (!group || group->data(kKindRole).toInt() != 1)
        return;
    const std::string bookId = group->data(kBookRole).toString().toStdString();
    const int groupId = group->data(kIdRole).toInt();
    if (groupId < 0 || bookId.empty())
        return;
    Zq::RAppBusiness::RRtcAddressBookInterface *book =
        m_pluginConfig ? m_pluginConfig->addressBookInterface() : nullptr;
    if (!book)
        return;
    // The read of a large book's child groups takes longer than a frame: it
    // runs on the worker, and the node says it is loading until the answer
    // fills it in. The answer finds the node by its loading row.
    QStandardItem *loading = nullptr;
    // A node opened again before its answer came may still have its loading row; that one is
    // reused so the node does not show two.
    for (int row = 0; row < group->rowCount() && !loading; ++row)
        if (group->child(row) && group->child(row)->data(kKindRole).toInt() == kLoadingKind)
            loading = group->child(row);
    if (!loading) {
        group->setData(true, kLoadingRole);
        loading = new QStandardItem(tr("Loading..."));
        loading->setData(kLoadingKind, kKindRole);
        loading->setEnabled(false);
        loading->setSelectable(false);
        group->appendRow(loading);
    }
    // A persistent index follows the row when others are added or removed around it and becomes
    // invalid when the row itself goes, which is how a late answer learns that its node is gone.
    const QPersistentModelIndex loadingRow(loading->index());
    // Only the node's latest read is taken.
    for (auto it = m_expansions.begin(); it != m_expansions.end();)
        it = it->second == loadingRow ? m_expansions.erase(it) : std::next(it);
    // Each read gets a new number, so an answer can be told from that of an earlier read for the
    // same node, whose entry was erased just above.
    const quint64 token = ++m_expansionToken;
    m_expansions.emplace(token, loadingRow);
    // The window may be destroyed while the read runs. The guarded pointer is carried through the
    // worker's thread but tested and used only in the part that runs on the GUI thread.
    QPointer<BelvordWindow> self(this);
    m_thread.post([self, book, bookId, groupId, token] {
        QElapsedTimer clock;
        clock.start();
        // Handed to the GUI thread through Qt's event queue, whose lock the
        // thread checker does not see: the answer is published by a release
        // that the GUI thread's acquire pairs with before it reads the rows
        // (or drops them).
        struct Answer
        {
            std::vector<slothjson::RRosterGroups_t> groups;
            std::atomic<bool> published{false};
        };
        auto answer = std::make_shared<Answer>();
        // The parameters were copied into the job from the row, so the tree may change freely
        // meanwhile and the worker's thread does not touch the items.
        answer->groups = book->selectSubGroupsByParentId(bookId, groupId, 0, 0, true, false);
        qDebug() << "getSubGroupsByGroupId_V2: get subgroup data end,  use" << clock.elapsed()
                 << "ms";
        answer->published.store(true, std::memory_order_release);
        // The application object is the receiver, as it does not depend on the window's lifetime;
        // whether the window still exists is checked inside, on the GUI thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, token, answer] {
                if (answer->published.load(std::memory_order_acquire) && self)
                    self->onSubGroupsRead(token, answer->groups);
            },
            Qt::QueuedConnection);
    });
}

// A token that is no longer listed means that the node was closed, read again or cleared away
// since, and the answer is dropped.
void BelvordWindow::onSubGroupsRead(quint64 token,
                                    const std::vector<slothjson::RRosterGroups_t> &groups)
{
    const auto mark = m_expansions.find(token);
    if (mark == m_expansions.end())
        return;
    const QPersistentModelIndex loadingRow = mark->second;
    // Erased before the checks below, so no way out of this method leaves a used token behind.
    m_expansions.erase(mark);
    QStandardItem *group =
        loadingRow.isValid() ? m_departmentModel->itemFromIndex(loadingRow.parent()) : nullptr;
    if (!group)
        return;
    // Comes after the parent has been taken from the loading row: it removes that row, and the
    // index is invalid from then on.
    endLoading(group);
    // With an empty answer only the loading row disappears; child rows the node already had are
    // kept.
    if (groups.empty())
        return;
    // The fresh answer replaces the node's rows.
    if (group->rowCount() > 0)
        group->removeRows(0, group->rowCount());
    // Merged without clearing, so the rest of the tree stays. The group is found again by its book
    // and id, not through the pointer held here.
    mergeRosterGroups(groups, false);
    qDebug() << "getSubGroupsByGroupId_V2: get subgroup, rosterGroups_t size: " << groups.size();
}

// Removes the loading row and its mark. Without the mark there is nothing to do, so it may be
// called for any group that is being closed.
void BelvordWindow::endLoading(QStandardItem *group)
{
    if (!group->data(kLoadingRole).toBool())
        return;
    group->setData(false, kLoadingRole);
    // Runs from the last row to the first: removing row 2 moves row 3 into its place, and a
    // forward loop would step over it.
    for (int row = group->rowCount() - 1; row >= 0; --row)
        if (group->child(row) && group->child(row)->data(kKindRole).toInt() == kLoadingKind)
            group->removeRow(row);
}

// ---- the contacts and the details ----

void BelvordWindow::slot_getMemberListByGroupId(int, const std::string &strbookId,
                                                const std::string &strGroupId)
{
    if (!m_departmentModel || m_departmentModel->rowCount() == 0)
        return;
    // Only numeric identifiers reach the roster queries.
    if (!parseId(strbookId) || (!strGroupId.empty() && !parseId(strGroupId))) {
        qDebug() << "BelvordWindow::slot_getMemberListByGroupId: non-numeric id refused";
        return;
    }
    // An empty group id means the whole book, passed on as -1. The dereference relies on the check
    // above, which has refused a text that is not a number.
    const int groupId = strGroupId.empty() ? -1 : *parseId(strGroupId);
    m_bookSelected = groupId == -1;
    // Used up by slot_getDataFinished when the members arrive. It is set after the refusals above,
    // so a rejected request does not silence the path of the next one.
    m_skipNextPathSignal = true;
    // Select the row without the tree's own member request: one pick, one
    // query.
    const QModelIndex index = groupId == -1 ? QModelIndex()
                                            : findGroupIndex(m_departmentModel->index(0, 0),
                                                             QString::fromStdString(strGroupId));
    if (index.isValid() && m_departmentView->selectionModel()) {
        // Without the blocker the new current row would reach slot_CurDepartmentChanged, which
        // starts a member request of its own.
        const QSignalBlocker block(m_departmentView->selectionModel());
        m_departmentView->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
        // The blocked signals are also the ones that tell the view to redraw the selection, so the
        // repaint is asked for by hand.
        m_departmentView->viewport()->update();
    }
    setContentPage(PageLoading);
    getMemberListByGroupId(strbookId, groupId);
}

void BelvordWindow::slot_showSelectedContactDetailInfo(const ContactItemData &contactdata)
{
    // Both ids go into the roster query and have to be whole numbers. On a refusal the current
    // page stays as it is.
    if (!parseId(contactdata.strRosterId.toStdString()) ||
        !parseId(contactdata.strMemberId.toStdString()))
        return;
    setContentPage(PageLoading);
    // Draws the loading page at once, where a plain update would wait for the event loop, since
    // the request goes out in this same call.
    repaint();
    // Remembers the department in which the contact was clicked. A member of several departments
    // is then shown under this one and not under the first that the answer lists.
    m_selectedGroupId = contactdata.strGroupId;
    requestMemberDetail(contactdata.strRosterId.toStdString(),
                        contactdata.strMemberId.toStdString());
}

void BelvordWindow::slot_backClickedToContactList()
{
    setContentPage(m_rosterDataReady ? PageContacts : PageLoading);
}

// Ends the wait begun by a contact click or a search hit. Code 200 with groups opens the details;
// 200 without groups, or another code, goes back to the contacts with a tip. Data that cannot be
// decoded changes no page.
void BelvordWindow::updateMemberDetail(const std::string &data)
{
    slothjson::RRosterGroupMember_Response_t answer;
    if (decode(data, answer)) {
        // A code that is not a number becomes 0 and so counts as a failure.
        const int code = parseId(answer.result.code).value_or(0);
        if (code == 200) {
            if (!answer.member.groups.empty() && m_departmentModel) {
                if (m_departmentModel->rowCount() == 0)
                    buildTreeFromMemberGroups(answer.member.groups);
                if (m_departmentModel->rowCount() > 0) {
                    // A reference into the answer, so the changes to the group id and name below
                    // reach the details page, which is given the same answer.
                    auto &first = answer.member.groups.front();
                    bool changed = false;
                    // A search hit goes before a remembered click, and either mark is used up by
                    // this answer. If the answer starts with group 3 and the hit named 8, the id
                    // becomes 8; a hit without a group leaves the answer's own department.
                    if (m_searchLocatePending) {
                        if (!m_searchGroupId.isEmpty() &&
                            first.groupId != m_searchGroupId.toStdString()) {
                            first.groupId = m_searchGroupId.toStdString();
                            changed = true;
                        }
                        m_searchLocatePending = false;
                    } else if (!m_selectedGroupId.isEmpty()) {
                        if (first.groupId != m_selectedGroupId.toStdString()) {
                            first.groupId = m_selectedGroupId.toStdString();
                            changed = true;
                        }
                        m_selectedGroupId.clear();
                    }
                    const QModelIndex index = findGroupIndex(m_departmentModel->index(0, 0),
                                                             QString::fromStdString(first.groupId));
                    // When the user is looking at a whole book, the selection stays on the book
                    // and does not jump to the member's department.
                    if (!m_bookSelected && index.isValid() && m_departmentView->selectionModel()) {
                        // The tree only follows the details here. An unblocked change would ask
                        // for the department's members and put the loading page up.
                        const QSignalBlocker block(m_departmentView->selectionModel());
                        m_departmentView->selectionModel()->setCurrentIndex(
                            index,
                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
                    }
                    // The answer's name belongs to the group it first listed, so after a change of
                    // id the name is taken from the tree row. If the tree has no such row, the old
                    // name stays.
                    if (changed && index.isValid())
                        first.name = index.data(Qt::DisplayRole).toString().toStdString();
                    setContentPage(PageDetails);
                    m_details->setContactDetailInfo(answer);
                }
            } else {
                setContentPage(PageContacts);
                showTip(tr("Get Member detial failed"), 2);
            }
        } else {
            setContentPage(PageContacts);
            showTip(answer.result.des.empty() ? tr("Get Member detial failed")
                                              : QString::fromStdString(answer.result.des),
                    2);
        }
    }
    // Display settings are read again after each detail answer, failed ones too, so the details
    // page follows a changed configuration.
    requestCompanyConfig();
}

void BelvordWindow::slot_participateinvite(const QString &memberId, const QString &name)
{
    qDebug() << "BelvordWindow::slot_participateinvite";
    const auto id = parseId(memberId.toStdString());
    // Stricter than the roster checks: "0" and "-5" are valid numbers for parseId but are refused
    // here, since the invitation needs a positive member id.
    if (!id || *id <= 0) {
        qDebug() << "BelvordWindow::slot_participateinvite: no numeric member id, nothing sent";
        return;
    }
    // The participant is filled in completely before it is encoded as the message's data; the
    // "app" side is asked to open the meeting page with it.
    m_inviteParticipant.id = *id;
    m_inviteParticipant.nickName = name.toStdString();
    if (m_pluginConfig)
        BelvordMsg::Messages::send(m_pluginConfig->messageProcess(), "addressbookplugin",
                                   RTopic::kShowScheduleMeetingpage, "app", "addressbookplugin", 0,
                                   1, encode(m_inviteParticipant));
}
