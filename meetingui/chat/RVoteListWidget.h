/*
 * Declares the list page as a holder of a model, a delegate and a view, filled from outside
 * through setVoteList and clearVoteList. The page opens nothing itself. Its three request signals
 * share one argument shape because RVoteMainWidget connects them all to loadVoteUI, where the
 * first argument, not the signal, tells the kind of page.
 */
#pragma once

#include "meetingui/chat/RVoteListData.h"

#include <QWidget>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QSpacerItem;
class RVoteListDelegate;
class RVoteListModel;

// The vote window's list page: the header "name", "status", "operation",
// "new build" for users who may manage polls, and one painted row per poll.
class MIVAREXWINDOW_EXPORT RVoteListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RVoteListWidget(QWidget *parent = nullptr);
    ~RVoteListWidget() override;

    void setManagePower(bool power);
    void setVoteList(const RVoteListCopy &list);
    void clearVoteList();

    // The vote window reads its row count to choose the list or create page after a failure.
    RVoteListModel *model() const { return m_model; }
    RVoteListDelegate *delegate() const { return m_delegate; }
    QListView *listView() const { return m_list; }
    QPushButton *newVoteButton() const { return m_newVote; }
    QSpacerItem *headSpacer() const { return m_headSpacer; }

Q_SIGNALS:
    // In loadVoteUI, qstrUrl is used for iTtype 1 and 2 and ignored for 0.
    void signal_manage(int iTtype, QString qstrUrl, QString qstrVoteId, int iParticipationStatus);
    void signal_vote(int iTtype, QString qstrUrl, QString qstrVoteId, int iParticipationStatus);
    void signal_newVote(int iTtype, QString qstrUr, QString qstrVoteId, int iParticipationStatus);

public Q_SLOTS:
    void on_pushButton_NewVote_clicked();

private:
    float m_ratio = 1.0f;
    RVoteListModel *m_model = nullptr;
    RVoteListDelegate *m_delegate = nullptr;
    QListView *m_list = nullptr;
    QPushButton *m_newVote = nullptr;
    QHBoxLayout *m_headLayout = nullptr;
    QSpacerItem *m_headSpacer = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_operationLabel = nullptr;
};
