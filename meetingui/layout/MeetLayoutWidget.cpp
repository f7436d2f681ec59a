/*
 * Builds the layout window as a stack of three pages (loading, home, change) and relays between
 * the presenter and the child widgets. Data comes in through the setters, which remember the
 * layout type in force and hand the rest to the panel or the change page. Picks travel the other
 * way: a child's signal is either forwarded as it is or passes a slot that first updates flags or
 * the cancel button. Two mode flags, chairman and synchronous, decide whether the mode tab appears
 * and which side is lit, and the chairman flag is also reported to a sink shared by the whole
 * program.
 */
#include "meetingui/layout/MeetLayoutWidget.h"

#include "meetingui/layout/CenterLayoutWidget.h"
#include "meetingui/layout/LayoutOptionTab.h"
#include "meetingui/layout/changeLayoutPage.h"
#include "platform/guikit/RTipTitleBar.h"
#include "platform/guikit/RWindow.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// The default skin's look of the window where the build carries no skin
// sheet of its own; sizes times the display ratio.
QString defaultSkin(float ratio)
{
    // The cast drops the fraction instead of rounding: at a ratio of 1.5, 11 becomes 16, not 17.
    const auto px = [ratio](int v) { return QString::number(static_cast<int>(v * ratio)); };
    // The rules select by object name, so names the constructor gives out, such as
    // MeetLayoutWidget and titlewidget, have to stay spelled as they are here or the widget loses
    // its look.
    return QStringLiteral(
               "QWidget#MeetLayoutWidget{background:#FFFFFF;border:1px solid rgba(222,225,230,1);}"
               "QWidget#titlewidget{background:rgba(243,245,250,1);min-height:%1px;}"
               "QPushButton#changepushButton,QPushButton#cancelpushButton{font-size:%2px;"
               "color:rgba(96,144,255,1);background:transparent;border:1px solid "
               "rgba(96,144,255,1);border-radius:%3px;min-width:%4px;min-height:%5px;}"
               "QPushButton#cancelpushButton:disabled{color:rgba(176,189,200,1);border-color:"
               "rgba(176,189,200,1);}"
               "QPushButton#filterbutton{min-width:%6px;max-width:%6px;min-height:%6px;"
               "max-height:%6px;border:1px solid rgba(176,189,200,1);border-radius:%7px;"
               "background:#FFFFFF;}"
               "QPushButton#filterbutton[HoverState=\"1\"]{background:rgba(96,144,255,1);}"
               "QLabel#filterlabel,QLabel#model_titlelabel,QLabel#returnlabel{font-size:%8px;"
               "color:rgba(88,88,88,1);}"
               "QPushButton#sysc_pushButton,QPushButton#host_pushButton{font-size:%2px;"
               "min-width:%9px;min-height:%5px;border:none;color:rgba(88,88,88,1);background:"
               "transparent;}"
               "QPushButton#sysc_pushButton[HoverState=\"1\"],QPushButton#host_pushButton["
               "HoverState=\"1\"]{color:rgba(96,144,255,1);border-bottom:2px solid "
               "rgba(96,144,255,1);}"
               "QLineEdit#lineedit_search{min-width:%10px;min-height:%11px;background:rgba(243,"
               "245,250,1);border:none;border-radius:%7px;font-size:%8px;}"
               "QListView#listView{background:#FFFFFF;border:none;}"
               "QWidget#layoutdisplayMember,QWidget#wgt_content,QScrollArea#scrollArea,QWidget#"
               "scrollAreaWidgetContents,QFrame#search_frame{background:#FFFFFF;border:none;}"
               "QPushButton#returnpushButton{min-width:%12px;max-width:%12px;min-height:%13px;"
               "max-height:%13px;border:none;border-left:2px solid rgba(88,88,88,1);border-bottom:"
               "2px solid rgba(88,88,88,1);background:transparent;}")
        .arg(px(32), px(12), px(4), px(64), px(24), px(14), px(2), px(11), px(72), px(480), px(32));
}

} // namespace

// The order matters: the widgets come first, then the translator and the texts, then the scale and
// every size derived from it, and the connections last, so that nothing set up here is relayed to
// the outside.
MeetLayoutWidget::MeetLayoutWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MeetLayoutWidget"));
    // Provisional only; the fixed size set further down, once the scale is known, replaces it.
    resize(463, 331);
    setStyleSheet(QString());
    setWindowTitle(QStringLiteral("Widget"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new RTipTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titlewidget"));
    outer->addWidget(m_titleBar);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stack);

    // The order of the addWidget calls on the stack fixes the page numbers used as plain literals
    // elsewhere: 0 is loading, 1 is home, 2 is change. A page inserted in between would shift them
    // all.
    auto *load = new QWidget(m_stack);
    load->setObjectName(QStringLiteral("loadpage"));
    auto *loadLayout = new QVBoxLayout(load);
    loadLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    loadLayout->setSpacing(0);
    loadLayout->setContentsMargins(0, 0, 0, 0);
    // Expanding spacers above, below and on both sides keep the loading label centred whatever
    // size the page has.
    loadLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *loadRow = new QHBoxLayout;
    loadRow->setObjectName(QStringLiteral("horizontalLayout"));
    loadRow->setSpacing(6);
    loadRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_loadLabel = new QLabel(load);
    m_loadLabel->setObjectName(QStringLiteral("loadlabel"));
    loadRow->addWidget(m_loadLabel);
    loadRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    loadLayout->addLayout(loadRow);
    loadLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(load);

    auto *home = new QWidget(m_stack);
    home->setObjectName(QStringLiteral("homepage"));
    auto *homeLayout = new QVBoxLayout(home);
    homeLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    homeLayout->setSpacing(0);
    homeLayout->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(home);
    widget->setObjectName(QStringLiteral("widget"));
    homeLayout->addWidget(widget);
    auto *widgetLayout = new QVBoxLayout(widget);
    widgetLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    widgetLayout->setSpacing(0);
    widgetLayout->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout_5"));
    inner->setSpacing(0);
    widgetLayout->addLayout(inner);
    m_modeTab = new LayoutOptionTab(widget);
    m_modeTab->setObjectName(QStringLiteral("meetlayout_optionWidget"));
    m_modeTab->setStyleSheet(QString());
    inner->addWidget(m_modeTab);
    m_layoutPanel = new CenterLayoutWidget(widget);
    m_layoutPanel->setObjectName(QStringLiteral("meetlayout_layoutWidget"));
    inner->addWidget(m_layoutPanel);
    m_stack->addWidget(home);

    auto *change = new QWidget(m_stack);
    change->setObjectName(QStringLiteral("changepage"));
    auto *changeLayout = new QVBoxLayout(change);
    changeLayout->setObjectName(QStringLiteral("verticalLayout"));
    changeLayout->setSpacing(0);
    changeLayout->setContentsMargins(0, 0, 0, 0);
    m_changePage = new changeLayoutPage(change);
    m_changePage->setObjectName(QStringLiteral("changewidget"));
    changeLayout->addWidget(m_changePage);
    m_stack->addWidget(change);

    // Has to come before the first tr() below: tr() looks its text up at the moment of the call,
    // and the result is stored in the widgets as a finished string.
    loadTranslator();
    setWindowTitle(tr("Layout"));
    m_titleBar->setTitleText(tr("Layout"));
    m_titleBar->setMinButtonVisible(false);

    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    // The lambda s reads m_scale through this, so the scale must be assigned before the first
    // call. At 1.5, s(560) gives 840 and s(440) gives 660.
    m_scale = Wendrill::displayRadio();
    const auto s = [this](int v) { return static_cast<int>(v * m_scale); };
    // What the skin sheets fix: 560 x 440, 1.5 times that on large screens.
    setFixedSize(s(560), s(440));
    // A plain QWidget subclass without its own paintEvent paints the background and border of a
    // style sheet only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(defaultSkin(m_scale));
    // Translucent only where a compositor blends it: on a desktop without
    // one the window's body came out black.
    RWindow::setTranslucentWhenComposited(this);
    // The movie is a child of the window, so Qt deletes it. It is started only if the image could
    // be read; otherwise the loading page stays up without an animation.
    m_movie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    m_loadLabel->setMovie(m_movie);
    m_stack->setCurrentIndex(0);
    if (m_movie->isValid())
        m_movie->start();
    m_layoutPanel->setRatio(m_scale);
    m_modeTab->setTabMargins(s(10), s(4), 0, 0);
    m_modeTab->setButtonSpacing(0);
    m_layoutPanel->setButtonRowMargins(0, s(15), s(53), 0);
    m_layoutPanel->setButtonRowSpacing(s(8));
    m_layoutPanel->setFilterRowMargins(s(43), 0, 0, 0);
    // Lights the synchronous side as the resting look only; both mode flags are still false at
    // this point.
    setHover(1, 0);
    m_layoutPanel->setFilterState(false);
    m_modeTab->setTexts(tr("Synchronous"), tr("Chairman"));
    m_layoutPanel->setTexts(tr("Change"), tr("Cancel"), tr("Filter no imagevideo"));
    m_changePage->setTitleText(tr("change Layout"));
    // The mode tab shows only while a mode is active.
    m_modeTab->resetTab();

    // The slot takes a plain int, so the title bar's enum is converted here and compared by value
    // in slot_WgtMinClose.
    connect(m_titleBar, &RTipTitleBar::signal_buttonClicked, this,
            [this](RTipTitleBar::eButtonFlags flag) { slot_WgtMinClose(int(flag)); });
    connect(m_layoutPanel, &CenterLayoutWidget::signal_change, this,
            &MeetLayoutWidget::slot_showchangeLayout);
    // The panel also sends the layout record, which the window's own signal does not carry; the
    // lambda drops it.
    connect(m_layoutPanel, &CenterLayoutWidget::signal_layoutClick, this,
            [this](int rectId, int model, const rudvane::RCurrentLayoutInfo &) {
                emit signal_participantLayout(rectId, model);
            });
    // Connected signal to signal: the value goes out unchanged and the window does nothing of its
    // own.
    connect(m_layoutPanel, &CenterLayoutWidget::signal_filte, this,
            &MeetLayoutWidget::signal_filte);
    connect(m_layoutPanel, &CenterLayoutWidget::signal_cancleLayoutFiexd, this,
            &MeetLayoutWidget::signal_cancleLayoutChange);
    // Goes through a slot of the window, not straight to the signal, because the cancel button has
    // to be enabled before the pick is passed on.
    connect(m_layoutPanel, &CenterLayoutWidget::signal_selectItem, this,
            &MeetLayoutWidget::slot_onSelectItem);
    connect(m_layoutPanel, &CenterLayoutWidget::signal_returnButtonClick, this,
            &MeetLayoutWidget::slot_returnButtonClick);
    connect(m_layoutPanel, &CenterLayoutWidget::signal_terminals, this,
            &MeetLayoutWidget::slot_terminals);
    connect(m_changePage, &changeLayoutPage::signal_layoutClicked, this,
            &MeetLayoutWidget::signal_layoutClicked);
    connect(m_modeTab, &LayoutOptionTab::signal_sysButtonClick, this,
            &MeetLayoutWidget::slot_sysModel);
    connect(m_modeTab, &LayoutOptionTab::signal_hostButtonClick, this,
            &MeetLayoutWidget::slot_hostModel);
}

// The translator has no parent and is registered with the application, so it must be taken out
// there and deleted by hand. The movie needs only stopping, since it goes with the window's
// children.
MeetLayoutWidget::~MeetLayoutWidget()
{
    if (m_movie)
        m_movie->stop();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
    }
}

// Picks the Chinese or the English file by the application's language setting. If the file does
// not load, nothing is installed and tr() falls back to the source texts, unless another installed
// translator supplies them.
void MeetLayoutWidget::loadTranslator()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file = Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))
                             ? QStringLiteral("/translations/Mivarex_zh.qm")
                             : QStringLiteral("/translations/Mivarex_en.qm");
    if (m_translator->load(Wendrill::getAppPath() + file))
        QCoreApplication::installTranslator(m_translator);
}

// Changes only the highlight of the two tab buttons, 1 for lit and 0 for unlit; m_syncMode and
// m_hostMode are left to the callers.
void MeetLayoutWidget::setHover(int sync, int host)
{
    m_modeTab->setSyncState(sync);
    m_modeTab->setHostState(host);
}

int MeetLayoutWidget::currentPage() const
{
    return m_stack->currentIndex();
}

// Starts from the home page and the panel's layout page each time, wherever the user was when the
// window was last hidden. With neither mode on, the highlight stays as it was.
void MeetLayoutWidget::showWindow(bool filterState)
{
    m_layoutPanel->showLayoutPage();
    m_layoutPanel->setFilterState(filterState);
    m_stack->setCurrentIndex(1);
    // Opening shows the mode in force and changes nothing: the chairman
    // tab stays chairman.
    if (m_hostMode)
        setHover(0, 1);
    else if (m_syncMode)
        setHover(1, 0);
    // Clears just the minimised bit and keeps the others; with it still set, show() would bring
    // the window up minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

namespace {
// A static local is built on the first call, so the sink can be set early in the program without
// depending on the order in which globals are initialised. It is shared by all windows of this
// class.
std::function<void(bool)> &hostLayoutSink()
{
    static std::function<void(bool)> sink;
    return sink;
}
} // namespace

// Replaces any earlier sink and does not report the present flag; the new sink first hears of it
// at the next storeHostMode(). An empty function turns the reporting off.
void MeetLayoutWidget::setHostLayoutSink(std::function<void(bool)> sink)
{
    hostLayoutSink() = std::move(sink);
}

// Calls the sink even if the flag has not changed, so the receiver must cope with repeats. Without
// a sink only the member is set.
void MeetLayoutWidget::storeHostMode(bool on)
{
    m_hostMode = on;
    if (hostLayoutSink())
        hostLayoutSink()(on);
}

// Does not touch m_syncMode; switching both flags together is done by slot_hostModel() and
// slot_sysModel().
void MeetLayoutWidget::setHostMode(bool on)
{
    storeHostMode(on);
}

// Once both flags are off, setCurrentLayout() and slot_returnButtonClick() no longer bring the
// mode tab back.
void MeetLayoutWidget::clearModes()
{
    m_syncMode = false;
    storeHostMode(false);
    m_modeTab->setSyncState(1);
    m_modeTab->resetTab();
}

void MeetLayoutWidget::showModeTab()
{
    m_modeTab->showTab();
}

// Ends the loading phase: the animation stops and the home page comes up. Nothing after the
// constructor turns back to the loading page, so the movie is not started again.
void MeetLayoutWidget::showPollingLayout(const rudvane::RRtcLayoutInfo &model)
{
    m_currentLayoutType = model.layoutStyle;
    m_layoutPanel->setPollingLayout(m_scale, model);
    if (m_movie)
        m_movie->stop();
    m_stack->setCurrentIndex(1);
}

// Unlike showPollingLayout(), leaves the stack alone, so a user on the change page stays there and
// only sees the current type move.
void MeetLayoutWidget::updatePollingLayout(const rudvane::RRtcLayoutInfo &model)
{
    m_currentLayoutType = model.layoutStyle;
    m_layoutPanel->setPollingLayout(m_scale, model);
    m_changePage->setCurrentLayoutType(m_currentLayoutType);
}

// The remembered type goes along with the list, so the change page knows the layout in force even
// if that was set before the list arrived.
void MeetLayoutWidget::updateLayoutList(const std::vector<rudvane::RRtcLayoutInfo> &layouts)
{
    m_changePage->updateLayoutList(layouts, m_currentLayoutType);
}

// Takes the type from layoutType of the record, where the polling methods take layoutStyle of the
// model. The window's own page is not turned; keepPage concerns the panel alone.
void MeetLayoutWidget::setCurrentLayout(const rudvane::RCurrentLayoutInfo &info, bool keepPage)
{
    if (m_hostMode || m_syncMode)
        showModeTab();
    if (m_hostMode)
        setHover(0, 1);
    if (m_syncMode)
        setHover(1, 0);
    m_layoutPanel->updateLayoutTexts(info, keepPage);
    m_currentLayoutType = info.layoutType;
    m_changePage->setCurrentLayoutType(m_currentLayoutType);
}

// The type remembered is that of info, not that of model, which only goes on to the panel.
void MeetLayoutWidget::setLayoutInfo(const rudvane::RCurrentLayoutInfo &info,
                                     const rudvane::RRtcLayoutInfo &model)
{
    m_currentLayoutType = info.layoutType;
    m_layoutPanel->setLayoutInfo(info, m_scale, model);
    m_changePage->setCurrentLayoutType(m_currentLayoutType);
}

// Disabling also brings the home page forward, so the change page does not stay open for picks
// while the buttons are off: on page 2, false leads to page 1. Enabling turns no page.
void MeetLayoutWidget::setButtonsEnabled(bool enabled)
{
    if (!enabled && m_stack->currentIndex() != 1)
        m_stack->setCurrentIndex(1);
    m_layoutPanel->setButtonsEnabled(enabled);
}

void MeetLayoutWidget::setFilterState(bool filter)
{
    m_layoutPanel->setFilterState(filter);
}

// Resets the mode tab before the panel gets the members. The mode flags survive, which lets
// slot_returnButtonClick() bring the tab back.
void MeetLayoutWidget::setMemberList(const std::list<rudvane::RUserInfo> &members,
                                     const std::vector<rudvane::RPollInfo> &polls)
{
    m_modeTab->resetTab();
    m_layoutPanel->setMemberList(members, polls);
}

int MeetLayoutWidget::defaultType() const
{
    return m_layoutPanel->defaultType();
}

void MeetLayoutWidget::setShareState(bool sharing, const QString &name)
{
    m_layoutPanel->setShareState(sharing, name);
}

void MeetLayoutWidget::updateMember(const rudvane::RUserInfo &member)
{
    m_layoutPanel->updateMember(member);
}

void MeetLayoutWidget::renameMember(int userId, const std::string &name)
{
    m_layoutPanel->renameMember(userId, name);
}

void MeetLayoutWidget::removeMember(int userId)
{
    m_layoutPanel->removeMember(userId);
}

void MeetLayoutWidget::slot_showchangeLayout()
{
    m_stack->setCurrentIndex(2);
}

// Both flags change before the signal, so a directly connected receiver already reads the new
// mode. The sink is told only after those receivers have run, and the flag ends up on even if one
// of them altered it.
void MeetLayoutWidget::slot_hostModel()
{
    m_hostMode = true;
    m_syncMode = false;
    emit signal_hostModel();
    storeHostMode(true);
}

// The mirror of slot_hostModel(), with the same order: flags, signal, then the sink, which gets
// false.
void MeetLayoutWidget::slot_sysModel()
{
    m_hostMode = false;
    m_syncMode = true;
    emit signal_sysModel();
    storeHostMode(false);
}

// Directly connected receivers run while shownFlag() is still true. close() then goes through
// closeEvent() and hides the window; WA_DeleteOnClose is not set here, so the object lives on for
// the next opening.
void MeetLayoutWidget::slot_widgetClose()
{
    emit signal_widgetClose(false);
    m_shown = false;
    close();
}

// Undoes the tab reset made by setMemberList() when the user leaves the member list, but only
// while a mode is active.
void MeetLayoutWidget::slot_returnButtonClick()
{
    if (m_hostMode || m_syncMode)
        showModeTab();
}

// Enables cancelling first, so that a receiver which disables the buttons in answer to the signal
// has the last word.
void MeetLayoutWidget::slot_onSelectItem(int suid, int videoId, QString nickname, int rectType,
                                         int contentType)
{
    m_layoutPanel->setCancelEnabled(true);
    emit signal_selectItem(suid, videoId, nickname, rectType, contentType);
}

void MeetLayoutWidget::slot_terminals(const slothjson::RRazUvodaItemState_t &item, int videomodel,
                                      int id)
{
    m_layoutPanel->setCancelEnabled(true);
    emit signal_terminals(item, videomodel, id);
}

// Flag 2 minimises and 4 closes; other values are ignored. Minimising ends in event(), which turns
// it into hiding.
void MeetLayoutWidget::slot_WgtMinClose(int flag)
{
    if (flag == 2)
        showMinimized();
    else if (flag == 4)
        slot_widgetClose();
}

// Reacts to each state other than normal, so a maximised or full-screen window is hidden as well.
bool MeetLayoutWidget::event(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && windowState() != Qt::WindowNoState) {
        // Minimising hides the window; it comes back in the normal state,
        // so that the Layout button opens it rather than raising a
        // minimised one.
        hide();
        // This raises another WindowStateChange, but by then the state is normal and the test
        // above fails, so it does not go round again.
        setWindowState(Qt::WindowNoState);
    }
    return QWidget::event(event);
}

void MeetLayoutWidget::showEvent(QShowEvent *event)
{
    m_shown = true;
    QWidget::showEvent(event);
}

// Without this the text of the last search would still be there when the window is opened again.
void MeetLayoutWidget::closeEvent(QCloseEvent *event)
{
    m_layoutPanel->clearSearchText();
    QWidget::closeEvent(event);
}

// The frameless window has no system title bar to drag, so it is moved by hand. The offset runs
// from the cursor to the window's corner: window at (100, 80), press at (150, 90), offset (-50,
// -10).
void MeetLayoutWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = pos() - event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

// Adding the stored offset keeps the grabbed point under the cursor: with (-50, -10), a cursor at
// (200, 120) puts the window at (150, 110).
void MeetLayoutWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() + m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

// Releasing whichever button ends the drag, not just the left one.
void MeetLayoutWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
