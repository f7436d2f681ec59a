/*
 * Shows the members of one sign-in as a two-column table under its own heading row, or a page with
 * a short text when there are none. setSignDetails replaces the whole content on each call,
 * building a new model first and then setting the sizes on the view. The Return button only emits
 * signal_signReturn; leaving the page is up to whoever is connected. Sizes scale with the display
 * ratio read once at construction.
 */
#include "meetingui/chat/RSignDetailsWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

RSignDetailsWidget::RSignDetailsWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Wendrill::displayRadio())
{
    setObjectName(QStringLiteral("RSignDetailsWidget"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    m_return = new QPushButton(tr("Return"), this);
    m_return->setObjectName(QStringLiteral("pushButton_SignReturn"));
    m_return->setIcon(QIcon(QStringLiteral(":/image/arrow.png")));
    auto *title = new QLabel(tr("Sign-in details"), this);
    title->setObjectName(QStringLiteral("label_SignDetails"));
    top->addWidget(m_return);
    top->addStretch(1);
    top->addWidget(title);
    top->addStretch(1);
    column->addLayout(top);
    auto *head = new QFrame(this);
    head->setObjectName(QStringLiteral("frame_SignListHead"));
    auto *headRow = new QHBoxLayout(head);
    auto *name = new QLabel(tr("Member name"), head);
    name->setObjectName(QStringLiteral("label_SignName"));
    auto *time = new QLabel(tr("Sign-in time"), head);
    time->setObjectName(QStringLiteral("label_SignTime"));
    headRow->addWidget(name);
    headRow->addStretch(1);
    headRow->addWidget(time);
    column->addWidget(head);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget_SignDetails"));
    auto *tablePage = new QWidget(m_stack);
    tablePage->setObjectName(QStringLiteral("page_SignDetails"));
    auto *tableColumn = new QVBoxLayout(tablePage);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableView(tablePage);
    m_table->setObjectName(QStringLiteral("tableView_SignDetails"));
    tableColumn->addWidget(m_table);
    auto *emptyPage = new QWidget(m_stack);
    emptyPage->setObjectName(QStringLiteral("page_SignDetailsEmpty"));
    auto *emptyColumn = new QVBoxLayout(emptyPage);
    auto *empty = new QLabel(tr("No sign-in details"), emptyPage);
    empty->setObjectName(QStringLiteral("label_SignDetails_Empty"));
    empty->setAlignment(Qt::AlignCenter);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(empty);
    emptyColumn->addStretch(1);
    // setSignDetails picks the pages by number, so the table has to stay at 0 and the empty page
    // at 1.
    m_stack->addWidget(tablePage);
    m_stack->addWidget(emptyPage);
    column->addWidget(m_stack);

    // The heading frame built above stands in for the view's own headers.
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Standard items are editable by default, so editing is turned off at the view.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    // Connected by hand. The slot's name also fits connectSlotsByName, and calling that as well
    // would emit the return twice per click.
    connect(m_return, &QPushButton::clicked, this,
            &RSignDetailsWidget::on_pushButton_SignReturn_clicked);
}

RSignDetailsWidget::~RSignDetailsWidget() = default;

void RSignDetailsWidget::applyLanguage()
{
    m_return->setProperty("en",
                          Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini")) ? 0 : 1);
    // Setting the style polishes the button again, which lets style sheet rules that test the
    // property see its new value; it therefore has to come second.
    m_return->setStyle(QApplication::style());
}

void RSignDetailsWidget::setSignDetails(const QVector<RSignMember> &members)
{
    m_stack->setCurrentIndex(members.isEmpty() ? 1 : 0);
    // The replaced model goes with its replacement's arrival.
    QStandardItemModel *old = m_model;
    // The view does not take ownership of a model, so this widget is made its parent and the last
    // one goes with it.
    m_model = new QStandardItemModel(this);
    const QFontMetrics metrics(m_table->font());
    for (const RSignMember &m : members) {
        // The name is cut to 245 px for a column of 285 px (367 and 427 at ratio 1.5), so the
        // model may hold a shortened name.
        auto *name = new QStandardItem(
            metrics.elidedText(m.userName, Qt::ElideRight, static_cast<int>(245 * m_ratio)));
        auto *time = new QStandardItem(m.signTime);
        m_model->appendRow({name, time});
    }
    m_table->setModel(m_model);
    // Deleted only once the view has moved to the new model; it is null on the first call, which
    // delete accepts.
    delete old;
    // Widths and heights belong to header sections, which exist only for the columns and rows of
    // the model in use, so they have to be set after setModel.
    m_table->setColumnWidth(1, static_cast<int>(180 * m_ratio));
    m_table->setColumnWidth(0, static_cast<int>(285 * m_ratio));
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_table->setRowHeight(r, static_cast<int>(50 * m_ratio));
    m_table->viewport()->update();
}

void RSignDetailsWidget::on_pushButton_SignReturn_clicked()
{
    Q_EMIT signal_signReturn();
}
