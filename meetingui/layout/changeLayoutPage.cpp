/*
 * Shows a grid of the available layouts, each as a miniature picture with its name below.
 * updateLayoutList throws the old cells away and builds a ModelLayout frame around an
 * RItemLayoutWidget for every layout it is given. A click on a picture comes out as the page's own
 * signal_layoutClicked, with the picture's arguments passed on. m_cells and m_items run in step
 * with the list of layouts and are filled and cleared together. Sizes are scaled by the display
 * ratio read in the constructor.
 */
#include "meetingui/layout/changeLayoutPage.h"

#include "meetingui/layout/RItemLayoutWidget.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTextCodec>
#include <QVBoxLayout>

// Builds the frame as two stacked parts: an empty box for the picture, filled later by
// addLayoutWidget, and a title row under it. The two boxes have margins of their own, so the
// picture and the name can be set in separately.
ModelLayout::ModelLayout(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ModelLayout"));
    resize(70, 107);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("modelbottom_widget"));
    outer->addWidget(bottom);
    auto *column = new QVBoxLayout(bottom);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("model_horizontalLayout"));
    row->setSpacing(0);
    QMargins margins = row->contentsMargins();
    // Only the bottom margin is changed, to keep the picture 8 pixels off the title; the other
    // three stay as the layout reports them.
    margins.setBottom(8);
    row->setContentsMargins(margins);
    column->addLayout(row);
    auto *centre = new QWidget(bottom);
    centre->setObjectName(QStringLiteral("model_centerlayoutwidget"));
    row->addWidget(centre);
    auto *centreLayout = new QVBoxLayout(centre);
    centreLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    centreLayout->setSpacing(0);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    m_itemLayout = new QVBoxLayout;
    m_itemLayout->setObjectName(QStringLiteral("model_verticalLayout"));
    m_itemLayout->setSpacing(0);
    centreLayout->addLayout(m_itemLayout);
    auto *titleWidget = new QWidget(bottom);
    titleWidget->setObjectName(QStringLiteral("widget"));
    column->addWidget(titleWidget);
    // Puts the title last in the stacking order, so it is drawn above the picture's part should
    // the two overlap.
    titleWidget->raise();
    m_titleBox = new QVBoxLayout(titleWidget);
    m_titleBox->setObjectName(QStringLiteral("verticalLayout_3"));
    m_titleBox->setSpacing(0);
    m_titleBox->setContentsMargins(0, 0, 0, 0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("model_titleLayout"));
    titleRow->setSpacing(0);
    m_titleBox->addLayout(titleRow);
    m_title = new QLabel(titleWidget);
    m_title->setObjectName(QStringLiteral("model_titlelabel"));
    m_title->setAlignment(Qt::AlignCenter);
    titleRow->addWidget(m_title);
}

ModelLayout::~ModelLayout() = default;

void ModelLayout::addLayoutWidget(QWidget *widget)
{
    // The layout also makes the frame the widget's parent, so the picture is destroyed together
    // with its frame.
    m_itemLayout->addWidget(widget);
}

void ModelLayout::setTitle(const QString &title)
{
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setText(title);
}

QString ModelLayout::title() const
{
    return m_title->text();
}

void ModelLayout::setTitleMargins(int left, int top, int right, int bottom)
{
    m_titleBox->setContentsMargins(left, top, right, bottom);
}

void ModelLayout::setItemMargins(int left, int top, int right, int bottom)
{
    m_itemLayout->setContentsMargins(left, top, right, bottom);
}

// Reacts to any mouse button. The base class is not called, as it would ignore the press and let
// it travel on to the parent. Presses on the background of the picture inside arrive here too,
// since the picture passes them up.
void ModelLayout::mousePressEvent(QMouseEvent *)
{
    emit signal_layoutClicked(3);
}

changeLayoutPage::changeLayoutPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("changeLayoutPage"));
    resize(513, 341);
    setWindowTitle(tr("Form"));
    m_ratio = Wendrill::displayRadio();
    // Scales a length and cuts it to whole pixels: at a ratio of 1.5, 21 becomes 31.
    const auto r = [this](int v) { return static_cast<int>(v * m_ratio); };
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *change = new QWidget(this);
    change->setObjectName(QStringLiteral("changewidget"));
    outer->addWidget(change);
    auto *changeLayout = new QVBoxLayout(change);
    changeLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    changeLayout->setSpacing(0);
    changeLayout->setContentsMargins(r(40), r(10), r(34), r(2));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    changeLayout->addLayout(row);
    auto *centre = new QWidget(change);
    centre->setObjectName(QStringLiteral("change_centerwidget"));
    row->addWidget(centre);
    auto *centreLayout = new QVBoxLayout(centre);
    centreLayout->setObjectName(QStringLiteral("centermarghorizontalLayout"));
    centreLayout->setSpacing(0);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    auto *gridRow = new QHBoxLayout;
    gridRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    centreLayout->addLayout(gridRow);
    m_grid = new QGridLayout;
    m_grid->setObjectName(QStringLiteral("changeLayout_centergridLayout"));
    m_grid->setSpacing(0);
    m_grid->setHorizontalSpacing(r(21));
    gridRow->addLayout(m_grid);
    // The two expanding spacers, one to the right of the grid and one below it, take up the spare
    // room and keep the cells together at the top left.
    gridRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    centreLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_sixteenScreen = readSixteenScreenSetting();
}

changeLayoutPage::~changeLayoutPage()
{
    // Has to run here, while the grid still exists: the base class destructor deletes the child
    // widgets and layouts afterwards.
    clearCells();
}

// Empties the grid and both lists. Deletion is put off because a new list of layouts may arrive
// while a cell's click is still being handled.
void changeLayoutPage::clearCells()
{
    for (int i = 0; i < m_cells.size(); ++i) {
        // Taking the parent away also hides the cell, so it is gone from the page at once although
        // it is deleted later.
        m_cells[i]->setParent(nullptr);
        m_grid->removeWidget(m_cells[i]);
        // The item lies inside its cell: the cell takes it along.
        m_cells[i]->deleteLater();
    }
    m_cells.clear();
    // These pointers die with the cells, so the list must not outlive them.
    m_items.clear();
}

void changeLayoutPage::setGridHorizontalSpacing(int spacing)
{
    m_grid->setHorizontalSpacing(spacing);
}

// The type is an identifier and not a cell count: 1001 is the five-cell screen and 30 the
// twelve-cell one. An unknown type gives an empty string, which updateLayoutList shows as a blank
// title.
QString changeLayoutPage::layoutName(int type)
{
    switch (type) {
    case 0:
        return tr("Automatic screen");
    case 104:
        return tr("Speaker mode");
    case 1:
        return tr("One screen");
    case 2:
        return tr("Two screen");
    case 3:
        return tr("Three screen");
    case 4:
        return tr("Four screen");
    case 1001:
        return tr("Five screen");
    case 6:
        return tr("Six screen");
    case 7:
        return tr("Seven screen");
    case 8:
        return tr("Eight screen");
    case 9:
        return tr("Nine screen");
    case 10:
        return tr("Ten screen");
    case 30:
        return tr("twelve screen");
    case 13:
        return tr("thirteen screen");
    case 16:
        return tr("Sixteen screen");
    default:
        return QString();
    }
}

bool changeLayoutPage::readSixteenScreenSetting()
{
    const QString path = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    // Without the file the answer is false, and returning here keeps the write below from creating
    // one.
    if (!QFile::exists(path))
        return false;
    Wendrill::RIniSettings settings(path);
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
    const QString key = QStringLiteral("/ChangeLayout/sisteenscreen_enabled");
    // A missing or empty entry is written back as false, so the key can be found in the file
    // afterwards. This makes the call a write as well as a read.
    if (settings.value(key, QVariant()).toString().isEmpty())
        settings.setValue(key, false);
    return settings.value(key, false).toBool();
}

// Rebuilds the whole page from the list, in the order given; an empty list leaves it empty.
// currentType is only stored here and does not change how the cells look.
void changeLayoutPage::updateLayoutList(const std::vector<rudvane::RRtcLayoutInfo> &layouts,
                                        int currentType)
{
    m_currentType = currentType;
    clearCells();
    const auto r = [this](int v) { return static_cast<int>(v * m_ratio); };
    for (size_t j = 0; j < layouts.size(); ++j) {
        // Both widgets start without a parent. The picture gets the frame as its parent in
        // addLayoutWidget, and the frame gets the grid's widget in addWidget.
        auto *cell = new ModelLayout;
        auto *item = new RItemLayoutWidget;
        // Lets a press between the cell buttons choose the layout too, not just one on a button.
        item->setClickEmitEnabled(true);
        cell->setItemMargins(r(4), r(4), r(3), 0);
        // The name spans the picture above it, centred under it: with the
        // right margin larger than the left, "Automatic screen" and
        // "Sixteen screen" lost their ends to the cell's edges.
        cell->setTitleMargins(r(4), r(8), r(3), r(14));
        // The empty text leaves the cells blank, except in layout 0, where they read "auto". With
        // -1 nothing is highlighted until the mouse enters the picture. At ratio 1 the picture is
        // 94 by 56 with a margin of 2.
        item->createItemLayout(QString(), r(2), r(94), r(56), layouts[j], -1, false);
        cell->addLayoutWidget(item);
        cell->setTitle(layoutName(layouts[j].layoutStyle));
        m_cells.append(cell);
        m_items.append(item);
        const int index = static_cast<int>(j);
        // Fills the grid row by row, which leaves no holes as long as the two widths are equal.
        // With both at 4, index 5 goes to row 1, column 1.
        m_grid->addWidget(cell, index / m_rowWidth, index % m_columnWidth);
        // One signal is tied straight to the other, so the page needs no slot. The connection ends
        // when the picture is deleted, and clearCells has nothing to disconnect.
        connect(item, &RItemLayoutWidget::signal_Layout, this,
                &changeLayoutPage::signal_layoutClicked);
    }
}
