#pragma once

#include "meetingui/chat/RVoteListData.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QUrl>

#include <string>

#include "mivarexwindow_export.h"

class LinkDialog;
class QLabel;
class QMovie;
class QStackedWidget;
class RCreateVoteWidget;
class RNomalTitleBar;
class RVoteListWidget;
class RVotePageView;

// The vote window: the create page (no poll yet), the poll list, the
// service's poll page in a web view, and a loading page. A page, once
// asked for, stays in front while lists arrive, until the user goes back
// to the list, closes the window, or leaves the answering page.
class MIVAREXWINDOW_EXPORT RVoteMainWidget : public QDialog
{
    Q_OBJECT
public:
    enum Page { CreatePage = 0, ListPage = 1, WebPage = 2, LoadingPage = 3 };

    explicit RVoteMainWidget(QWidget *parent = nullptr);
    ~RVoteMainWidget() override;

    void setManagePower(bool power);
    void setCreateVoteUrl(const std::string &url);
    void setDomains(const std::string &domains);
    void setMainWindowGeometry(QPoint position, QRect rectangle);
    void updateVoteList(const RVoteListCopy &list);
    // The list-received flag is cleared first, so an answer that arrives
    // inside the request is kept.
    void refreshVoteList();
    void requestCreateVoteUrl();
    void setCurrentPage(int page);
    int currentPage() const;
    void setVotingFlag(bool voting) { m_pageOpen = voting; }
    bool isCurrentVote(const QString &id) const { return id == m_currentId; }

    // The window's one notice, reused and never modal, centred over the
    // widget (the window when null).
    void showNotice(const QString &text, QWidget *over = nullptr);

    // The address a page request opens: the base resolved against the
    // service, "token" set in its query; empty when it is not https on the
    // service's host. `logged` gets the address with the token masked.
    static QUrl pageAddress(const QString &base, const QString &token, const std::string &domains,
                            QString *logged = nullptr);

    // For the window's own checks.
    bool pageOpen() const { return m_pageOpen; }
    bool listReceived() const { return m_listReceived; }
    bool isLoading() const { return m_loading; }
    // The loading page's animation, running while a page loads.
    QMovie *loadingMovie() const { return m_loadingMovie; }
    RVoteListWidget *listPage() const { return m_list; }
    RCreateVoteWidget *createPage() const { return m_create; }
    RVotePageView *pageView() const;
    LinkDialog *notice() const;
    RNomalTitleBar *titleBar() const { return m_title; }
    QString token() const { return m_token; }

Q_SIGNALS:
    void signal_updateStatus();
    void signal_updateVoteList();
    void signal_createVoteUrl();

public Q_SLOTS:
    void slot_voteInfo(QString msg);
    void loadFinished(bool blSsuccess);
    void loadVoteUI(int kind, QString address, QString pollId, int participationStatus);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setLoading(bool on);
    void dropPageView();

    float m_ratio = 1.0f;
    RNomalTitleBar *m_title = nullptr;
    QStackedWidget *m_stack = nullptr;
    RCreateVoteWidget *m_create = nullptr;
    RVoteListWidget *m_list = nullptr;
    QWidget *m_webPage = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QMovie *m_loadingMovie = nullptr;
    QString m_createUrl;
    QString m_token;
    QString m_currentId;
    // A page (create, answer or manage) was asked for and is in front.
    bool m_pageOpen = false;
    bool m_listReceived = false;
    bool m_loading = false;
    // The create page's address was asked and has not come yet, and a
    // press of Create waits for it.
    bool m_createAsked = false;
    bool m_createPending = false;
    QRect m_mainRect;
    QPoint m_mainPos;
    QPointer<RVotePageView> m_view;
    QPointer<LinkDialog> m_notice;
    std::string m_domains;
};
