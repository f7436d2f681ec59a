#pragma once

#include "meetingui/chat/RVoteListData.h"

#include <QRect>
#include <QWidget>

#include "mivarexwindow_export.h"

class QFrame;
class QLabel;
class QPushButton;

// One poll row as the delegate renders it: the name with the participation
// badge, the state icon and text, and the "manage" and "vote" buttons. One
// hidden instance serves every row.
class MIVAREXWINDOW_EXPORT RVoteListItem : public QWidget
{
    Q_OBJECT
public:
    explicit RVoteListItem(QWidget *parent = nullptr);
    ~RVoteListItem() override;

    void setVoteInfo(const RVoteListItemData &row);
    void setParticipateStatus(int value);
    void setVoteStatus(int value);
    int manageButtonWidth() const;
    // Where the buttons stand in the row widget at its present size, as a
    // grab of it paints them; empty for a hidden button.
    QRect manageButtonPlace();
    QRect voteButtonPlace();

    QLabel *nameLabel() const { return m_name; }
    QLabel *badgeLabel() const { return m_badge; }
    QLabel *stateIcon() const { return m_stateIcon; }
    QLabel *stateLabel() const { return m_state; }
    QPushButton *manageButton() const { return m_manage; }
    QPushButton *voteButton() const { return m_vote; }

private:
    QRect buttonPlace(QPushButton *button);
    float m_ratio = 1.0f;
    QLabel *m_name = nullptr;
    QLabel *m_badge = nullptr;
    QLabel *m_stateIcon = nullptr;
    QLabel *m_state = nullptr;
    QPushButton *m_manage = nullptr;
    QPushButton *m_vote = nullptr;
};
