/*
 * Runs the meeting list page: a stack of heads (tabs, or a meeting's action bar) above a stack of
 * views (empty, two lists, detail, editor, wait). A change of view drives both the head and the
 * loading animation through currentChanged. Requests leave as signals for the host, and answers
 * come in through setMeetList(), showMeetDetail() and showShareAddress(). The last list answer and
 * the last detail are kept: a language change shows both again, and share, edit, delete and the
 * detail's join read the kept detail. Joins from the lists and the detail first pass the flag set
 * by setJoinAllowed().
 */
#include "plugins/meetingpage/pages/MeetListWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RMeetListItem_t.h"
#include "messages/RRestfulRequestHead_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RStringIpVerify.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"
#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListHead.h"
#include "plugins/meetingpage/meetlist/MeetListHistoryPage.h"
#include "plugins/meetingpage/meetlist/MeetListMineWidget.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "plugins/meetingpage/meetlist/MeetingPageHead.h"
#include "plugins/meetingpage/meetlist/NoMeetListHistoyPage.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/pages/StartMeetingPage.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace Pelmark {

// Each struct is dumped to text and parsed again so that it nests in the request as an object, not
// as a quoted string. If either dump fails the result is an empty string, so a caller has to test
// for that before sending.
std::string MeetListWidget::operatorRequest(const QString &appId, const QString &confId)
{
    // The read and delete request is a head and one meeting; only the
    // meeting's number is filled.
    slothjson::RRestfulRequestHead_t head;
    head.appId = appId.toStdString();
    slothjson::RMeetListItem_t item;
    item.meetoption.confId = confId.toStdString();
    std::string headText;
    std::string itemText;
    if (!slothjson::dump_to_string(head, headText) || !slothjson::dump_to_string(item, itemText))
        return std::string();
    QJsonObject request;
    request.insert(QStringLiteral("head"),
                   QJsonDocument::fromJson(QByteArray::fromStdString(headText)).object());
    request.insert(QStringLiteral("data"),
                   QJsonDocument::fromJson(QByteArray::fromStdString(itemText)).object());
    // QJsonObject keeps its keys sorted, so "data" is written before "head" whatever the order of
    // the inserts above.
    return QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString();
}

// Same envelope as operatorRequest(), but "data" carries the whole detail. Whatever the caller
// leaves in it goes out too, so it has to be filled completely, not just with the changed fields.
// An empty string again means that a dump failed.
std::string MeetListWidget::modifyRequest(const QString &appId,
                                          const slothjson::PelmarkListDetial_t &detail)
{
    slothjson::RRestfulRequestHead_t head;
    head.appId = appId.toStdString();
    std::string headText;
    std::string detailText;
    if (!slothjson::dump_to_string(head, headText) ||
        !slothjson::dump_to_string(detail, detailText))
        return std::string();
    QJsonObject request;
    request.insert(QStringLiteral("head"),
                   QJsonDocument::fromJson(QByteArray::fromStdString(headText)).object());
    request.insert(QStringLiteral("data"),
                   QJsonDocument::fromJson(QByteArray::fromStdString(detailText)).object());
    return QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString();
}

MeetListWidget::MeetListWidget(QWidget *parent)
    : QWidget(parent)
{
    m_ratio = Lomadex::displayRadio();
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The head: the tabs over the lists, the action bar over a meeting.
    m_heads = new QStackedWidget(this);
    m_heads->setObjectName(QStringLiteral("headstackedWidget"));
    m_listHead = new MeetListHead(m_heads);
    m_pageHead = new MeetingPageHead(m_heads);
    m_heads->addWidget(m_listHead);
    m_heads->addWidget(m_pageHead);
    // Maximum keeps the heads from growing past their size hint; the views, added with stretch 1,
    // take the rest of the height.
    m_heads->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_heads);
    m_views = new QStackedWidget(this);
    m_views->setObjectName(QStringLiteral("meetliststackedWidget"));
    layout->addWidget(m_views, 1);

    m_empty = new NoMeetListHistoyPage(m_views);
    m_empty->setObjectName(QStringLiteral("meetListPage1"));
    // Rows are painted, not widgets: one hidden template per list paints
    // every row, and the all-meetings list repaints each second for its
    // countdowns.
    m_allPage = new MeetListHistoryPage(m_views);
    m_minePage = new MeetListMineWidget(m_views);
    m_detailPage = new MeetDetialPage(m_views);
    m_detailPage->setObjectName(QStringLiteral("meetListDetialPage"));
    m_detailPage->setStyleSheet(QString());
    m_editForm = new ScheduleMeeting(m_views);
    m_editForm->setObjectName(QStringLiteral("editMeetListWidget"));
    // Under the page's own head bar: one title bar, not two.
    m_editForm->setHeaderVisible(false);
    auto *waitPage = new QWidget(m_views);
    waitPage->setObjectName(QStringLiteral("waitpage"));
    auto *waitColumn = new QVBoxLayout(waitPage);
    waitColumn->addStretch(1);
    m_loadingLabel = new QLabel(waitPage);
    m_loadingLabel->setObjectName(QStringLiteral("loadinglabel"));
    m_loadingLabel->setAlignment(Qt::AlignHCenter);
    m_waitText = new QLabel(waitPage);
    m_waitText->setObjectName(QStringLiteral("loadtitlelabel"));
    m_waitText->setAlignment(Qt::AlignHCenter);
    waitColumn->addWidget(m_loadingLabel);
    waitColumn->addWidget(m_waitText);
    waitColumn->addStretch(1);
    // A branded build may name its own animation, relative to the program
    // folder; one that names no file gives the page's own.
    QString custom;
    if (RAppCustomConfig *config = RAppCustomConfig::getInstance())
        custom = QString::fromStdString(config->getLoadingAnimation());
    // With a program folder of "/opt/app" and a custom name of "skin/wait.gif" this gives
    // "/opt/app/skin/wait.gif". With no custom name it would be the folder itself, which is why
    // the name is tested for being empty before the path is used.
    const QString customPath =
        QString::fromStdString(Zq::RApp::appDir()) + QLatin1Char('/') + custom;
    m_loadingMovie = new QMovie(!custom.isEmpty() && QFileInfo(customPath).isFile()
                                    ? customPath
                                    : QStringLiteral(":/images/loading.gif"),
                                QByteArray());
    m_loadingLabel->setMovie(m_loadingMovie);
    // The order here fixes the view indexes, 0 for the empty page up to 5 for the wait page. The
    // code reaches the pages through EmptyView, FirstTab, SecondTab, DetailView, EditView and
    // WaitView, so this list and those constants have to change together.
    for (QWidget *w : std::initializer_list<QWidget *>{m_empty, m_allPage, m_minePage, m_detailPage,
                                                       m_editForm, waitPage})
        m_views->addWidget(w);
    m_views->setCurrentIndex(WaitView);
    connect(m_views, &QStackedWidget::currentChanged, this, &MeetListWidget::updateLoadingMovie);
    connect(m_views, &QStackedWidget::currentChanged, this, &MeetListWidget::updateHead);

    connect(m_pageHead, &MeetingPageHead::signal_pageButton, this,
            &MeetListWidget::slot_HeadButton);
    connect(m_allPage, &MeetListHistoryPage::signal_More, this,
            [this](const QString &confId, int, bool) { openMore(confId); });
    // The lists send two kinds of join. This one carries a number only, so the host is asked first
    // whether a password is needed; signal_joinMeetOwner brings the password along and goes
    // straight to joinNumber().
    connect(m_allPage, &MeetListHistoryPage::signal_joinMeet, this,
            &MeetListWidget::askPasswordAndJoin);
    connect(m_allPage, &MeetListHistoryPage::signal_joinMeetOwner, this,
            &MeetListWidget::joinNumber);
    connect(m_minePage, &MeetListMineWidget::signal_More, this,
            [this](const QString &confId, int, bool) { openMore(confId); });
    connect(m_minePage, &MeetListMineWidget::signal_joinMeet, this,
            &MeetListWidget::askPasswordAndJoin);
    connect(m_minePage, &MeetListMineWidget::signal_joinMeetOwner, this,
            &MeetListWidget::joinNumber);
    connect(m_listHead, &MeetListHead::signal_titleBarButtonClicked, this,
            &MeetListWidget::signal_titleBarButtonClicked);
    connect(m_pageHead, &MeetingPageHead::signal_titleBarButtonClicked, this,
            &MeetListWidget::signal_titleBarButtonClicked);
    connect(m_listHead, &MeetListHead::signal_templeButtonClicked, this,
            &MeetListWidget::slot_showMyHistoryPage);
    // The detail's own join goes the same way: refused while in a meeting.
    connect(m_detailPage, &MeetDetialPage::signal_joinMeetingOwner, this,
            [this] { join(m_detail.meetlist); });
    connect(m_editForm, &ScheduleMeeting::signal_schedulemeetingcommit, this,
            &MeetListWidget::signal_MeetListDetial);
    // The form is reset and left before the host is told. A host that calls closeEdit() or
    // setMeetList() while handling the signal therefore finds the detail current, not the editor.
    connect(m_editForm, &ScheduleMeeting::signal_determine, this, [this] {
        m_editForm->resetForm();
        m_views->setCurrentIndex(DetailView);
        Q_EMIT signal_EditMeetconf();
    });
    // Cancel is only passed on and changes no view here; the editor stays until something else
    // leaves it, such as closeEdit() or returnFromEdit().
    connect(m_editForm, &ScheduleMeeting::signal_cancle, this,
            &MeetListWidget::signal_EditMeetCancel);
    connect(m_editForm, &ScheduleMeeting::signal_titleBarButtonClicked, this,
            &MeetListWidget::signal_titleBarButtonClicked);
    // This runs setMeetList() on the still empty m_lists, which ends on the empty view, and
    // choosing tab 0 next can bring up the first list. That is why the wait view is set once more
    // afterwards. updateHead() is then called directly, because currentChanged stays silent when
    // the index does not change.
    translatorUI();
    m_listHead->slot_Button(0);
    m_views->setCurrentIndex(WaitView);
    updateHead();
}

void MeetListWidget::updateHead()
{
    // The action bar heads a meeting and its editor; the tabs head the rest.
    const int view = m_views->currentIndex();
    if (view == DetailView) {
        // Set on each entry to the detail, since the editor's branch below changes the buttons of
        // the same bar.
        m_pageHead->setOwnerButtonsVisible(m_detailOwner);
        m_heads->setCurrentIndex(1);
    } else if (view == EditView) {
        m_pageHead->setActionButtonsVisible(false);
        m_heads->setCurrentIndex(1);
    } else {
        m_heads->setCurrentIndex(0);
    }
}

// Flag 0 brings up the first list and 1 the second; other values leave the view alone. The slot
// does not look at the current view, so it would also replace a detail or an editor. setMeetList()
// silences the tab head for that reason when one of those has to stay.
void MeetListWidget::slot_showMyHistoryPage(int flag)
{
    if (flag == 1)
        m_views->setCurrentIndex(SecondTab);
    else if (flag == 0)
        m_views->setCurrentIndex(FirstTab);
}

// Share, edit and delete work on m_detail, the meeting last given to showMeetDetail(), and not on
// a list row. Return depends on the view: from the editor it goes through the question about
// unsaved input, from elsewhere it goes back to the chosen tab.
void MeetListWidget::slot_HeadButton(int id)
{
    qDebug() << "MeetListWidget::slot_HeadButton : receive head button clicked";
    switch (id) {
    case MeetingPageHead::Return:
        if (m_views->currentIndex() == EditView)
            returnFromEdit();
        else
            m_listHead->reselectTab();
        break;
    case MeetingPageHead::Share:
        Q_EMIT signal_ShareAddress(QString::fromStdString(m_detail.meetlist.meetoption.thirdConfId),
                                   QString::fromStdString(m_detail.meetlist.meetoption.confPwd));
        break;
    case MeetingPageHead::Edit:
        m_detailPage->hideDetailWindow();
        // The form is filled from the kept detail before the editor comes up, so the view change
        // never shows the input of an earlier edit.
        m_editForm->loadMeetingDetial(m_detail, false);
        m_editForm->setStartTimeCheck(true);
        m_views->setCurrentIndex(EditView);
        break;
    case MeetingPageHead::Delete:
        m_detailPage->hideDetailWindow();
        askDelete();
        break;
    default:
        break;
    }
}

void MeetListWidget::askPasswordAndJoin(const QString &number)
{
    if (!m_joinEnabled) {
        showInMeetingTip();
        return;
    }
    Q_EMIT signal_getMeetingHasPwd(number);
}

void MeetListWidget::translatorUI()
{
    m_empty->retranslate();
    m_minePage->emptyPage()->retranslate();
    m_waitText->setText(tr("loading,Please later..."));
    m_pageHead->retranslate();
    m_editForm->changeLanguage();
    m_detailPage->retranslate();
    m_detailPage->updateDetail(m_detail);
    // The delegates drop what they cached under the former language before setMeetList() fills the
    // lists again. Passing m_lists to it means assigning the member to itself there, which leaves
    // it unchanged.
    m_allPage->listDelegate()->clearCache();
    m_minePage->listDelegate()->clearCache();
    setMeetList(m_lists);
}

void MeetListWidget::hideDetailPopup()
{
    m_detailPage->hideDetailWindow();
}

// Leaves the editor without asking, dropping its input; returnFromEdit() is the way that asks. In
// another view it does nothing, so a list on show is not replaced by the detail.
void MeetListWidget::closeEdit()
{
    if (m_views->currentIndex() != EditView)
        return;
    m_editForm->resetForm();
    m_views->setCurrentIndex(DetailView);
}

// The dialogs and the tip are made on first use, hence the null tests. The bar's buttons are
// enabled here as well because askDelete() disables them while its prompt is up.
void MeetListWidget::hidePopups()
{
    if (m_deleteDialog)
        m_deleteDialog->hide();
    m_pageHead->setButtonsEnabled(true);
    m_editForm->hideLeaveConfirm();
    if (m_backDialog)
        m_backDialog->hide();
    if (m_tip)
        m_tip->hide();
}

// An unchanged form is left at once. With changes the editor stays, and only the prompt's
// confirmation resets the form and goes back to the detail.
void MeetListWidget::returnFromEdit()
{
    if (m_views->currentIndex() != EditView)
        return;
    if (!m_editForm->isMeetingChanged()) {
        m_editForm->resetForm();
        m_views->setCurrentIndex(DetailView);
        return;
    }
    if (!m_backDialog) {
        m_backDialog = new DeleteMeetWidget(this);
        m_backDialog->setAttribute(Qt::WA_ShowModal);
        connect(m_backDialog, &DeleteMeetWidget::signal_determine, this, [this] {
            // The edits are dropped: nothing goes to the service.
            m_editForm->resetForm();
            // The view may have changed while the prompt was up, for instance through closeEdit();
            // only an editor still on show is swapped for the detail.
            if (m_views->currentIndex() == EditView)
                m_views->setCurrentIndex(DetailView);
        });
    }
    // The prompt is kept and reused, so its texts are set on each call to follow a language change
    // in between.
    m_backDialog->setTitleText(tr("meetlist EditLeave"));
    m_backDialog->setMessageText(
        tr("The meeting information has not been saved. Do you confirm leaving?"));
    m_backDialog->showOverOwner();
}

void MeetListWidget::setAsrDictionary(const slothjson::RDictionaryGetResponse_t &dictionary)
{
    m_editForm->setDictionaryGet(dictionary);
}

void MeetListWidget::setNoticeDictionary(const slothjson::RDictionaryInfo_t &info)
{
    m_detailPage->setDictionaryInfo(info);
    m_editForm->setDictionaryInfo(info);
}

void MeetListWidget::setSpeechRecognitionOption(int enabled, const QString &language)
{
    m_detailPage->setAsrSetting(enabled, language);
}

int MeetListWidget::currentView() const
{
    return m_views->currentIndex();
}

// Child widgets are deleted by the base class destructor, after this body. The label is still
// alive here, so it lets go of the movie before the movie is deleted.
MeetListWidget::~MeetListWidget()
{
    // The movie has no parent: the label only shows it.
    m_loadingLabel->setMovie(nullptr);
    m_loadingMovie->stop();
    delete m_loadingMovie;
}

bool MeetListWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Watches the delete prompt, on which askDelete() installs this filter. The event is only
    // observed: the base class returns false, so the dialog still handles its own hiding.
    if (watched == m_deleteDialog && event->type() == QEvent::Hide)
        m_pageHead->setButtonsEnabled(true);
    return QWidget::eventFilter(watched, event);
}

void MeetListWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateLoadingMovie();
    // Every show event asks for the list again, so the page does not rely on the answer kept from
    // its last showing.
    Q_EMIT signal_getMeetList(QStringLiteral("1"));
}

void MeetListWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateLoadingMovie();
}

void MeetListWidget::updateLoadingMovie()
{
    // The movie runs only while the page is visible and the wait view is current, so a hidden
    // animation costs no repaints. Showing, hiding and each change of view call this, and the
    // state tests keep repeated calls from restarting a running movie.
    const bool shown = isVisible() && m_views->currentIndex() == WaitView;
    if (shown && m_loadingMovie->state() != QMovie::Running)
        m_loadingMovie->start();
    else if (!shown && m_loadingMovie->state() != QMovie::NotRunning)
        m_loadingMovie->stop();
}

int MeetListWidget::currentTab() const
{
    return m_listHead->currentTabFlag();
}

int MeetListWidget::currentHead() const
{
    return m_heads->currentIndex();
}

// Tab 0 is the list of all meetings and any other value means the second list; tabModel() and
// tabDelegate() choose the same way.
QListView *MeetListWidget::tabList(int tab) const
{
    return tab == 0 ? m_allPage->listView() : m_minePage->listView();
}

QPushButton *MeetListWidget::tabButton(int tab) const
{
    return m_listHead->tabButton(tab);
}

QWidget *MeetListWidget::detailView() const
{
    return m_detailPage;
}

QPushButton *MeetListWidget::detailJoinButton() const
{
    return m_detailPage->joinButton();
}

QPushButton *MeetListWidget::detailDeleteButton() const
{
    return m_pageHead->actionButton(MeetingPageHead::Delete);
}

QPushButton *MeetListWidget::detailShareButton() const
{
    return m_pageHead->actionButton(MeetingPageHead::Share);
}

QPushButton *MeetListWidget::detailEditButton() const
{
    return m_pageHead->actionButton(MeetingPageHead::Edit);
}

// The detail and the editor share this one button; slot_HeadButton() tells them apart by the
// current view.
QPushButton *MeetListWidget::editBackButton() const
{
    return m_pageHead->actionButton(MeetingPageHead::Return);
}

RMeetRowsModel *MeetListWidget::tabModel(int tab) const
{
    return tab == 0 ? static_cast<RMeetRowsModel *>(m_allPage->listModel())
                    : m_minePage->listModel();
}

RMeetRowDelegate *MeetListWidget::tabDelegate(int tab) const
{
    return tab == 0 ? static_cast<RMeetRowDelegate *>(m_allPage->listDelegate())
                    : m_minePage->listDelegate();
}

// m_lists is emptied along with the pages, otherwise the next language change would fill them
// again from it. The kept detail and the current view are not touched.
void MeetListWidget::clearMeetLists()
{
    m_allPage->clearMeetList();
    m_minePage->clearMeetList();
    m_lists = slothjson::PelmarkLists_t();
}

void MeetListWidget::showWaitPage()
{
    // The wait view stands in for the lists only: a detail or an editor on
    // show stays (the lists change behind it).
    const int view = m_views->currentIndex();
    if (view == DetailView || view == EditView)
        return;
    m_views->setCurrentIndex(WaitView);
}

// Unlike showWaitPage(), this does replace a detail. The tabs are hidden even when the editor
// stays.
void MeetListWidget::showEmptyPage()
{
    m_listHead->hideTabs();
    // An editor on show keeps its unsaved input.
    if (m_views->currentIndex() != EditView)
        m_views->setCurrentIndex(EmptyView);
}

// First decides whether the current view may stay, then fills both lists, and last sets the tab
// titles, which can switch the view. An answer without entries, or one where each meetingOwner is
// 0, counts as empty.
void MeetListWidget::setMeetList(const slothjson::PelmarkLists_t &lists)
{
    const int view = m_views->currentIndex();
    const auto &all = lists.meetlists;
    // Empty when no entry is anyone's meeting (not only for a single one).
    const bool none = std::none_of(all.begin(), all.end(), [](const slothjson::RMeetListItem_t &m) {
        return m.meetoption.meetingOwner != 0;
    });
    // A meeting being edited stays in the editor, and a detail stays on show
    // unless its meeting is gone from the answer (deleted, here or elsewhere):
    // a page of a meeting that no longer exists offers nothing that works.
    // Either is kept without a moment on another page, which would close the
    // editor's open calendars and pickers.
    const std::string shown = m_detail.meetlist.meetoption.confId;
    const bool stillListed =
        std::any_of(all.begin(), all.end(), [&](const slothjson::RMeetListItem_t &m) {
            return m.meetoption.confId == shown;
        });
    // The editor is kept whatever the answer holds. A detail of meeting "42" is kept if "42" is
    // listed and some entry has an owner other than 0; if "42" is missing, or all owners are 0,
    // the empty view replaces it.
    const bool keep = view == EditView || (view == DetailView && stillListed && !none);
    if (keep)
        m_listHead->hideTabs();
    else
        showEmptyPage();
    if (none) {
        // An empty answer empties the list: nothing of the previous one comes
        // back later (a language change shows what was answered last).
        m_lists = lists;
        m_allPage->clearMeetList();
        m_minePage->setMeetCount(0);
        m_minePage->clearMeetList();
        return;
    }
    m_lists = lists;
    m_listHead->showTabs(true);
    m_minePage->setMeetCount(0);
    // Both pages are filled before the titles are set, because the titles read their counts from
    // the pages.
    m_allPage->setMeetList(m_lists);
    m_minePage->setMeetList(m_lists);
    // The titles count what each tab lists. Setting them brings up the chosen
    // tab's page, except behind a kept detail or editor.
    const QSignalBlocker quiet(keep ? m_listHead : nullptr);
    m_listHead->setTabTexts(
        tr("Meet List(") + QString::number(m_allPage->meetingCount()) + QLatin1Char(')'),
        tr("I arranged(") + QString::number(m_minePage->meetingCount()) + QLatin1Char(')'));
}

// From a list, the wait view stands until showMeetDetail() brings the answer. Until then m_detail
// still holds the meeting opened before.
void MeetListWidget::openMore(const QString &confId)
{
    showWaitPage();
    Q_EMIT signal_getMeetListDetial(confId);
}

// A meeting carries two numbers. Joining and sharing use thirdConfId, while opening, deleting and
// the lookup in setMeetList() go by confId; the two are not interchangeable.
void MeetListWidget::join(const slothjson::RMeetListItem_t &meeting)
{
    joinNumber(QString::fromStdString(meeting.meetoption.thirdConfId),
               QString::fromStdString(meeting.meetoption.confPwd));
}

void MeetListWidget::joinNumber(const QString &number, const QString &password)
{
    if (!m_joinEnabled) {
        showInMeetingTip();
        return;
    }
    Q_EMIT signal_joinMeetingOwner(number, password);
}

void MeetListWidget::showInMeetingTip()
{
    // deleteLater() leaves the old tip alive until the event loop runs again, so it is hidden
    // first; otherwise two tips could be on screen. showNotice() shares m_tip, so each replaces
    // the other's.
    if (m_tip) {
        m_tip->hide();
        m_tip->deleteLater();
    }
    m_tip = new RTipDialog(this, 0);
    m_tip->setLevel(2);
    m_tip->setTipMessage(tr("You are already in the meeting"));
    m_tip->show();
}

// Switches to the detail from whatever view is current, the editor included; isEditUnsaved() tells
// a host beforehand whether input would be left behind.
void MeetListWidget::showMeetDetail(const slothjson::PelmarkListDetial_t &detail)
{
    m_detail = detail;
    const auto &m = detail.meetlist;
    m_detailPage->setDetail(detail);
    m_detailPage->updateDetail(detail);
    // Only an owner value of exactly 1, with editing enabled, gives the owner's buttons. A value
    // of 2 is enough for setMeetList() to show the lists, but not for these buttons.
    const bool mine = m_editEnabled && m.meetoption.meetingOwner == 1;
    // Stored before the view changes, since currentChanged runs updateHead(), which reads it. The
    // direct updateHead() call below covers a detail that was already on show, when no change is
    // signalled.
    m_detailOwner = mine;
    m_views->setCurrentIndex(DetailView);
    updateHead();
}

bool MeetListWidget::isEditUnsaved() const
{
    return m_views->currentIndex() == EditView && m_editForm->isMeetingChanged();
}

void MeetListWidget::returnToMeetList()
{
    m_loadingMovie->stop();
    m_listHead->reselectTab();
}

void MeetListWidget::selectArrangedTab()
{
    selectTab(1);
}

void MeetListWidget::selectTab(int tab)
{
    m_listHead->slot_Button(tab);
}

// Only the flag changes, not the look of the join buttons: a click while it is false brings the
// tip instead of a join.
void MeetListWidget::setJoinAllowed(bool enabled)
{
    m_joinEnabled = enabled;
}

void MeetListWidget::showNotice(const QString &text, int level)
{
    if (m_tip) {
        m_tip->hide();
        m_tip->deleteLater();
    }
    m_tip = new RTipDialog(this, 0);
    m_tip->setLevel(level);
    m_tip->setTipMessage(text);
    m_tip->show();
}

void MeetListWidget::copyShareText(const std::string &text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.c_str()));
    showCopiedNotice(false);
}

// With placed false the dialog's own position is kept; otherwise the notice is put relative to the
// main window, found by its object name, or centred on the primary screen when there is none.
void MeetListWidget::showCopiedNotice(bool placed)
{
    auto *notice = new LinkDialog(this, 1000);
    notice->setLinkText(tr("Share link copied"));
    if (placed) {
        QWidget *home = nullptr;
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("HomePage")) {
                home = w;
                break;
            }
        if (home) {
            const QRect g = home->geometry();
            const int shift = m_ratio == 1.5f ? 130 : 110;
            // For a window at (100, 50) of 1000 x 600, a notice of 200 x 40 and a ratio of 1.0, x
            // is 100 + 500 - 100 + 110 = 610 and y is 50 + 300 - 20 = 330. Only a ratio of exactly
            // 1.5 shifts by 130.
            notice->move(g.x() + g.width() / 2 - notice->width() / 2 + shift,
                         g.y() + g.height() / 2 - notice->height() / 2);
        } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect g = screen->geometry();
            notice->move(g.x() + (g.width() - notice->width()) / 2,
                         g.y() + (g.height() - notice->height()) / 2);
        }
    }
    // exec() runs its own event loop, so the caller goes on only after the notice has closed, and
    // other events are handled in the meantime.
    notice->exec();
    // One notice per copy; none is kept.
    notice->deleteLater();
}

// Returns the text to paste and reports through ok whether it could be made; when ok is false the
// text is empty.
QString MeetListWidget::shareText(const slothjson::RShareConfAddress_t &address, bool &ok)
{
    // A link needs a web address: an empty or "0" address, or one that is
    // not http(s), gives no link at all.
    auto base = [](const std::string &raw, bool &usable) {
        const QString text =
            QString::fromStdString(Zq::RStringIpVerify::ipv6StringTransitionForReq(raw));
        const QUrl url(text, QUrl::StrictMode);
        // "0" parses as a valid relative path, so validity alone would let it through; the test
        // for a host is what refuses it.
        usable = url.isValid() && !url.host().isEmpty() &&
                 (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
        return text;
    };
    const QString page = QStringLiteral("DUdizivev");
    const QString confId = QString::fromStdString(address.confId);
    const QString pwd = QString::fromStdString(address.pwd);
    auto link = [&](const QString &host, bool withCompany) {
        // Number, company and password are encoded one by one, so their characters cannot break
        // the query: a password "a&b" becomes "a%26b". The "@" is added after encoding and stays a
        // plain separator, so number "123" with company "c 1" gives "123@c%201".
        QString id = QString::fromUtf8(QUrl::toPercentEncoding(confId));
        if (withCompany)
            id += QLatin1Char('@') + QString::fromUtf8(QUrl::toPercentEncoding(
                                         QString::fromStdString(address.confcompanyid)));
        return host + QStringLiteral("/portal/static/pages/") + page + QStringLiteral(".html?id=") +
               id + QStringLiteral("&pwd=") + QString::fromUtf8(QUrl::toPercentEncoding(pwd));
    };
    bool netOk = false;
    const QString net = base(address.netaddress, netOk);
    QString text = tr("Click the link to join the meeting") + QLatin1Char('\n');
    // Share type 0 needs the first address only, and its link leaves out the company; an unusable
    // proxy address does not matter here. Any other type needs both addresses, and one bad address
    // means no text at all.
    if (address.sharetype == 0) {
        ok = netOk;
        return ok ? text + link(net, false) : QString();
    }
    bool proxyOk = false;
    const QString proxy = base(address.proxyaddress, proxyOk);
    ok = netOk && proxyOk;
    if (!ok)
        return QString();
    return text + tr("Intranet membership address") + QLatin1Char(' ') + link(net, true) +
           QLatin1Char('\n') + tr("Agent enrollment address") + QLatin1Char(' ') +
           link(proxy, true);
}

void MeetListWidget::showShareAddress(const slothjson::RShareConfAddress_t &address)
{
    bool ok = false;
    const QString text = shareText(address, ok);
    if (!ok) {
        showNotice(tr("The share link could not be made: the service address is unknown"), 2);
        return;
    }
    // The clipboard is written only after the text was made, so a failure leaves its contents as
    // they were.
    QGuiApplication::clipboard()->setText(text);
    showCopiedNotice(true);
}

void MeetListWidget::askDelete()
{
    if (!m_deleteDialog) {
        m_deleteDialog = new DeleteMeetWidget(this);
        connect(m_deleteDialog, &DeleteMeetWidget::signal_deleteMeetItem, this,
                [this](const QString &confId) {
                    m_pageHead->setButtonsEnabled(true);
                    // Passes on the number the prompt's signal carries and does not read m_detail
                    // again, which showMeetDetail() may have replaced while the prompt was up.
                    Q_EMIT signal_deleteMeetingConfid(confId);
                });
        // However the prompt goes (an answer, its close, hidden from outside),
        // the bar takes clicks again.
        m_deleteDialog->installEventFilter(this);
        auto keep = [this] { m_pageHead->setButtonsEnabled(true); };
        connect(m_deleteDialog, &DeleteMeetWidget::signal_cancle, this, keep);
        connect(m_deleteDialog, &DeleteMeetWidget::signal_close, this, keep);
    }
    m_deleteDialog->setConfId(QString::fromStdString(m_detail.meetlist.meetoption.confId));
    m_deleteDialog->setMeetName(QString::fromStdString(m_detail.meetlist.meetoption.confName));
    // The bar is disabled before the prompt appears, because the prompt's answer and its hiding
    // both enable it again; disabling it afterwards could leave it stuck.
    m_pageHead->setButtonsEnabled(false);
    m_deleteDialog->showDeleteConfirm();
}

} // namespace Pelmark
