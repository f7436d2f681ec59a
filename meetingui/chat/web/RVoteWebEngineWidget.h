#pragma once

#include "meetingui/chat/RVotePageView.h"

#include "mivarexvoteweb_export.h"

class QWebEngineView;
class RCustomWebEnginePage;
class RWebObject;

// The vote window's web view: the service's poll pages in a web engine view
// without context menu, on a page that refuses invalid certificates. The
// process's proxy settings are left as they are.
class MIVAREXVOTEWEB_EXPORT RVoteWebEngineWidget : public RVotePageView
{
    Q_OBJECT
public:
    explicit RVoteWebEngineWidget(QWidget *parent = nullptr);
    ~RVoteWebEngineWidget() override;

    void loadUrl(const QUrl &url) override;

    // Installs this widget as the vote window's page view; called before the
    // application object exists (it sets what the web engine reads when its
    // first view starts).
    static void install();

    QWebEngineView *view() const { return m_view; }
    RCustomWebEnginePage *page() const { return m_page; }

Q_SIGNALS:
    void sig_VoteInfo(QString msg);

private:
    QWebEngineView *m_view = nullptr;
    RCustomWebEnginePage *m_page = nullptr;
    RWebObject *m_bridge = nullptr;
};
