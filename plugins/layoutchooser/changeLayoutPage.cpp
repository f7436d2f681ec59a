/*
 * Sets up a frameless window with a title bar and an empty grid, then fills the grid from the
 * templates it is given. The constructor fixes the display ratio, and buildLayoutGrid uses the
 * same value to pick card styles and to scale the thumbnails. Each template becomes a
 * RItemLayoutWidget inside a ModelLayout card. A click travels from the thumbnail through
 * signal_layoutClicked to the owner, after which the window hides itself and can be shown again.
 */
#include "plugins/layoutchooser/changeLayoutPage.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "plugins/layoutchooser/ModelLayout.h"
#include "plugins/layoutchooser/RItemLayoutWidget.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

changeLayoutPage::changeLayoutPage(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("changeLayoutPage"));
    resize(513, 341);
    setMinimumSize(0, 0);
    // This is Qt's largest widget size, so the window has no upper limit.
    setMaximumSize(16777215, 16777215);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new RNomalTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titlewidget"));
    // The style sheet paints the buttons' images; the kit's glyphs would sit
    // on top of them.
    for (QPushButton *button : m_titleBar->findChildren<QPushButton *>())
        button->setText(QString());
    outer->addWidget(m_titleBar);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("changewidget"));
    // Makes the plain widget paint the background that a style sheet gives it.
    body->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *center = new QWidget(body);
    center->setObjectName(QStringLiteral("change_centerwidget"));
    row->addWidget(center);
    bodyLayout->addLayout(row);
    m_margins = new QVBoxLayout(center);
    m_margins->setObjectName(QStringLiteral("centermarghorizontalLayout"));
    m_margins->setSpacing(0);
    auto *gridRow = new QHBoxLayout();
    gridRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_grid = new QGridLayout();
    m_grid->setObjectName(QStringLiteral("changeLayout_centergridLayout"));
    m_grid->setSpacing(0);
    gridRow->addLayout(m_grid);
    // The two expanding spacers take up the spare room to the right of the grid and below it,
    // which keeps the cards at the top left instead of spread over the window.
    gridRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_margins->addLayout(gridRow);
    m_margins->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_ratio = Lomadex::displayRadio();
    const bool hd = m_ratio == 1.5f;
    loadStyleSheet(hd ? QStringLiteral(":/qss/changelayoutHD.qss")
                      : QStringLiteral(":/qss/changelayout.qss"));
    if (hd) {
        // At 1.5 the margins come to 60, 15, 60 and 30, and the gap between columns to 36.
        m_margins->setContentsMargins(int(40 * m_ratio), int(10 * m_ratio), int(40 * m_ratio),
                                      int(20 * m_ratio));
        m_grid->setHorizontalSpacing(int(24 * m_ratio));
    } else {
        m_margins->setContentsMargins(40, 10, 40, 20);
        m_grid->setHorizontalSpacing(24);
    }
    m_grid->setVerticalSpacing(0);
    initWindow();
}

changeLayoutPage::~changeLayoutPage() = default;

void changeLayoutPage::loadStyleSheet(const QString &path)
{
    QFile file(path);
    QString sheet;
    // A file that cannot be opened leaves the sheet empty, so the window is shown without styling
    // of its own.
    if (file.open(QIODevice::ReadOnly)) {
        sheet = QString::fromUtf8(file.readAll());
        file.close();
    }
    setStyleSheet(sheet);
}

void changeLayoutPage::initWindow()
{
    RWindow::setFramelessWindowHint(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    // The bar leaves the action to this window, so the two connections below are what makes its
    // buttons minimise and close. Closing hides the window but does not delete it, so its owner
    // can show it again.
    m_titleBar->setBtnControlPowerIsByParent(true);
    connect(m_titleBar, &RNomalTitleBar::signal_min, this, &QWidget::showMinimized);
    connect(m_titleBar, &RNomalTitleBar::signal_close, this, &QWidget::close);
}

void changeLayoutPage::setTitle(const QString &text)
{
    m_titleBar->setTitleText(text);
}

void changeLayoutPage::buildLayoutGrid(const std::vector<slothjson::Lurmont_t> &layouts)
{
    // Cards are added to those already in the grid, starting again at the first cell, so the
    // method is meant for one call per window.
    if (layouts.empty())
        return;
    const float r = m_ratio;
    const bool hd = r == 1.5f;
    for (size_t i = 0; i < layouts.size(); ++i) {
        // Both are created without a parent; the layouts they are added to below give them one,
        // which then owns them.
        auto *card = new ModelLayout;
        auto *item = new RItemLayoutWidget;
        if (hd) {
            card->setCardStyle(QStringLiteral(
                " background:rgba(255,255,255,1);border-radius:2px;min-width:153px;min-height:"
                "125px;max-width:153px;max-height:125px;"));
            card->setTitleStyle(QStringLiteral(
                " background:rgba(255,255,255,1);min-width:72px; min-height:16px;max-width:72px; "
                "max-height:16px;font-size:12px;font-family:Microsoft "
                "YaHei;font-weight:400;color:rgba(146,146,146,1);"));
            card->setCenterStyle(QStringLiteral(
                "min-width:153px; min-height:96px;max-width:153px; "
                "max-height:96px;background:rgba(243,245,250,1);border-radius:2px;"));
        } else {
            card->setCardStyle(QStringLiteral(
                " background:rgba(255,255,255,1);border-radius:2px;min-width:102px;min-height:"
                "83px;max-width:102px;max-height:83px;"));
            card->setTitleStyle(QStringLiteral(
                " background:rgba(255,255,255,1);min-width:48px; min-height:11px;max-width:48px; "
                "max-height:11px;font-size:12px;font-family:Microsoft "
                "YaHei;font-weight:400;color:rgba(146,146,146,1);"));
            card->setCenterStyle(QStringLiteral(
                "min-width:102px; min-height:64px;max-width:102px; "
                "max-height:64px;background:rgba(243,245,250,1);border-radius:2px;"));
        }
        // The margins and the thumbnail together must fill the centre area fixed in the style
        // above. At ratio 1.0, 94 + 2 * 4 is 102 and 56 + 2 * 4 is 64; at 1.5, 141 + 2 * 6 is 153
        // and 84 + 2 * 6 is 96. Change one of these numbers and the others have to follow.
        const int m = int(4 * r);
        card->setItemMargins(m, m, m, m);
        item->setItemLayout(int(2 * r), int(94 * r), int(56 * r), layouts[i]);
        card->addItemWidget(item);
        // Index 3 goes to row 0, column 3, and index 4 to row 1, column 0. The divisor and the
        // column count must stay equal, or cards would share cells or leave gaps.
        m_grid->addWidget(card, int(i) / m_rowDivisor, int(i) % m_columnCount);
        connect(item, &RItemLayoutWidget::signal_Layout, this,
                &changeLayoutPage::signal_layoutClicked);
        // Direct connections run in the order they were made, so the owner hears of the pick, and
        // MeetLayoutWidget restores its page, before this window disappears.
        connect(item, &RItemLayoutWidget::signal_Layout, this, &QWidget::hide);
    }
}
