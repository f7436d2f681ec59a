/*
 * Assembles the page in a fixed order: resources, widgets, translation, then styling, templates
 * and connections. The built-in templates are put in m_layouts and handed once to the change
 * window, which makes a thumbnail of each. Control passes between the two windows by signals: the
 * change button minimises this page and shows the other window, and a pick there comes back to
 * slot_layoutClicked. The change window and the translator have no Qt parent, so this class owns
 * and deletes them. Dragging the frameless page is done by the two mouse handlers.
 */
#include "plugins/layoutchooser/MeetLayoutWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "plugins/layoutchooser/CenterLayoutWidget.h"
#include "plugins/layoutchooser/LayoutOptionTab.h"
#include "plugins/layoutchooser/changeLayoutPage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

// The style sheets and pictures live in this static library; the plug-in
// that links it must register them (outside any namespace).
static void initLayoutChooserResources()
{
    Q_INIT_RESOURCE(layoutchooser);
}

namespace {

// One tile of a built-in template: its position as a fraction of the
// thumbnail, its pixel size at ratio 1.0 carried in the rectangle's corner.
slothjson::LurmontRect_t tile(double x, double y, int width, int height)
{
    // The pixel width and height go into rect.top_left, not into rect.size.
    // RItemLayoutWidget::setItemLayout reads them from the same place, so both ends must change
    // together. The position in rectF is a fraction: x 0.5 in a thumbnail 94 wide puts the tile at
    // 47.
    slothjson::LurmontRect_t rect;
    rect.rectid = -1;
    rect.rectF.top_left.x = x;
    rect.rectF.top_left.y = y;
    rect.rect.top_left.x = width;
    rect.rect.top_left.y = height;
    return rect;
}

slothjson::Lurmont_t templateOf(std::vector<slothjson::LurmontRect_t> tiles)
{
    slothjson::Lurmont_t l;
    l.modeid = -1;
    l.pri = 0;
    l.layoutstyle = 1;
    // The list is taken by value and moved on, so the tiles are not copied a second time here.
    l.rects = std::move(tiles);
    return l;
}

} // namespace

MeetLayoutWidget::MeetLayoutWidget(RPluginConfig *config)
    : m_config(config)
{
    // The resources must be registered before initWidget, which reads its style sheet from :/qss/;
    // otherwise the file would not open and the page would stay unstyled.
    initLayoutChooserResources();
    setupForm();
    // tr() looks a text up at the moment of the call, so the translator has to be installed before
    // initWidget fills in the labels. The title set by setupForm comes too early for that and is
    // replaced below.
    loadTranlateFile();
    initWidget();
    setWindowTitle(tr("Layout"));
}

MeetLayoutWidget::~MeetLayoutWidget()
{
    // Neither object has a parent to delete it. Destroying the translator also takes it out of the
    // application's list of translators.
    delete m_changePage;
    delete m_translator;
}

void MeetLayoutWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MeetLayoutWidget"));
    resize(437, 358);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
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
    body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(body);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    bodyLayout->addLayout(column);
    m_optionTab = new LayoutOptionTab(body);
    m_optionTab->setObjectName(QStringLiteral("meetlayout_optionWidget"));
    column->addWidget(m_optionTab);
    m_actions = new CenterLayoutWidget(body);
    m_actions->setObjectName(QStringLiteral("meetlayout_layoutWidget"));
    column->addWidget(m_actions);
    setWindowTitle(tr("Widget"));
}

void MeetLayoutWidget::loadStyleSheet(const QString &path)
{
    QFile file(path);
    QString sheet;
    // If the file cannot be opened, the sheet stays empty, and setting it clears whatever sheet
    // the page had before.
    if (file.open(QIODevice::ReadOnly)) {
        sheet = QString::fromUtf8(file.readAll());
        file.close();
    }
    setStyleSheet(sheet);
}

bool MeetLayoutWidget::loadTranlateFile()
{
    if (m_translator) {
        delete m_translator;
        m_translator = nullptr;
    }
    m_translator = new QTranslator;
    // The language the user chose, from the program's own folder.
    const bool chinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    const QString path =
        Lomadex::getAppPath() + (chinese ? QStringLiteral("/translations/layout.zh_CN.qm")
                                         : QStringLiteral("/translations/layout.en_CN.qm"));
    // Cleared before the attempt, so translationPath() is empty after a failed load. In that case
    // the translator is kept but not installed, and tr() gives the source texts unless another
    // translator knows them.
    m_translationPath.clear();
    if (!m_translator->load(path))
        return false;
    m_translationPath = path;
    QCoreApplication::installTranslator(m_translator);
    return true;
}

void MeetLayoutWidget::initWidget()
{
    RWindow::setFramelessWindowHint(this);
    m_ratio = Lomadex::displayRadio();
    const float r = m_ratio;
    // 1.5 has an exact binary form, so comparing floats with == is reliable here. The margins
    // below are scaled by the ratio and cut to whole pixels: 49 at ratio 1.5 is 73.5 and becomes
    // 73.
    loadStyleSheet(r == 1.5f ? QStringLiteral(":/qss/layoutHD.qss")
                             : QStringLiteral(":/qss/layout.qss"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_optionTab->setOptionMargins(int(10 * r), int(4 * r), 0, 0);
    m_optionTab->setOptionSpacing(0);
    m_actions->setButtonRowMargins(0, int(15 * r), int(49 * r), 0);
    m_actions->setButtonRowSpacing(int(20 * r));
    m_actions->setFilterRowMargins(int(43 * r), 0, 0, 0);
    m_optionTab->setSyncHoverState(1);
    m_optionTab->setHostHoverState(0);
    m_actions->setFilterHoverState(0);
    // The templates must exist before buildLayoutGrid below, which returns without adding a card
    // when the list is empty.
    initLayouts();
    retranslateTexts();
    // Created without a parent, so it is a top-level window of its own and stays visible while
    // this page is minimised.
    m_changePage = new changeLayoutPage;
    m_changePage->setTitle(tr("change Layout"));
    m_changePage->buildLayoutGrid(m_layouts.layouts);
    m_titleBar->setTitleText(tr("Layout"));
    m_titleBar->setBtnControlPowerIsByParent(true);
    // A null config is allowed: the page then works without a message process. m_process is a
    // QPointer, so it turns null by itself if the process object is destroyed elsewhere.
    if (m_config) {
        m_process = m_config->messageProcess();
        if (m_process)
            connect(m_process.data(), &RQtProcess::messageReceived, this,
                    &MeetLayoutWidget::slot_messageReceived);
    }
    connect(m_titleBar, &RNomalTitleBar::signal_min, this, &QWidget::showMinimized);
    connect(m_titleBar, &RNomalTitleBar::signal_close, this, &QWidget::close);
    connect(m_actions, &CenterLayoutWidget::signal_change, this,
            &MeetLayoutWidget::slot_showchangeLayout);
    connect(m_changePage, &changeLayoutPage::signal_layoutClicked, this,
            &MeetLayoutWidget::slot_layoutClicked);
}

void MeetLayoutWidget::initLayouts()
{
    auto &list = m_layouts.layouts;
    list.push_back(templateOf({tile(0, 0, 94, 56)}));
    // Fractions are of a 94 x 56 thumbnail at ratio 1.0. Here y 0.25 gives 14, and a tile 28 high
    // leaves 14 below it, so the pair is centred vertically. The order of these calls is the order
    // of the cards in the grid.
    list.push_back(templateOf({tile(0, 0.25, 47, 28), tile(0.5, 0.25, 47, 28)}));
    list.push_back(
        templateOf({tile(0.25, 0, 47, 28), tile(0, 0.5, 47, 28), tile(0.5, 0.5, 47, 28)}));
    list.push_back(templateOf(
        {tile(0, 0, 47, 28), tile(0.5, 0, 47, 28), tile(0, 0.5, 47, 28), tile(0.5, 0.5, 47, 28)}));
    list.push_back(
        templateOf({tile(0, 0, 94, 42), tile(0.25, 0.87, 19, 10), tile(0.375, 0.87, 19, 10),
                    tile(0.5, 0.87, 19, 10), tile(0.625, 0.87, 19, 10)}));
}

void MeetLayoutWidget::retranslateTexts()
{
    m_optionTab->setOptionTexts(tr("Synchronous"), tr("Chairman"));
    m_actions->setButtonTexts(tr("Change"), tr("Cancel"), tr("Filter no imagevideo"));
}

void MeetLayoutWidget::slot_showchangeLayout()
{
    if (!m_changePage)
        return;
    showMinimized();
    m_changePage->show();
}

void MeetLayoutWidget::slot_layoutClicked(QPushButton *, int)
{
    qDebug() << "MeetLayoutWidget::slot_layoutClicked ===============";
    // showNormal clears the minimised state, which show() would keep. Both arguments are ignored,
    // so the null button sent for a press beside the tiles does no harm.
    showNormal();
}

void MeetLayoutWidget::slot_messageReceived(std::string) {}

void MeetLayoutWidget::mousePressEvent(QMouseEvent *event)
{
    // Window position minus cursor position, in screen coordinates. With the window at (400, 280)
    // and the cursor at (500, 300) this is (-100, -20); moving the cursor to (510, 305) then puts
    // the window at (410, 285). Widget coordinates would not do, as they shift when the window
    // moves.
    m_dragOffset = pos() - event->globalPos();
}

void MeetLayoutWidget::mouseMoveEvent(QMouseEvent *event)
{
    move(event->globalPos() + m_dragOffset);
}
