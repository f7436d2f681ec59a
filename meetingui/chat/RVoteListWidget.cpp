/*
 * Builds the poll list page: the button for a new poll, the column heads, and a list view fed by
 * RVoteListModel and drawn by RVoteListDelegate. Lists come in through setVoteList, which resets
 * the model and so the view. User actions go out as the page's own signals: presses on a row's
 * buttons are found by the delegate and passed on, and the new poll button adds its own. The role
 * touches just that button, since the rows' buttons depend on the data of each poll.
 */
#include "meetingui/chat/RVoteListWidget.h"

#include "meetingui/chat/RVoteListDelegate.h"
#include "meetingui/chat/RVoteListModel.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

RVoteListWidget::RVoteListWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RVoteListWidget"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_VoteList"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(0);
    // Pushes the new poll button to the right edge.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_newVote = new QPushButton(frame);
    m_newVote->setObjectName(QStringLiteral("pushButton_NewVote"));
    buttonRow->addWidget(m_newVote);
    inner->addLayout(buttonRow);

    auto *head = new QFrame(frame);
    head->setObjectName(QStringLiteral("frame_ListHead"));
    head->setFrameShape(QFrame::StyledPanel);
    head->setFrameShadow(QFrame::Raised);
    m_headLayout = new QHBoxLayout(head);
    m_headLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_headLayout->setSpacing(0);
    m_headLayout->setContentsMargins(0, 0, 0, 0);
    m_nameLabel = new QLabel(head);
    m_nameLabel->setObjectName(QStringLiteral("label_Name"));
    m_statusLabel = new QLabel(head);
    m_statusLabel->setObjectName(QStringLiteral("label_Status"));
    m_operationLabel = new QLabel(head);
    m_operationLabel->setObjectName(QStringLiteral("label_Operation"));
    // Has no size of its own; kept as a member so that setManagePower can set its size later.
    m_headSpacer = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_headLayout->addWidget(m_nameLabel);
    m_headLayout->addWidget(m_statusLabel);
    m_headLayout->addItem(m_headSpacer);
    m_headLayout->addWidget(m_operationLabel);
    inner->addWidget(head);

    m_list = new QListView(frame);
    m_list->setObjectName(QStringLiteral("listView_VoteList"));
    inner->addWidget(m_list);

    m_newVote->setText(tr("new build"));
    m_nameLabel->setText(tr("name"));
    m_statusLabel->setText(tr("status"));
    m_operationLabel->setText(tr("operation"));

    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the scroll bar count in pixels, so the single step below means 5 pixels and not 5
    // rows.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->verticalScrollBar()->setSingleStep(5);
    // The bar is out of sight but still holds the scroll position, so the wheel goes on moving the
    // list.
    m_list->verticalScrollBar()->setHidden(true);
    m_list->setMouseTracking(true);
    // The model comes first because the delegate takes it in its constructor. Both get the page as
    // parent, since a view does not own the model or the delegate set on it.
    m_model = new RVoteListModel(this);
    m_delegate = new RVoteListDelegate(m_model, this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // Signal joined to signal: the type, address, poll id and status pass through unchanged.
    connect(m_delegate, &RVoteListDelegate::signal_manage, this, &RVoteListWidget::signal_manage);
    connect(m_delegate, &RVoteListDelegate::signal_vote, this, &RVoteListWidget::signal_vote);
    // The slot's name also fits Qt's connection by name; calling connectSlotsByName on this page
    // as well would make one click emit signal_newVote twice.
    connect(m_newVote, &QPushButton::clicked, this,
            &RVoteListWidget::on_pushButton_NewVote_clicked);
}

// The view, made before the model and the delegate, goes first with the
// page's children, so it never outlives what it shows.
RVoteListWidget::~RVoteListWidget() = default;

void RVoteListWidget::setManagePower(bool power)
{
    // The header's columns stand over the rows' whoever looks: the rows'
    // columns do not move with the role, and a spacer that grew for a
    // participant pushed "operation" past the window's edge.
    m_headSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_newVote->setVisible(power);
    // A layout keeps its computed sizes, and a spacer's changeSize does not tell it; without this
    // call the header could stay laid out by the old ones.
    m_headLayout->invalidate();
}

void RVoteListWidget::setVoteList(const RVoteListCopy &list)
{
    // Replaces the whole list, so the view also loses its current row; an empty list empties the
    // page.
    m_model->setVotes(list.items);
}

void RVoteListWidget::clearVoteList()
{
    m_model->clearVotes();
}

void RVoteListWidget::on_pushButton_NewVote_clicked()
{
    // The first number tells the three actions apart: 0 here, 1 for vote and 2 for manage from the
    // delegate. No poll exists yet, so the address and id are empty.
    Q_EMIT signal_newVote(0, QString(), QString(), 0);
}
