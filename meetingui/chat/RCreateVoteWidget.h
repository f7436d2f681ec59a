#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QPushButton;

// The vote window's page while the meeting has no poll: "No voting" and,
// for users who may manage polls, "Create Vote".
class MIVAREXWINDOW_EXPORT RCreateVoteWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RCreateVoteWidget(QWidget *parent = nullptr);
    ~RCreateVoteWidget() override;

    // Both show "Create Vote" only to users who may create polls.
    void setManagePower(bool power);
    void setCreateVoteVisible(bool visible);
    QPushButton *createButton() const { return m_create; }
    QLabel *iconLabel() const { return m_icon; }
    QLabel *textLabel() const { return m_text; }

Q_SIGNALS:
    void signal_newVote(int iTtype, QString qstrUr, QString qstrVoteId, int iParticipationStatus);

public Q_SLOTS:
    void on_pushButton_CreateVote_clicked();

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_create = nullptr;
};
