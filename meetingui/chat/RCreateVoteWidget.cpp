/*
 * Builds the empty vote page in code: an icon, a text and a button stacked in the middle of a
 * frame. A click on the button leaves as signal_newVote, and the two visibility setters act on
 * that same button.
 */
#include "meetingui/chat/RCreateVoteWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

RCreateVoteWidget::RCreateVoteWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RCreateVoteWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_CreateVote"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *frameColumn = new QVBoxLayout(frame);
    frameColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    frameColumn->setSpacing(0);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin below the row both expand, as do the two beside the column, so the
    // icon, text and button stay centred at any window size.
    frameColumn->addItem(new QSpacerItem(20, 122, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    frameColumn->addLayout(row);
    frameColumn->addItem(new QSpacerItem(20, 121, QSizePolicy::Minimum, QSizePolicy::Expanding));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    row->addLayout(column);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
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
    m_text->setText(tr("No voting"));
    m_create->setText(tr("Create Vote"));
    // The slot's name follows Qt's auto-connection pattern, but connectSlotsByName() is not called
    // here, so this is the connection that makes the button work. Adding that call as well would
    // emit signal_newVote twice per click.
    connect(m_create, &QPushButton::clicked, this,
            &RCreateVoteWidget::on_pushButton_CreateVote_clicked);
}

RCreateVoteWidget::~RCreateVoteWidget() = default;

void RCreateVoteWidget::setManagePower(bool power)
{
    // Sets the same flag as setCreateVoteVisible(), so the two do not combine: after
    // setManagePower(false), setCreateVoteVisible(true) shows the button again. The last call
    // wins.
    m_create->setVisible(power);
}

void RCreateVoteWidget::setCreateVoteVisible(bool visible)
{
    m_create->setVisible(visible);
}

void RCreateVoteWidget::on_pushButton_CreateVote_clicked()
{
    // A new vote has no id or address yet, so the strings go out empty and both numbers as 0.
    Q_EMIT signal_newVote(0, QString(), QString(), 0);
}
