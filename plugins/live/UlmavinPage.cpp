/*
 * Builds the live and record page in two halves, a navigation list and a pane with title bar and
 * page stack, which a host can take out and place separately. Entry and stack index go together: 0
 * is records, 1 is lives. Requests from the child pages leave as signals, and the answers come
 * back through the update methods. Watching a protected live runs from slot_onWatchLive through
 * the password box and slot_onComparePassword to watchLive, with m_protectedLive holding the live
 * meanwhile. The player, notice and cancel question are created on first need and deleted with the
 * page.
 */
#include "plugins/live/UlmavinPage.h"

#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RUserFocus.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/RLiveOptionNew_t.h"
#include "messages/RRecordTaskState_t.h"
#include "platform/corelib/RStringIpVerify.h"
#include "platform/guikit/RSkinIcon.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "plugins/live/LiveMessages.h"
#include "plugins/live/LiveStyle.h"
#include "plugins/live/PelmarkLivePage.h"
#include "plugins/live/PelmarkRecordParentPage.h"
#include "plugins/live/RLivePasswordBox.h"
#include "plugins/live/player/RLivePlayBusiness.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

namespace Lives {

using Messages::decode;
using Messages::encode;

// ---- navigation list ----

LiveNavigationList::LiveNavigationList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ListWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list);
    // itemClicked comes from the user's clicks only; setCurrentRow does not raise it, so code that
    // changes the row must also switch the page itself.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { Q_EMIT itemClicked(m_list->row(item)); });
}

void LiveNavigationList::addItem(const QIcon &icon, const QString &caption)
{
    const float ratio = Lomadex::displayRadio();
    auto *item = new QListWidgetItem(icon, caption, m_list);
    item->setSizeHint(QSize(0, int(52 * ratio)));
    m_list->setIconSize(QSize(20, 20) * ratio);
}

int LiveNavigationList::count() const
{
    return m_list->count();
}

int LiveNavigationList::currentRow() const
{
    return m_list->currentRow();
}

void LiveNavigationList::setCurrentRow(int row)
{
    m_list->setCurrentRow(row);
}

void LiveNavigationList::setItemHidden(int row, bool hidden)
{
    if (QListWidgetItem *item = m_list->item(row))
        item->setHidden(hidden);
}

bool LiveNavigationList::isItemHidden(int row) const
{
    QListWidgetItem *item = m_list->item(row);
    return item && item->isHidden();
}

// ---- title bar ----

LiveTitleBar::LiveTitleBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titleBar"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    m_min = new QPushButton(this);
    m_min->setObjectName(QStringLiteral("btnMin"));
    m_min->setAccessibleName(QStringLiteral("btnMin"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setAccessibleName(QStringLiteral("btnClose"));
    layout->addWidget(m_min);
    layout->addWidget(m_close);
    // The page passes the codes on unchanged: 2 for the minimise button, 4 for the close button.
    connect(m_min, &QPushButton::clicked, this, [this] { Q_EMIT signal_buttonClicked(2); });
    connect(m_close, &QPushButton::clicked, this, [this] { Q_EMIT signal_buttonClicked(4); });
}

// ---- tab page ----

UlmavinPage::UlmavinPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UlmavinPage"));
    resize(625, 518);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout_5"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    m_listPane = new QWidget(this);
    m_listPane->setObjectName(QStringLiteral("widget_list"));
    m_listPane->setAttribute(Qt::WA_StyledBackground);
    m_listLayout = new QVBoxLayout(m_listPane);
    m_listLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_listLayout->setSpacing(0);
    auto *searchRow = new QHBoxLayout;
    searchRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    searchRow->addStretch(1);
    m_search = new QLineEdit(m_listPane);
    searchRow->addWidget(m_search);
    searchRow->addStretch(1);
    m_listLayout->addLayout(searchRow);
    m_nav = new LiveNavigationList(m_listPane);
    m_listLayout->addWidget(m_nav);
    m_listLayout->addStretch(1);
    row->addWidget(m_listPane);

    m_rightPane = new QWidget(this);
    m_rightPane->setObjectName(QStringLiteral("widget_right"));
    auto *rightLayout = new QVBoxLayout(m_rightPane);
    rightLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new LiveTitleBar(m_rightPane);
    rightLayout->addWidget(m_titleBar);
    m_stack = new QStackedWidget(m_rightPane);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_recordPage = new PelmarkRecordParentPage(m_stack);
    m_recordPage->setObjectName(QStringLiteral("RecordPage"));
    m_livePage = new PelmarkLivePage(m_stack);
    m_livePage->setObjectName(QStringLiteral("LivePage"));
    // The order is tied to the navigation list, whose clicked row is used as the stack index:
    // records first, lives second. m_captions and m_icons below must keep the same order.
    m_stack->addWidget(m_recordPage);
    m_stack->addWidget(m_livePage);
    m_stack->setCurrentIndex(0);
    rightLayout->addWidget(m_stack);
    row->addWidget(m_rightPane);
    setWindowTitle(tr("Form"));

    m_ratio = Lomadex::displayRadio();
    setFocusPolicy(Qt::ClickFocus);
    // eventFilter watches these two: the search field to open the global search, the list half to
    // reload when it is shown.
    m_search->installEventFilter(this);
    m_listPane->installEventFilter(this);

    m_titleBar->setFixedHeight(int(30 * m_ratio));
    // The window's own buttons on this page: the kit's pictures (the sheet
    // sizes the buttons and paints their hover, not their glyphs).
    dressTitleButtons(m_titleBar->minButton(), m_titleBar->closeButton(), m_ratio);
    placeTitleButtons(m_titleBar, {m_titleBar->minButton(), m_titleBar->closeButton()}, m_ratio);
    m_search->setAccessibleName(QStringLiteral("searchEdit"));
    m_search->setObjectName(QStringLiteral("RCustomSearchLineEdit"));
    m_search->setPlaceholderText(tr("Search"));
    m_search->setReadOnly(true);
    m_listLayout->setContentsMargins(0, int(36 * m_ratio), 0, 0);
    // Position 1 lies between the search row and the navigation list, so the gap has to go in
    // after both were added. At a factor of 1.5 it is 30 pixels.
    m_listLayout->insertSpacing(1, int(20 * m_ratio));

    connect(m_livePage, &PelmarkLivePage::signal_titleBarButtonClicked, this,
            &UlmavinPage::signal_titleBarButtonClicked);
    connect(m_livePage, &PelmarkLivePage::signal_watchLiveClicked, this,
            &UlmavinPage::slot_onWatchLive);
    connect(m_livePage, &PelmarkLivePage::signal_getLiveList, this,
            &UlmavinPage::signal_getLiveList);

    m_passwordBox = new RLivePasswordBox(m_livePage);
    m_passwordBox->hide();

    m_captions << tr("meeting record") << tr("meeting live");
    // The entries' icons from the shared set, blue on the chosen entry as
    // its text is.
    m_icons << QStringLiteral("meeting-record") << QStringLiteral("meeting-live");
    const QSize iconSize = QSize(20, 20) * m_ratio;
    for (int i = 0; i < m_captions.size(); ++i) {
        // Grey serves as the normal colour; the blue pictures are added for the selected mode,
        // once for plain and once for double pixel density.
        QIcon icon =
            RSkinIcon::icon(m_icons.value(i), iconSize, {QColor(0x58, 0x58, 0x58), {}, {}, {}});
        for (qreal dpr : {1.0, 2.0})
            icon.addPixmap(
                RSkinIcon::pixmap(m_icons.value(i), iconSize, QColor(0x25, 0x76, 0xFF), dpr),
                QIcon::Selected);
        m_nav->addItem(icon, m_captions.at(i));
    }
    // Two entries at a factor of 1.0 get 112 pixels, which holds their two rows of 52 without the
    // scroll bars that are switched off.
    m_nav->setFixedSize(int(260 * m_ratio), int(m_nav->count() * 56 * m_ratio));
    if (m_nav->count() > 0)
        m_nav->setCurrentRow(0);
    connect(m_nav, &LiveNavigationList::itemClicked, this,
            &UlmavinPage::slot_listWidgetItemClicked);

    connect(m_titleBar, &LiveTitleBar::signal_buttonClicked, this,
            &UlmavinPage::signal_titleBarButtonClicked);
    connect(m_passwordBox, &RLivePasswordBox::signal_password, this,
            &UlmavinPage::slot_onComparePassword);

    connect(m_recordPage, &PelmarkRecordParentPage::signal_watchLiveClicked, this,
            &UlmavinPage::slot_onWatchRecord);
    connect(m_recordPage, &PelmarkRecordParentPage::signal_getLiveList, this,
            &UlmavinPage::signal_getLiveList);
    connect(m_recordPage, &PelmarkRecordParentPage::signal_createRecorder, this,
            &UlmavinPage::signal_createRecorder);
    connect(m_recordPage, &PelmarkRecordParentPage::signal_downloadRecord, this,
            &UlmavinPage::signal_downloadRecord);
    connect(m_recordPage, &PelmarkRecordParentPage::signal_ShareRecord, this,
            &UlmavinPage::signal_ShareRecord);
    connect(m_recordPage, &PelmarkRecordParentPage::signal_CancelShare, this,
            &UlmavinPage::slot_CancelShare);
    m_recordPage->setTabTexts(tr("meeting record"), tr("share me record"));
}

UlmavinPage::~UlmavinPage()
{
    if (m_passwordBox)
        m_passwordBox->deleteLater();
    // The tip and the question may be gone already: their guarded pointers are then null, and
    // deleting null does nothing. The player is created without a parent, so this is the place
    // that frees it.
    delete m_tip.data();
    delete m_play;
    delete m_cancelConfirm.data();
    // The halves the host took go with the page as well, whether it gave
    // them back or still shows them; those left in the page go as its
    // children.
    if (m_listPane && m_listPane->parent() != this)
        delete m_listPane.data();
    if (m_rightPane && m_rightPane->parent() != this)
        delete m_rightPane.data();
}

RLivePasswordBox *UlmavinPage::passwordBox() const
{
    return m_passwordBox.data();
}

// The sheet goes on the half itself: once the host has moved it to another parent, it no longer
// inherits one from the page.
QWidget *UlmavinPage::listPane()
{
    setObjectName(QStringLiteral("UlmavinPage"));
    m_listPane->setStyleSheet(LiveStyle::sheet(m_ratio));
    return m_listPane;
}

QWidget *UlmavinPage::detailPane()
{
    m_rightPane->setStyleSheet(LiveStyle::sheet(m_ratio));
    return m_rightPane;
}

void UlmavinPage::setLiveStackIndex(int index)
{
    m_livePage->setCurrentIndex(index);
}

void UlmavinPage::setRecordStackIndex(int index, int list)
{
    if (list == 0)
        m_recordPage->setMyPageIndex(index);
    else if (list == 1)
        m_recordPage->setSharePageIndex(index);
}

// Showing the entry again only unhides it; the selection stays on the lives if it was moved there.
void UlmavinPage::setRecordEntryHidden(bool hidden)
{
    m_nav->setItemHidden(0, hidden);
    // A hidden entry cannot stay the current one: the lives come first then.
    if (hidden && m_nav->currentRow() == 0 && m_nav->count() > 1) {
        m_nav->setCurrentRow(1);
        m_stack->setCurrentIndex(1);
    }
}

void UlmavinPage::updateLiveList(const slothjson::RLives_Response_t &response)
{
    m_livePage->updateLiveList(response);
}

bool UlmavinPage::updateMyRecordList(const slothjson::RRecords_Response_t &response)
{
    m_recordPage->setMyRecords(response);
    return true;
}

bool UlmavinPage::updateShareRecordList(const slothjson::RRecords_Response_t &response)
{
    m_recordPage->setShareRecords(response);
    return true;
}

void UlmavinPage::recorderCreated(const slothjson::RRCreateRecorder_Response_t &response)
{
    m_recordPage->handleCreateRecorderReply(response);
}

void UlmavinPage::recordTransferred(const std::string &data)
{
    slothjson::RRecordTaskState_t state;
    if (decode(data, state))
        m_recordPage->updateConvertStatus(state.recordId, state.convertStatus, state.taskId);
}

QUrl UlmavinPage::recordPlayLink(const slothjson::RRecordPlayUrl_Response_t &reply,
                                 const std::string &domain)
{
    // Only a successful answer carries a usable sign, and the link goes only
    // to an https portal of the service the user is logged in to.
    if (!reply.result.isSuccess)
        return QUrl();
    const QUrl portal(QString::fromStdString(reply.url), QUrl::StrictMode);
    if (!portal.isValid() || portal.scheme() != QLatin1String("https") || portal.host().isEmpty())
        return QUrl();
    // Hosts are compared without regard to case. A domain given as a bare name, without a scheme,
    // parses with an empty host and so never matches.
    const QUrl service(QString::fromStdString(domain));
    if (!domain.empty() && service.host().compare(portal.host(), Qt::CaseInsensitive) != 0)
        return QUrl();
    QUrl link(portal);
    // The portal's own path is kept in front: /vc becomes /vc/portal/static/play/broadcast.html.
    link.setPath(portal.path() + QStringLiteral("/portal/static/play/broadcast.html"));
    // The sign is the service's text: encoded, it cannot add parameters.
    link.setQuery(
        QStringLiteral("sig=") +
            QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(reply.signId))) +
            QStringLiteral("&playbackUrl=&broadcast=0"),
        QUrl::StrictMode);
    return link;
}

void UlmavinPage::openRecordPlayPage(const slothjson::RRecordPlayUrl_Response_t &reply)
{
    const QUrl link = recordPlayLink(reply, m_liveDomain);
    if (link.isValid())
        QDesktopServices::openUrl(link);
}

// Setting the row raises no click, so the click handler is called by hand to switch the stack
// before the details open.
void UlmavinPage::showLiveItem(int row)
{
    m_nav->setCurrentRow(1);
    slot_listWidgetItemClicked(1);
    m_livePage->showLiveDetails(row);
}

void UlmavinPage::showMyRecordItem(int row)
{
    m_nav->setCurrentRow(0);
    slot_listWidgetItemClicked(0);
    m_recordPage->showMyRecord(row);
}

void UlmavinPage::showShareRecordItem(int row)
{
    m_nav->setCurrentRow(0);
    slot_listWidgetItemClicked(0);
    m_recordPage->showShareRecord(row);
}

// Closes the password box if it is waiting for this very live, then tells the live page in either
// case. reject() ends the exec() in slot_onWatchLive, after which m_protectedLive is cleared. The
// numeric confId is turned into text for the comparison.
void UlmavinPage::liveStopped(const std::string &confid)
{
    slothjson::RLiveOptionNew_t live;
    if (decode(m_protectedLive, live) && std::to_string(live.confId) == confid &&
        m_passwordBox->isVisible()) {
        m_passwordBox->reject();
        m_passwordBox->hide();
        showTip(tr("The live broadcast has been stopped."));
    }
    m_livePage->onLiveStopped(confid);
}

void UlmavinPage::clearPasswordInput()
{
    m_passwordBox->clearPassword();
}

// Stops the player only when the message is about the live being played and its state is 0; other
// lives, other states and text that does not decode stop nothing.
void UlmavinPage::liveStateChanged(const std::string &data)
{
    RLivePlayBusiness *play = playBusinessOrNew();
    slothjson::RLiveOptionNew_t live;
    if (!decode(play->playingLiveText(), live))
        return;
    LiveState state;
    if (!parseLiveState(data, state))
        return;
    if (std::to_string(live.confId) == state.confid && state.state == 0) {
        showTip(tr("The live broadcast has been stopped."));
        play->stopPlay(true);
    }
}

// Brings the page back to its first visible entry: row 1 if the record entry is hidden, otherwise
// row 0. The stack is set along with the row, as setCurrentRow alone does not switch it.
void UlmavinPage::resetPages()
{
    m_recordPage->clearShareRecords();
    const int first = m_nav->isItemHidden(0) ? 1 : 0;
    m_nav->setCurrentRow(first);
    m_recordPage->setCurrentIndex(0);
    m_stack->setCurrentIndex(first);
    // The next user must not see this one's live, nor hear it.
    if (m_play)
        m_play->stopPlay(true);
    m_passwordBox->reset();
    m_passwordBox->hide();
    m_livePage->clearLives();
}

bool UlmavinPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && isSearchAskedByTheUser(m_search, event)) {
        Q_EMIT signal_startGlobalSearch();
    } else if (watched == m_listPane && event->type() == QEvent::Show) {
        // Lists are fetched again each time the pane is shown, but only for the chosen entry; with
        // no current row nothing is requested.
        const int row = m_nav->currentRow();
        if (row == 0) {
            Q_EMIT signal_getRecordList();
            Q_EMIT signal_getShareRecordList();
        } else if (row == 1) {
            Q_EMIT signal_getLiveList();
        }
        m_livePage->clearSelection();
        m_recordPage->clearMySelection();
        m_recordPage->clearShareSelection();
    }
    return QWidget::eventFilter(watched, event);
}

void UlmavinPage::slot_listWidgetItemClicked(int index)
{
    m_stack->setCurrentIndex(index);
    // Lives are asked for again unless the live page stands at its own index 1, in which case its
    // selection is kept too. Records are not requested here; that happens when the list half is
    // shown.
    if (index == 0) {
        m_recordPage->clearMySelection();
        m_recordPage->clearShareSelection();
    } else if (index == 1 && m_livePage->currentIndex() != 1) {
        Q_EMIT signal_getLiveList();
        m_livePage->clearSelection();
    }
}

void UlmavinPage::slot_onWatchLive(const std::string &data)
{
    slothjson::RLiveOptionNew_t live;
    if (!decode(data, live))
        return;
    if (live.isPublic != 0) {
        watchLive(data);
        return;
    }
    // The password belongs to this live, whatever the details page or the
    // list shows by the time OK is pressed.
    m_protectedLive = data;
    m_passwordBox->setTipsVisible(false);
    // exec() runs its own event loop: slot_onComparePassword and liveStopped can be called while
    // this method waits here, and both need m_protectedLive. It may be cleared only after exec()
    // has returned.
    m_passwordBox->exec();
    m_protectedLive.clear();
}

// Checks the typed password against the live kept in m_protectedLive. On a match the box is closed
// and watching starts; otherwise it stays open with its warning shown, so the user can try again.
void UlmavinPage::slot_onComparePassword(const QString &strPwd)
{
    const std::string text = m_protectedLive;
    slothjson::RLiveOptionNew_t live;
    if (decode(text, live) && passwordMatches(strPwd, live.livePwd)) {
        m_passwordBox->reset();
        m_passwordBox->accept();
        watchLive(text);
        return;
    }
    m_passwordBox->setTipsVisible(true);
}

void UlmavinPage::slot_CancelShare(const std::string &recordId)
{
    // The question is built once and reused, so its signals are connected only once; connecting on
    // each request would make one answer run the slots several times.
    if (!m_cancelConfirm) {
        m_cancelConfirm = new ZQTipNewWidget(this);
        m_cancelConfirm->setTipTitleHeight(30);
        m_cancelConfirm->setHideCloseButton();
        m_cancelConfirm->setHideTitleInfo();
        m_cancelConfirm->setTitle(tr("tip"));
        m_cancelConfirm->setRejectText(tr("cancel"));
        m_cancelConfirm->setAcceptText(tr("ok"));
        m_cancelConfirm->setTipInfo(tr("Sure to cancel share record"));
        connect(m_cancelConfirm.data(), &ZQTipNewWidget::signal_accept, this,
                &UlmavinPage::slot_TipAccept);
        connect(m_cancelConfirm.data(), &ZQTipNewWidget::signal_close, this,
                &UlmavinPage::slot_TipCancel);
        connect(m_cancelConfirm.data(), &ZQTipNewWidget::signal_reject, this,
                &UlmavinPage::slot_TipCancel);
    }
    // A second request before an answer replaces the first.
    m_pendingRecord = recordId;
    QWidget *home = nullptr;
    // Finds the home window by object name; if several match, the last one counts, and with none
    // the question is not moved.
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("HomePage"))
            home = w;
    if (home) {
        const QRect g = home->geometry();
        // Centres the question: a home at 100, 50 of 1000 by 700 and a question of 300 by 200 give
        // 450, 300.
        m_cancelConfirm->move(g.x() + (g.width() - m_cancelConfirm->width()) / 2,
                              g.y() + (g.height() - m_cancelConfirm->height()) / 2);
    }
    m_cancelConfirm->show();
    m_cancelConfirm->raise();
    m_cancelConfirm->activateWindow();
}

void UlmavinPage::slot_TipAccept()
{
    // The record is taken out and cleared before the signal, so a second accept finds it empty and
    // sends nothing.
    const std::string record = m_pendingRecord;
    m_pendingRecord.clear();
    if (m_cancelConfirm)
        m_cancelConfirm->hide();
    if (!record.empty())
        Q_EMIT signal_CancelShare(record);
}

void UlmavinPage::slot_TipCancel()
{
    m_pendingRecord.clear();
    if (m_cancelConfirm)
        m_cancelConfirm->hide();
}

void UlmavinPage::slot_onWatchRecord(const std::string &data)
{
    Q_EMIT signal_WatchRecord(data);
}

// livePwd is compared as an MD5 digest in hexadecimal, so the typed text is hashed first; both are
// lowered because the letter case of hex digits carries no meaning.
bool UlmavinPage::passwordMatches(const QString &typed, const std::string &livePwd)
{
    const QByteArray want = QByteArray::fromStdString(livePwd).toLower();
    const QByteArray got = Lomadex::StringToMD5(typed).toLatin1().toLower();
    if (want.size() != got.size())
        return false;
    // Differences are gathered over the whole length instead of stopping at the first: one unequal
    // byte leaves a bit set in diff, and only identical text ends with 0.
    unsigned char diff = 0;
    for (int i = 0; i < want.size(); ++i)
        diff |= static_cast<unsigned char>(want.at(i) ^ got.at(i));
    return diff == 0;
}

// Joins the domain, after the IPv6 conversion, with the live's own relative address. A public live
// gets no more; another gets a signId. Text that does not decode gives an empty address.
std::string UlmavinPage::watchAddress(const std::string &domain, const std::string &liveText)
{
    slothjson::RLiveOptionNew_t live;
    if (!decode(liveText, live))
        return std::string();
    const std::string base =
        Zq::RStringIpVerify::ipv6StringTransitionForReq(domain) + live.watchRelatedAddr;
    if (live.isPublic != 0)
        return base;
    // The signature is the digest of the id and livePwd joined by an underscore: liveId 42 and
    // livePwd abc hash as 42_abc.
    const QString signature = Lomadex::StringToMD5(QString::number(live.liveId) + QLatin1Char('_') +
                                                   QString::fromStdString(live.livePwd));
    // The signature is hexadecimal: it joins the address's query as it is.
    const char *joint = base.find('?') == std::string::npos ? "?" : "&";
    return base + joint + "signId=" + signature.toStdString();
}

// If the text cannot be decoded the result is empty and not the input, so such a text is not
// passed on with its password still inside.
std::string UlmavinPage::withoutPassword(const std::string &liveText)
{
    slothjson::RLiveOptionNew_t live;
    if (!decode(liveText, live))
        return std::string();
    live.livePwd.clear();
    return encode(live);
}

RLivePlayBusiness *UlmavinPage::playBusinessOrNew()
{
    if (!m_play)
        m_play = new RLivePlayBusiness;
    return m_play;
}

void UlmavinPage::watchLive(const std::string &liveText)
{
    slothjson::RLiveOptionNew_t live;
    if (!decode(liveText, live))
        return;
    // The address is built before the password is removed, since the signature needs livePwd. Only
    // the copy for the notice loses it; the player gets the full text.
    live.watchAddr = watchAddress(m_liveDomain, liveText);
    const std::string text = encode(live);
    // The playing notice goes on the bus: without the password digest.
    Q_EMIT signal_livelistWatch(withoutPassword(text));
    RLivePlayBusiness *play = playBusinessOrNew();
    const std::string device = RDaveVOClient::getInstance()
                                   ? RDaveVOClient::getInstance()->audioOutputName()
                                   : std::string("default");
    play->startPlay(text, device);
}

void UlmavinPage::showTip(const QString &text)
{
    showNotice(3, text);
}

// At most one notice exists: an earlier one is deleted first, even if still on the screen. The
// live page is its parent, and the guarded pointer turns null if the notice goes with that page.
void UlmavinPage::showNotice(int level, const QString &text)
{
    delete m_tip.data();
    m_tip = new RTipDialog(m_livePage, 0);
    m_tip->setLevel(level);
    m_tip->setTipMessage(text);
    m_tip->show();
}

} // namespace Lives
