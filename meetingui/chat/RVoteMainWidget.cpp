/*
 * Runs the vote window as a stack of four pages and decides which one is in front. Lists, the
 * token and the create address come in through setters. Page requests meet in loadVoteUI, which
 * builds and checks the address, shows the loading page and starts the web view; loadFinished then
 * brings the web page forward or falls back. m_pageOpen ties the two paths together: while it is
 * set, an arriving list updates the rows but leaves the page in front alone.
 */
#include "meetingui/chat/RVoteMainWidget.h"

#include "meetingui/chat/RCreateVoteWidget.h"
#include "meetingui/chat/RVoteListModel.h"
#include "meetingui/chat/RVoteListWidget.h"
#include "meetingui/chat/RVotePageView.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RVotePageAddress.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QStackedWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// The window's sheet, the HD one on a 1.5 display; one that cannot be read
// leaves the window without a sheet.
QString windowStyleSheet(float ratio)
{
    // 1.5 is exact in binary, so the comparison holds; other ratios, 2.0 included, take the normal
    // sheet.
    QFile file(ratio == 1.5f ? QStringLiteral(":/voteqss/votemainwidgetHD.qss")
                             : QStringLiteral(":/voteqss/votemainwidget.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Works on its own copy, for the log only. The masked item moves to the end: "token=abc&id=7" is
// logged as "id=7&token=***".
QString masked(QUrl url)
{
    QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("token"))) {
        query.removeAllQueryItems(QStringLiteral("token"));
        query.addQueryItem(QStringLiteral("token"), QStringLiteral("***"));
        url.setQuery(query);
    }
    return url.toString();
}

} // namespace

RVoteMainWidget::RVoteMainWidget(QWidget *parent)
    : QDialog(parent)
{
    // Used by updateVoteList to centre the window. Without a parent both stay at their defaults
    // until setMainWindowGeometry is called.
    if (parent) {
        m_mainRect = parent->rect();
        m_mainPos = parent->pos();
    }
    setObjectName(QStringLiteral("RVoteMainWidget"));
    // The window's look before its pages exist: a page that measured itself
    // under the meeting window's sheet alone kept that measure when this
    // sheet came later, and the empty page's Create button drew in the
    // plain style.
    m_ratio = Wendrill::displayRadio();
    setStyleSheet(windowStyleSheet(m_ratio));
    resize(400, 300);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_title = new RNomalTitleBar(this);
    m_title->setObjectName(QStringLiteral("titlewidget"));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    column->addWidget(m_title);
    column->addWidget(m_stack);

    m_create = new RCreateVoteWidget(m_stack);
    m_create->setObjectName(QStringLiteral("page_CreateVote"));
    m_list = new RVoteListWidget(m_stack);
    m_list->setObjectName(QStringLiteral("page_VotingList"));
    m_webPage = new QWidget(m_stack);
    m_webPage->setObjectName(QStringLiteral("page_WebEngineView"));
    // The page view fills its page: sized once at its load, it stayed at
    // the size the page had while another page was in front (a few pixels
    // in the corner).
    auto *webColumn = new QVBoxLayout(m_webPage);
    webColumn->setObjectName(QStringLiteral("verticalLayout_web"));
    webColumn->setSpacing(0);
    webColumn->setContentsMargins(0, 0, 0, 0);
    auto *loading = new QWidget(m_stack);
    loading->setObjectName(QStringLiteral("page_Loading_2"));
    auto *loadingColumn = new QVBoxLayout(loading);
    loadingColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    loadingColumn->setSpacing(0);
    loadingColumn->setContentsMargins(0, 0, 0, 0);
    loadingColumn->addStretch(1);
    m_loadingLabel = new QLabel(loading);
    m_loadingLabel->setObjectName(QStringLiteral("label_Loading"));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    // The animation says it; the name is for whoever cannot see it.
    m_loadingLabel->setAccessibleName(tr("Loading..."));
    m_loadingMovie = new QMovie(QStringLiteral(":/image/vote_loading.gif"), QByteArray(), this);
    m_loadingLabel->setMovie(m_loadingMovie);
    loadingColumn->addWidget(m_loadingLabel);
    loadingColumn->addStretch(1);
    // The order must match enum Page, whose values are used directly as stack indexes: create 0,
    // list 1, web 2, loading 3.
    m_stack->addWidget(m_create);
    m_stack->addWidget(m_list);
    m_stack->addWidget(m_webPage);
    m_stack->addWidget(loading);
    m_stack->setCurrentIndex(LoadingPage);

    setWindowTitle(tr("vote"));
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    m_title->setTitleText(tr("vote"));
    m_title->setMinButtonVisible(false);
    connect(m_title, &RNomalTitleBar::signal_min, this, &QWidget::showMinimized);
    connect(m_title, &RNomalTitleBar::signal_close, this, &QWidget::close);

    connect(m_create, &RCreateVoteWidget::signal_newVote, this, &RVoteMainWidget::loadVoteUI);
    connect(m_list, &RVoteListWidget::signal_manage, this, &RVoteMainWidget::loadVoteUI);
    connect(m_list, &RVoteListWidget::signal_vote, this, &RVoteMainWidget::loadVoteUI);
    connect(m_list, &RVoteListWidget::signal_newVote, this, &RVoteMainWidget::loadVoteUI);
}

RVoteMainWidget::~RVoteMainWidget()
{
    // The notice is made without a parent, so no other object's destructor takes it along. If it
    // is already gone the QPointer is null and the delete does nothing.
    delete m_notice.data();
}

RVotePageView *RVoteMainWidget::pageView() const
{
    return m_view.data();
}

LinkDialog *RVoteMainWidget::notice() const
{
    return m_notice.data();
}

void RVoteMainWidget::setManagePower(bool power)
{
    m_list->setManagePower(power);
    m_create->setManagePower(power);
}

void RVoteMainWidget::setCreateVoteUrl(const std::string &url)
{
    m_createUrl = QString::fromStdString(url);
    // Cleared for an empty answer too, so a later press of Create gets the notice instead of
    // waiting for an address that has already been answered.
    m_createAsked = false;
    if (!m_createPending)
        return;
    m_createPending = false;
    setLoading(false);
    if (m_createUrl.trimmed().isEmpty()) {
        m_pageOpen = false;
        setCurrentPage(m_list->model()->rowCount() > 0 ? ListPage : CreatePage);
        showNotice(tr("The poll page could not be opened"));
        return;
    }
    // For kind 0 the address comes from m_createUrl, so the empty arguments lose nothing.
    loadVoteUI(0, QString(), QString(), 0);
}

void RVoteMainWidget::setDomains(const std::string &domains)
{
    m_domains = domains;
}

void RVoteMainWidget::setMainWindowGeometry(QPoint position, QRect rectangle)
{
    m_mainPos = position;
    m_mainRect = rectangle;
}

void RVoteMainWidget::updateVoteList(const RVoteListCopy &list)
{
    if (!m_pageOpen)
        setCurrentPage(list.items.isEmpty() ? CreatePage : ListPage);
    // Tested after the switch above, so it is withheld only while the web page stays in front. A
    // directly connected slot still sees the previous token and rows.
    if (currentPage() != WebPage)
        Q_EMIT signal_updateStatus();
    m_token = list.token;
    m_list->setVoteList(list);
    m_listReceived = true;
    // Placed only when it was hidden, so a window the user has moved stays put. A 400x300 window
    // over a 1200x800 one at (100, 50) goes to x = 100 + 400 = 500, y = 50 + 250 = 300.
    if (isHidden()) {
        showNormal();
        move(m_mainPos.x() + (m_mainRect.width() - width()) / 2,
             m_mainPos.y() + (m_mainRect.height() - height()) / 2);
    }
    raise();
    // With no page open the old view is deleted; the next request makes a new one.
    if (m_view && !m_pageOpen && !isHidden())
        dropPageView();
}

void RVoteMainWidget::refreshVoteList()
{
    m_listReceived = false;
    Q_EMIT signal_updateVoteList();
}

void RVoteMainWidget::requestCreateVoteUrl()
{
    // Set before the signal: an address delivered inside it clears the flag in setCreateVoteUrl,
    // and setting it afterwards would leave it on with no answer to come.
    m_createAsked = true;
    Q_EMIT signal_createVoteUrl();
}

void RVoteMainWidget::setCurrentPage(int page)
{
    // Only the list page ends an open page here; code that falls back to the create page has to
    // clear m_pageOpen itself.
    if (page == ListPage)
        m_pageOpen = false;
    m_stack->setCurrentIndex(page);
}

int RVoteMainWidget::currentPage() const
{
    return m_stack->currentIndex();
}

void RVoteMainWidget::showNotice(const QString &text, QWidget *over)
{
    if (!m_notice) {
        m_notice = new LinkDialog(nullptr, 2000);
        m_notice->setWindowFlags(m_notice->windowFlags() | Qt::Tool | Qt::FramelessWindowHint |
                                 Qt::WindowStaysOnTopHint);
    }
    m_notice->setLinkText(text);
    // The new text's size is needed before the centring below.
    m_notice->adjustSize();
    QWidget *centre = over ? over : this;
    // pos() is in screen coordinates only for a window; a child's is relative to its parent and
    // has to be mapped.
    const QPoint at = centre->isWindow() ? centre->pos() : centre->mapToGlobal(QPoint(0, 0));
    m_notice->move(at.x() + (centre->width() - m_notice->width()) / 2,
                   at.y() + (centre->height() - m_notice->height()) / 2);
    // Not modal: a burst of notices replaces the text of the one shown.
    m_notice->show();
    m_notice->raise();
}

QUrl RVoteMainWidget::pageAddress(const QString &base, const QString &token,
                                  const std::string &domains, QString *logged)
{
    QString service = QString::fromStdString(domains).trimmed();
    if (!service.isEmpty() && !service.contains(QLatin1String("://")))
        service.prepend(QLatin1String("https://"));
    QUrl url(base.trimmed(), QUrl::TolerantMode);
    // A relative address is resolved against the service. The closing slash matters because
    // resolving replaces the last path segment: "vote" against "/a" gives "/vote", against "/a/"
    // it gives "/a/vote". An address with its own scheme skips this and is judged by the check at
    // the end.
    if (url.scheme().isEmpty())
        url = QUrl(service.endsWith(QLatin1Char('/')) ? service : service + QLatin1Char('/'))
                  .resolved(url);
    if (!token.isEmpty()) {
        // A token already in the address gives way to this one, so the query holds just one. "a&b"
        // goes in as "a%26b".
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("token"));
        // In the query's encoded form, so that "&", "=" or "+" in the token
        // stay part of it.
        query.addQueryItem(QStringLiteral("token"),
                           QString::fromLatin1(QUrl::toPercentEncoding(token)));
        url.setQuery(query);
    }
    // Filled before the check, so that a refused address can be logged too.
    if (logged)
        *logged = masked(url);
    const std::string text = url.toString(QUrl::FullyEncoded).toStdString();
    // The check sees the finished address, after resolving and the token. The empty base is tested
    // separately because it would resolve to the service's own root, a valid address.
    if (base.trimmed().isEmpty() || !url.isValid() || !RVotePageAddress::isAllowed(text, domains))
        return QUrl();
    return url;
}

void RVoteMainWidget::slot_voteInfo(QString) {}

void RVoteMainWidget::loadVoteUI(int kind, QString address, QString pollId, int participationStatus)
{
    // Recorded before the checks below, so isCurrentVote() answers for the last poll asked for,
    // whether or not its page opened.
    m_currentId = pollId;
    QString base;
    if (kind == 0)
        base = m_createUrl;
    else if (kind == 1 || kind == 2)
        base = address;
    else
        return;
    // Only kind 1 is stopped by an earlier participation; kind 2 opens with any status.
    if (kind == 1 && participationStatus != 0) {
        showNotice(tr("You have already participated in this poll"));
        return;
    }
    // The create page's address is asked with the list and may come after
    // it: a press before it came opens the page once it comes.
    m_createPending = kind == 0 && base.trimmed().isEmpty() && m_createAsked;
    if (m_createPending) {
        rtraceLog(2, "RVoteMainWidget::loadVoteUI: the create page opens once its address comes");
        m_pageOpen = true;
        setCurrentPage(LoadingPage);
        setLoading(true);
        return;
    }
    QString logged;
    const QUrl url = pageAddress(base, m_token, m_domains, &logged);
    rtraceLog(2, "RVoteMainWidget::loadVoteUI--{0}--{1}--{2}", logged.toStdString(), kind,
              pollId.toStdString());
    if (url.isEmpty()) {
        showNotice(tr("The poll page could not be opened"));
        return;
    }
    // The token comes with the list, so between refreshVoteList() and the next list no page is
    // opened.
    if (!m_listReceived)
        return;
    // The view is reused until dropPageView deletes it. Connecting only at its making keeps
    // loadFinished to one call for each report.
    if (!m_view) {
        m_view = RVotePageView::make(m_webPage);
        if (!m_view) {
            rtraceLog(3, "RVoteMainWidget::loadVoteUI: no web view in this program");
            showNotice(tr("The poll page could not be opened"));
            return;
        }
        connect(m_view.data(), &RVotePageView::loadFinished, this, &RVoteMainWidget::loadFinished);
        m_webPage->layout()->addWidget(m_view.data());
    }
    // Every page kind keeps its page in front while lists arrive: a create
    // or manage page is not dropped mid-edit by a refresh.
    m_pageOpen = true;
    setCurrentPage(LoadingPage);
    setLoading(true);
    // Comes last: if a view reported its result from inside loadUrl, the loading page would
    // otherwise be put over it.
    m_view->loadUrl(url);
}

void RVoteMainWidget::loadFinished(bool blSsuccess)
{
    rtraceLog(2, "RVoteMainWidget::loadFinished{0}", blSsuccess);
    setLoading(false);
    if (!blSsuccess) {
        // Not left spinning: the user is told, and the list is offered.
        m_pageOpen = false;
        setCurrentPage(m_list->model()->rowCount() > 0 ? ListPage : CreatePage);
        showNotice(tr("The poll page could not be loaded"));
        return;
    }
    if (m_view)
        m_view->show();
    setCurrentPage(WebPage);
}

void RVoteMainWidget::closeEvent(QCloseEvent *event)
{
    // Lets the next list choose the page again and drop the old view. With the pending flag
    // cleared, a late create address is stored without opening a page.
    m_pageOpen = false;
    m_createPending = false;
    m_list->clearVoteList();
    QDialog::closeEvent(event);
}

void RVoteMainWidget::setLoading(bool on)
{
    m_loading = on;
    // The movie is touched only when its state has to change, so repeated calls do no harm.
    if (on && m_loadingMovie->state() != QMovie::Running)
        m_loadingMovie->start();
    else if (!on && m_loadingMovie->state() == QMovie::Running)
        m_loadingMovie->stop();
}

void RVoteMainWidget::dropPageView()
{
    if (!m_view)
        return;
    // Disconnected first so that nothing the view emits while being destroyed reaches
    // loadFinished. The delete is immediate, so this must not run from one of the view's own
    // signals; it also nulls m_view, which makes loadVoteUI build another.
    disconnect(m_view.data(), &RVotePageView::loadFinished, this, &RVoteMainWidget::loadFinished);
    delete m_view.data();
}
