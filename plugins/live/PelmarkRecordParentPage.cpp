/*
 * Lays out the two text tabs over two PelmarkRecordPage bodies and passes calls and signals
 * between them and the owner. A tab click restyles both buttons, shows one body with its underline
 * and hides the other. Records, page indexes and selections go to the body the method names, while
 * transcript news goes to the user's own recordings alone. The signals connected in the
 * constructor are emitted again unchanged, so the owner needs to connect only to this widget.
 */
#include "plugins/live/PelmarkRecordParentPage.h"

#include "foundation/ui/UiHelpers.h"
#include "plugins/live/PelmarkRecordPage.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Lives {

namespace {

// A tab's column: the button, then its short underline.
QVBoxLayout *tabColumn(QWidget *parent, const char *name, const char *lineRow, QPushButton *button,
                       QFrame *line)
{
    // The column ends up with three items: the button at 0, a stretching spacer at 1 that pushes
    // the underline to the bottom, and the underline's row at 2. The constructor reaches for the
    // row by that index.
    auto *column = new QVBoxLayout;
    column->setObjectName(QLatin1String(name));
    column->setSpacing(0);
    // A margin of -1 stands for the style's default, so only the bottom one is fixed here, at 5.
    column->setContentsMargins(-1, -1, -1, 5);
    column->addWidget(button);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(lineRow));
    row->setSpacing(0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    row->addWidget(line);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addLayout(row);
    // No parent is needed: the button and the line already belong to the head frame, and the
    // layouts are adopted when the caller adds the column to the head layout.
    Q_UNUSED(parent);
    return column;
}

} // namespace

PelmarkRecordParentPage::PelmarkRecordParentPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PelmarkRecordParentPage"));
    resize(864, 432);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_head = new QFrame(this);
    m_head->setObjectName(QStringLiteral("pagehead_frame"));
    m_head->setFrameShape(QFrame::StyledPanel);
    m_head->setFrameShadow(QFrame::Raised);
    auto *head = new QHBoxLayout(m_head);
    head->setObjectName(QStringLiteral("horizontalLayout"));
    head->setSpacing(10);
    head->setContentsMargins(24, 0, 0, 2);
    m_myTab = new QPushButton(m_head);
    m_myTab->setObjectName(QStringLiteral("pushButton_myrecord"));
    m_line = new QFrame(m_head);
    m_line->setObjectName(QStringLiteral("line"));
    m_shareTab = new QPushButton(m_head);
    m_shareTab->setObjectName(QStringLiteral("pushButton_sharerecord"));
    m_line2 = new QFrame(m_head);
    m_line2->setObjectName(QStringLiteral("line_2"));
    QVBoxLayout *mine =
        tabColumn(m_head, "verticalLayout_2", "horizontalLayout_2", m_myTab, m_line);
    // Item 2 is the underline's row made in tabColumn(). If the order there changes, layout()
    // returns null for a button or a spacer and this line crashes, so the two must be changed
    // together.
    static_cast<QHBoxLayout *>(mine->itemAt(2)->layout())->setContentsMargins(-1, 0, -1, -1);
    head->addLayout(mine);
    head->addLayout(
        tabColumn(m_head, "verticalLayout_3", "horizontalLayout_4", m_shareTab, m_line2));
    // Takes up the spare width, which keeps both tabs at the left.
    head->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_head);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("pagebottom_stackedWidget"));
    m_mine = new PelmarkRecordPage;
    m_mine->setObjectName(QStringLiteral("page_myrecordlist"));
    m_shared = new PelmarkRecordPage;
    m_shared->setObjectName(QStringLiteral("page_sharemyrecordlist"));
    // Own recordings get index 0 and shared ones index 1; setCurrentIndex() picks the tab by the
    // same numbers.
    m_stack->addWidget(m_mine);
    m_stack->addWidget(m_shared);
    layout->addWidget(m_stack);
    // Connected by hand although the slot names follow Qt's auto-connect pattern. A call to
    // connectSlotsByName() would connect them a second time, and each click would run its slot
    // twice.
    connect(m_myTab, &QPushButton::clicked, this,
            &PelmarkRecordParentPage::on_pushButton_myrecord_clicked);
    connect(m_shareTab, &QPushButton::clicked, this,
            &PelmarkRecordParentPage::on_pushButton_sharerecord_clicked);
    // Read once, for the font size in setTabTexts(). The tabs carry no text until the owner calls
    // that method.
    m_ratio = Lomadex::displayRadio();

    m_myTab->setAccessibleName(QStringLiteral("pushButton_myrecord"));
    m_shareTab->setAccessibleName(QStringLiteral("pushButton_sharerecord"));
    connect(m_mine, &PelmarkRecordPage::signal_watchLiveClicked, this,
            &PelmarkRecordParentPage::signal_watchLiveClicked);
    connect(m_mine, &PelmarkRecordPage::signal_createRecorder, this,
            &PelmarkRecordParentPage::signal_createRecorder);
    connect(m_mine, &PelmarkRecordPage::signal_downloadRecord, this,
            &PelmarkRecordParentPage::signal_downloadRecord);
    connect(m_mine, &PelmarkRecordPage::signal_getLiveList, this,
            &PelmarkRecordParentPage::signal_getLiveList);
    connect(m_shared, &PelmarkRecordPage::signal_watchLiveClicked, this,
            &PelmarkRecordParentPage::signal_watchLiveClicked);
    connect(m_mine, &PelmarkRecordPage::signal_CancelShare, this,
            &PelmarkRecordParentPage::signal_CancelShare);
    connect(m_mine, &PelmarkRecordPage::signal_ShareRecord, this,
            &PelmarkRecordParentPage::signal_ShareRecord);
    // Only the user's own recordings offer the row pop-up.
    m_mine->setMyRecordList(true);
    m_shared->setMyRecordList(false);
    // Comes last because it uses both buttons, both lines and both pages. It leaves the own
    // recordings selected and the shared page and its underline hidden.
    on_pushButton_myrecord_clicked();
}

void PelmarkRecordParentPage::selectTab(QPushButton *on, QPushButton *off)
{
    // Style sheets can select on this property, but Qt does not look at the rules again when a
    // dynamic property changes. Setting the style anew makes it do so; without that the tabs would
    // keep their former look.
    on->setProperty("ButtonStyle", 1);
    off->setProperty("ButtonStyle", 0);
    on->setStyle(QApplication::style());
    off->setStyle(QApplication::style());
}

void PelmarkRecordParentPage::on_pushButton_myrecord_clicked()
{
    selectTab(m_myTab, m_shareTab);
    // The other page is hidden first, so the two are not shown side by side for a moment.
    m_shared->hide();
    m_mine->show();
    m_line2->hide();
    m_line->show();
}

void PelmarkRecordParentPage::on_pushButton_sharerecord_clicked()
{
    selectTab(m_shareTab, m_myTab);
    m_mine->hide();
    m_shared->show();
    m_line->hide();
    m_line2->show();
}

void PelmarkRecordParentPage::setTabTexts(const QString &myText, const QString &shareText)
{
    // Measured at 15 pixels and in the selected tab's weight: the style
    // sheet draws the selected text bold, which a regular measure cuts.
    QFont font(QStringLiteral("Microsoft YaHei"));
    // The size is cut to whole pixels: at a ratio of 1.5, 15 becomes 22.5 and then 22.
    font.setPixelSize(int(15 * m_ratio));
    font.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(font);
    // The button gets exactly the measured width and does not follow its text later, so a change
    // of language has to come through this method again.
    m_myTab->setFixedWidth(metrics.horizontalAdvance(myText));
    m_myTab->setText(myText);
    m_shareTab->setFixedWidth(metrics.horizontalAdvance(shareText));
    m_shareTab->setText(shareText);
}

void PelmarkRecordParentPage::clearMySelection()
{
    m_mine->clearSelection();
}

void PelmarkRecordParentPage::clearShareSelection()
{
    m_shared->clearSelection();
}

// Empties the rows only; whether the empty notice or another page then shows is up to
// setSharePageIndex().
void PelmarkRecordParentPage::clearShareRecords()
{
    m_shared->clearRecords();
}

void PelmarkRecordParentPage::setMyPageIndex(int index)
{
    m_mine->setCurrentIndex(index);
}

void PelmarkRecordParentPage::setSharePageIndex(int index)
{
    m_shared->setCurrentIndex(index);
}

// An index other than 0 or 1 selects no tab, and the stack ignores it as well.
void PelmarkRecordParentPage::setCurrentIndex(int index)
{
    m_stack->setCurrentIndex(index);
    // The tabs show their pages by hiding the other one: the tab of the page
    // asked for is selected with it, so a later login does not open on the
    // shared list under the own list's tab.
    if (index == 0)
        on_pushButton_myrecord_clicked();
    else if (index == 1)
        on_pushButton_sharerecord_clicked();
}

int PelmarkRecordParentPage::currentIndex() const
{
    return m_stack->currentIndex();
}

// Fills the list without turning its page: after a wait the owner also calls setMyPageIndex() to
// bring the list up.
void PelmarkRecordParentPage::setMyRecords(const slothjson::RRecords_Response_t &reply)
{
    m_mine->setRecords(reply);
}

void PelmarkRecordParentPage::setShareRecords(const slothjson::RRecords_Response_t &reply)
{
    m_shared->setRecords(reply);
}

void PelmarkRecordParentPage::updateConvertStatus(const std::string &recordIdString,
                                                  int convertStatus, const std::string &taskId)
{
    // Goes to the own recordings only; a row of the shared list with the same id keeps its status.
    m_mine->updateConvertStatus(recordIdString, convertStatus, taskId);
}

void PelmarkRecordParentPage::handleCreateRecorderReply(
    const slothjson::RRCreateRecorder_Response_t &reply)
{
    // Only the own page's requests are passed on by this widget, so the answer belongs there,
    // where the id of the last request is kept for answers that name none.
    m_mine->handleCreateRecorderReply(reply);
}

void PelmarkRecordParentPage::showMyRecord(int row)
{
    // Selects the tab, but not the page within it: the row can be seen only if that page is at its
    // list.
    on_pushButton_myrecord_clicked();
    m_mine->selectRecord(row);
}

void PelmarkRecordParentPage::showShareRecord(int row)
{
    on_pushButton_sharerecord_clicked();
    m_shared->selectRecord(row);
}

} // namespace Lives
