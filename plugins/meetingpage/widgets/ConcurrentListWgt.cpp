/*
 * Builds a frameless popup with a caption row, a two-column table and a confirm button, then fills
 * the table on request. Each update creates a fresh model, hands it to the table and deletes the
 * one before, so the widget owns exactly the model on display. Column widths and row heights are
 * scaled by the display ratio read in the constructor. Confirming hides the popup and keeps its
 * rows.
 */
#include "plugins/meetingpage/widgets/ConcurrentListWgt.h"

#include "foundation/ui/UiHelpers.h"

#include <QBrush>
#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace Pelmark {

ConcurrentListWgt::ConcurrentListWgt(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ConcurrentListWgt"));
    resize(410, 212);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_concurrentList"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto *inner = new QVBoxLayout(m_frame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);

    auto *head = new QHBoxLayout;
    head->setObjectName(QStringLiteral("horizontalLayout"));
    head->setSpacing(0);
    m_timeSection = new QLabel(m_frame);
    m_timeSection->setObjectName(QStringLiteral("label_meetingTimeSection"));
    head->addWidget(m_timeSection);
    head->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_available = new QLabel(m_frame);
    m_available->setObjectName(QStringLiteral("label_available"));
    head->addWidget(m_available);
    inner->addLayout(head);

    m_table = new QTableView(m_frame);
    m_table->setObjectName(QStringLiteral("tableView_concurrentList"));
    inner->addWidget(m_table);

    auto *foot = new QHBoxLayout;
    foot->setObjectName(QStringLiteral("horizontalLayout_2"));
    foot->setSpacing(0);
    foot->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_confirm = new QPushButton(m_frame);
    m_confirm->setObjectName(QStringLiteral("pushButton_confirm"));
    foot->addWidget(m_confirm);
    inner->addLayout(foot);

    // The slot's name fits Qt's connect-by-name pattern, but this explicit connection is the one
    // in use; adding connectSlotsByName() would run the slot twice per click.
    connect(m_confirm, &QPushButton::clicked, this,
            &ConcurrentListWgt::on_pushButton_confirm_clicked);
    m_ratio = Lomadex::displayRadio();
    // The window itself paints no background, so what the user sees comes from the frame and its
    // contents.
    setAttribute(Qt::WA_TranslucentBackground);
    // Runs last because it works on the labels, the table and the button created above.
    initUI();
}

ConcurrentListWgt::~ConcurrentListWgt()
{
    // The model has no Qt parent, so it is deleted by hand, and the table lets go of it first.
    // Before any update m_model is null and the delete does nothing.
    m_table->setModel(nullptr);
    delete m_model;
}

void ConcurrentListWgt::initUI()
{
    // Qt::Tool makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    translatorUI();
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
}

// Can be called again after a language change. It sets the fixed captions and leaves the table
// rows alone.
void ConcurrentListWgt::translatorUI()
{
    m_confirm->setText(tr("I Know"));
    m_available->setText(tr("available concurrency"));
    m_timeSection->setText(tr("StartTime") + QStringLiteral("  -  ") + tr("EndTime"));
}

void ConcurrentListWgt::updateConcurrentList(
    const std::vector<slothjson::RRtcScheduleItem_t> &items)
{
    // On the first call the table has no model yet, hence the check.
    if (QAbstractItemModel *old = m_table->model())
        old->removeRows(0, old->rowCount());
    // Starts with no rows; setItem() below adds them as needed and takes ownership of the items.
    // An empty list therefore leaves an empty table.
    auto *model = new QStandardItemModel(0, 2);
    for (size_t i = 0; i < items.size(); ++i) {
        const slothjson::RRtcScheduleItem_t &item = items[i];
        const int row = int(i);
        // The service's texts, shown as they came (plain items, no markup).
        model->setItem(row, 0,
                       new QStandardItem(QString::fromStdString(item.startTime) +
                                         QStringLiteral("  -  ") +
                                         QString::fromStdString(item.endTime)));
        auto *count = new QStandardItem(QString::number(item.availableCount));
        // The limit is inclusive: a count of 10 is coloured, 11 keeps the default colour.
        if (item.availableCount <= 10)
            count->setForeground(QBrush(QColor(250, 83, 21, 255)));
        model->setItem(row, 1, count);
    }
    // The new model goes in before the old one is deleted, so the table never points at a freed
    // model.
    m_table->setModel(model);
    // The replaced model goes with its rows; the table holds the new one.
    delete m_model;
    m_model = model;
    // Sizes are applied after setModel(), since the columns and rows exist in the table from then
    // on, and again on each update. At a ratio of 1.5 the columns become 90 and 420 wide and the
    // rows 51 high.
    m_table->setColumnWidth(1, int(60 * m_ratio));
    m_table->setColumnWidth(0, int(280 * m_ratio));
    for (int row = 0; row < model->rowCount(); ++row)
        m_table->setRowHeight(row, int(34 * m_ratio));
    m_table->repaint();
}

void ConcurrentListWgt::on_pushButton_confirm_clicked()
{
    // The model survives, so showing the popup again without an update displays the same rows.
    hide();
}

} // namespace Pelmark
