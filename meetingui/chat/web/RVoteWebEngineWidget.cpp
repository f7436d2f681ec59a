#include "meetingui/chat/web/RVoteWebEngineWidget.h"

#include "meetingui/chat/web/RCustomWebEnginePage.h"
#include "meetingui/chat/web/RWebObject.h"

#include "platform/corelib/RLog.h"
#include "platform/guikit/ROpenGlCheck.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>

#include <unistd.h>

RVoteWebEngineWidget::RVoteWebEngineWidget(QWidget *parent)
    : RVotePageView(parent)
{
    setObjectName(QStringLiteral("RVoteWebEngineWidget"));
    resize(400, 300);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("webView"));
    column->addWidget(m_view, 1);
    m_page = new RCustomWebEnginePage(m_view);
    m_view->setPage(m_page);
    m_view->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    // The poll pages speak the language they are asked in: the program's
    // own, not the desktop's.
    m_page->profile()->setHttpAcceptLanguage(
        Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
            ? QStringLiteral("zh-CN,zh;q=0.9")
            : QStringLiteral("en-US,en;q=0.9"));
    connect(m_page, &QWebEnginePage::loadFinished, this, &RVotePageView::loadFinished);
    m_bridge = new RWebObject(this);
    connect(m_bridge, &RWebObject::sig_VoteInfo, this, &RVoteWebEngineWidget::sig_VoteInfo);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
}

RVoteWebEngineWidget::~RVoteWebEngineWidget() = default;

void RVoteWebEngineWidget::loadUrl(const QUrl &url)
{
    m_view->load(url);
    m_view->showMaximized();
    m_view->setFocus();
}

void RVoteWebEngineWidget::install()
{
    // The web engine refuses to start its page processes with their sandbox
    // for root, and does not refuse the page: it ends the whole program
    // with exit() at the first view, under the meeting's running threads,
    // whose static state that exit then frees under them (the program fell
    // over at "Create poll"). As root its sandbox is off: the view shows only
    // the service's own https pages (RVotePageAddress), without plug-ins.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // Before the trace log starts: on the error stream, which the host
        // keeps in its log.
        std::fprintf(stderr, "RVoteWebEngineWidget: running as root, the poll pages run without "
                             "the web engine's sandbox\n");
    }
    RVotePageView::setMaker([](QWidget *parent) -> RVotePageView * {
        if (!openGlUsable()) {
            rtraceLog(3, "RVoteWebEngineWidget: no usable OpenGL here, so no web page view");
            return nullptr;
        }
        return new RVoteWebEngineWidget(parent);
    });
}
