#include "meetingui/chat/RCreateVoteWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RCreateVoteWidget::RCreateVoteWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RCreateVoteWidget"));
    resize(400, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_CreateVote"));
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->addStretch(1);
    m_icon = new QLabel(frame);
    m_icon->setObjectName(QStringLiteral("label_noVoteIcon"));
    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("label_noVoteText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_create = new QPushButton(frame);
    m_create->setObjectName(QStringLiteral("pushButton_CreateVote"));
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
    column->addWidget(m_create, 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_text->setText(tr("No voting"));
    m_create->setText(tr("Create Vote"));
    connect(m_create, &QPushButton::clicked, this,
            &RCreateVoteWidget::on_pushButton_CreateVote_clicked);
}

RCreateVoteWidget::~RCreateVoteWidget() = default;

void RCreateVoteWidget::setManagePower(bool power)
{
    m_create->setVisible(power);
}

void RCreateVoteWidget::on_pushButton_CreateVote_clicked()
{
    Q_EMIT signal_newVote(0, QString(), QString(), 0);
}
