/*
 * Runs the main window of a plug-in host. add files a plug-in into one of five groups, setActive
 * then makes the rows and the first page, and a 100 ms timer makes the remaining pages except the
 * More menu's, which wait for their first click. Messages reach slot_messageReceived as JSON and
 * leave through send; they drive roster loading, closing to the tray, reminders and search.
 * m_signIndex maps a plug-in's name to its group and its place in that group's list,
 * m_navigationIndex to its bar row, so both must change together with the lists.
 */
#include "plugins/home/HomePage.h"
#include "platform/corelib/RApp.h"
#include "qtcore/helpers/RIniSettings.h"

#include "foundation/monitors/ZQNetworkMonitor.h"
#include "foundation/ui/UiHelpers.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RCursorPos_t.h"
#include "messages/RGroupUniqueId_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RModifyUserRsp_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRecordRequest_t.h"
#include "messages/RRecords_Response_t.h"
#include "messages/RRemindInfo_t.h"
#include "messages/RRosterFinished_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "messages/RWindowGeometry_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/MostrelTitleBar.h"
#include "platform/guikit/PelmarkRemind.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/RUserConfigFolder.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "plugins/home/HomeMessages.h"
#include "plugins/home/HomeStyle.h"
#include "plugins/home/search/RSearchLineEdit.h"
#include "plugins/home/search/SearchWidget.h"
#include "plugins/home/widgets/BelvordLoadFailedTip.h"
#include "plugins/home/widgets/BelvordUploadPercentTip.h"
#include "plugins/home/widgets/CustomButton.h"
#include "plugins/home/widgets/ListWidget.h"
#include "plugins/home/widgets/ListWidgetLabel.h"
#include "plugins/home/widgets/VarnostMenu.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <rapidjson/document.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <iostream>
#include <utility>

namespace RTopic = Zq::RRtc::RTopic;

// The home frame's style sheets live in the frame's own static library.
static void initHomeResources()
{
    // Resources in a static library are not registered unless code asks for them. The macro
    // declares a global symbol, so it has to be used in a function outside every namespace, which
    // is why this one stands above the unnamed namespace.
    Q_INIT_RESOURCE(home);
}

namespace {

// An empty name stands for a null plug-in as well as for one without a sub-plug-in, so callers can
// compare names without testing either pointer first.
QString nameOf(VarnostPlugin *plugin)
{
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    return sub ? sub->pluginName() : QString();
}

QString idOf(VarnostPlugin *plugin)
{
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    return sub ? sub->pluginId() : QString();
}

// A plug-in answers to a well-known word by its id or by its name.
bool isPlugin(VarnostPlugin *plugin, const char *word)
{
    return idOf(plugin) == QLatin1String(word) || nameOf(plugin) == QLatin1String(word);
}

// Level 0 is the answer for a missing sub-plug-in. Pages are placed for level 1, which has one
// page, and level 2, which has a second-level and a third-level page; other levels get no place in
// the stacks.
int levelOf(VarnostPlugin *plugin)
{
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    return sub ? sub->level() : 0;
}

// Null covers three cases alike: no plug-in, no sub-plug-in, and a page that has not been created
// yet.
QWidget *pageOf(VarnostPlugin *plugin)
{
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    return sub ? sub->widget() : nullptr;
}

// Takes a plug-in's page out of a stack and gives it back to its plug-in:
// a stack keeps the parent of a removed page, and would otherwise delete a
// page its plug-in still owns.
void takeFromStack(QStackedWidget *stack, QWidget *page)
{
    if (!page)
        return;
    stack->removeWidget(page);
    // The parent is cleared only while it is still this stack, so a page that has been given
    // another parent meanwhile keeps it.
    if (page->parent() == stack)
        page->setParent(nullptr);
}

// The avatar's letter: the nickname's first character, both halves of it
// when it lies outside the basic plane.
QString avatarLetter(const QString &nickname)
{
    // A character such as U+1F600 takes two QChars, and left(1) would leave half of it, which
    // cannot be drawn. The size test comes first so that at(1) is not read on a one-character
    // name; an empty nickname gives an empty letter.
    const bool pair =
        nickname.size() >= 2 && nickname.at(0).isHighSurrogate() && nickname.at(1).isLowSurrogate();
    return nickname.left(pair ? 2 : 1);
}

template <typename T> bool decodeText(const std::string &text, T &record)
{
    return slothjson::load_from_string(text, record);
}

template <typename T> std::string encodeText(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A JSON text whose root is a boolean (an integer counts as true when it is
// not 0); false when the text holds neither.
bool decodeBareBool(const std::string &text, bool &value)
{
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError())
        return false;
    if (document.IsBool()) {
        value = document.GetBool();
        return true;
    }
    // 2 and -1 count as true and 0 as false. A number written as 1.0 is a double to the parser and
    // is refused. The caller's value is written only when the function returns true, so a failed
    // read leaves it as it was.
    if (document.IsInt64()) {
        value = document.GetInt64() != 0;
        return true;
    }
    return false;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order here. Each
// thread's initialiser reads the pointer of the object it serves, so m_networkMonitor must be
// declared before m_networkThread and m_threadObject before m_rosterThread.
HomePage::HomePage(RPluginConfig *config, QWidget *parent)
    : VarnostModule(parent)
    , m_config(config)
    , m_networkMonitor(new ZQ::ZQNetworkMonitor)
    , m_networkThread(m_networkMonitor,
                      [monitor = m_networkMonitor] { monitor->slot_onThreadFinished(); })
    , m_threadObject(new VarnostThreadObject)
    , m_rosterThread(m_threadObject)
{
    initHomeResources();
    // The form has to exist before initUI and setStyleRatio run, because they size, connect and
    // label the widgets made here.
    setupForm();
    m_ratio = Lomadex::displayRadio();
    const QString skin = Lomadex::getAppUiStyleQss();
    // 1.5 and 1.0 are exact in binary, so comparing floats with == works for these two values. The
    // window becomes 1469 by 1004 or 990 by 674 pixels; another ratio gets neither a style sheet
    // nor a fixed size.
    if (m_ratio == 1.5f) {
        setStyle(QStringLiteral(":/qss/%1/baseframeHD.qss").arg(skin));
        setFixedSize(1469, 1058 - 54);
    } else if (m_ratio == 1.0f) {
        setStyle(QStringLiteral(":/qss/%1/baseframe.qss").arg(skin));
        setFixedSize(990, 710 - 36);
    }
    if (m_config) {
        m_process = m_config->messageProcess();
        if (m_process)
            connect(m_process, &RQtProcess::messageReceived, this, &HomePage::slot_messageReceived);
    }
    // The order matters: the language flag read here picks the catalogue that loadTranlateFile
    // installs, and initUI then asks tr() for its texts. Swapped, the texts would be looked up
    // before their catalogue is there.
    readConfigFromFile();
    loadTranlateFile();
    initUI();

    m_moreMenu = new VarnostMenu(this);
    m_moreMenu->setObjectName(QStringLiteral("moreMenu"));
    m_moreMenu->setRatio(m_ratio);
    connect(m_moreMenu, &VarnostMenu::itemClicked, this, &HomePage::slot_menu_clicked);

    // The menu comes before the icon because createTrayIcon hands m_trayMenu to the icon as its
    // context menu.
    createTrayMenu();
    createTrayIcon();

    m_hiddenList = new ListWidget(this);
    m_hiddenList->setVisible(false);

    // Single-shot: setActive starts it once the first page is up, and slot_timeout then creates
    // the other pages 100 ms later, so the window can appear without waiting for them.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &HomePage::slot_timeout);
    m_timer->setSingleShot(true);
    m_timer->setInterval(100);

    // The monitor works on its own thread, so the queued connection brings the status change to
    // the GUI thread, where the slot may touch widgets. Connecting before the start is posted
    // keeps the first change from being missed.
    connect(m_networkMonitor, &ZQ::ZQNetworkMonitor::signal_networkStatusChange, this,
            &HomePage::slot_onNetworkStatusChange, Qt::QueuedConnection);
    m_networkThread.post([monitor = m_networkMonitor] { monitor->slot_onThreadStart(); });

    rtraceLog(2, "HomePage::HomePage init");

    // The reader gets its configuration before a read can be posted to its thread. Its finished
    // signal is queued for the same reason as the network monitor's: the slot works on widgets.
    m_threadObject->setConfig(m_config);
    connect(m_threadObject, &VarnostThreadObject::signal_getDataFinished, this,
            &HomePage::slot_getDataFinished, Qt::QueuedConnection);
    m_reminders.clear();
}

HomePage::~HomePage()
{
    std::cout << "HomePage::~HomePage()-----------" << std::endl;
    // The roster reader's thread ends by itself once a read under way
    // returns, the network monitor's once its poll under way returns.
    // The filed plug-in objects belong to their libraries (each keeps its
    // object and the host removes it before unloading); the window only
    // lets go of the pages it placed, which their plug-ins destroy.
    for (QList<VarnostPlugin *> &list : m_groups) {
        for (VarnostPlugin *plugin : list) {
            RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
            if (!sub)
                continue;
            // Some of these pages may be null, because pages are made late and depend on the
            // level; takeFromStack accepts null. Taking all three regardless of level covers both
            // kinds of plug-in.
            takeFromStack(m_stackedWidget, sub->widget());
            takeFromStack(m_stackedWidget, sub->secondLevelWidget());
            takeFromStack(m_threeLevelStackedWidget, sub->threeLevelWidget());
        }
        list.clear();
    }
    if (m_trayIcon)
        m_trayIcon->hide();
    if (m_translator) {
        // Taken out of the application before it is deleted, so that no later text lookup goes
        // through a destroyed catalogue.
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    HideRemindWidget();
    // This tip and the tip widget below are created without a parent, so no parent would delete
    // them; the window does it here.
    delete m_percentTip;
    m_percentTip = nullptr;
    delete m_tipWidget;
    m_tipWidget = nullptr;
    // The search goes unwatched: while it goes, its parts pass their last
    // events (their children leaving) through this window's filter, which
    // must not ask the half-destroyed search for its field. One the stack
    // holds goes with the stack, after this window's own part.
    if (SearchWidget *search = std::exchange(m_searchWidget, nullptr)) {
        search->removeEventFilter(this);
        if (QWidget *field = search->searchLineEdit())
            field->removeEventFilter(this);
        if (!search->parent())
            delete search;
    }
    std::cout << "HomePage::~HomePage()------ end -----" << std::endl;
}

// ---- form and look ----

void HomePage::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HomePage"));
    resize(590, 529);
    auto *root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout_5"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    // The reconnecting banner floats over the top of the frame instead of
    // holding a row of its own: a row kept empty above the frame is
    // see-through only where the display blends, and an empty strip
    // elsewhere. It is hidden until the message service's link drops.
    m_wrongWidget = new QWidget(this);
    m_wrongWidget->setObjectName(QStringLiteral("wrongwidget"));
    m_wrongWidget->hide();
    auto *bannerRow = new QHBoxLayout(m_wrongWidget);
    bannerRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    bannerRow->setSpacing(0);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    m_wrCenterWidget = new QWidget(m_wrongWidget);
    m_wrCenterWidget->setObjectName(QStringLiteral("wrcenterwidget"));
    m_wrCenterWidget->setAttribute(Qt::WA_StyledBackground);
    // As wide as its text, at least the style's width: a longer translation
    // widens the box instead of being cut.
    m_wrCenterWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bannerRow->addStretch();
    bannerRow->addWidget(m_wrCenterWidget);
    bannerRow->addStretch();
    auto *centerRow = new QHBoxLayout(m_wrCenterWidget);
    centerRow->setObjectName(QStringLiteral("horizontalLayout_8"));
    centerRow->setSpacing(0);
    // Inside the box's 1-pixel border: the white the box gets while it shows
    // also fills its labels, which would cover the border.
    centerRow->setContentsMargins(1, 1, 1, 1);
    auto *tipRow = new QHBoxLayout;
    tipRow->setObjectName(QStringLiteral("horizontalLayout_9"));
    tipRow->setSpacing(6);
    // The spacers centre the text; they ask for no width of their own, so
    // the box is only as wide as its text needs.
    tipRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_wLabelIco = new QLabel(m_wrCenterWidget);
    m_wLabelIco->setObjectName(QStringLiteral("wlabelico"));
    m_wLabelIco->setPixmap(HomeStyle::warningMark(18));
    tipRow->addWidget(m_wLabelIco);
    m_wTipLabel = new QLabel(m_wrCenterWidget);
    m_wTipLabel->setObjectName(QStringLiteral("wtiplabel"));
    tipRow->addWidget(m_wTipLabel);
    tipRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    centerRow->addLayout(tipRow);

    m_homePageWidget = new QWidget(this);
    m_homePageWidget->setObjectName(QStringLiteral("homePageWidget"));
    m_homePageWidget->setAttribute(Qt::WA_StyledBackground);
    // Three columns side by side: the left bar, the stack for first- and second-level pages, and
    // the stack for third-level pages.
    auto *body = new QHBoxLayout(m_homePageWidget);
    body->setObjectName(QStringLiteral("horizontalLayout_2"));
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    m_leftWidget = new QWidget(m_homePageWidget);
    m_leftWidget->setObjectName(QStringLiteral("leftWidget"));
    m_leftWidget->setAttribute(Qt::WA_StyledBackground);
    m_verticalLayout3 = new QVBoxLayout(m_leftWidget);
    m_verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
    m_verticalLayout3->setSpacing(0);
    m_verticalLayout3->setContentsMargins(0, 20, 0, 10);
    auto *top = new QVBoxLayout;
    top->setObjectName(QStringLiteral("verticalLayout_2"));
    top->setSpacing(0);
    auto *avatarRow = new QHBoxLayout;
    avatarRow->setObjectName(QStringLiteral("horizontalLayout"));
    avatarRow->setSpacing(0);
    avatarRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_personalObj = new ListWidgetLabel(m_leftWidget);
    m_personalObj->setObjectName(QStringLiteral("personalObj"));
    avatarRow->addWidget(m_personalObj);
    avatarRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(avatarRow);
    m_narBar = new ListWidgetLabel(m_leftWidget);
    m_narBar->setObjectName(QStringLiteral("narBarListWidget"));
    top->addWidget(m_narBar);
    m_verticalLayout3->addLayout(top);
    // The expanding spacer takes the free height between the navigation rows and the tool rows,
    // which pushes the tool bar and the More button down to the foot of the bar.
    m_verticalLayout3->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_verticalLayout = new QVBoxLayout;
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_toolBar = new ListWidget(m_leftWidget);
    m_toolBar->setObjectName(QStringLiteral("toolBarListWidget"));
    m_verticalLayout->addWidget(m_toolBar);
    auto *moreRow = new QHBoxLayout;
    moreRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    moreRow->setSpacing(0);
    m_moreBtn = new CustomButton(m_leftWidget);
    m_moreBtn->setObjectName(QStringLiteral("moreBtn"));
    m_moreBtn->setLayoutDirection(Qt::LeftToRight);
    moreRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    moreRow->addWidget(m_moreBtn);
    moreRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_verticalLayout->addLayout(moreRow);
    m_verticalLayout3->addLayout(m_verticalLayout);
    body->addWidget(m_leftWidget);
    auto *stackColumn = new QVBoxLayout;
    stackColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    stackColumn->setSpacing(0);
    m_stackedWidget = new QStackedWidget(m_homePageWidget);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setLineWidth(0);
    stackColumn->addWidget(m_stackedWidget);
    body->addLayout(stackColumn);
    auto *thirdColumn = new QVBoxLayout;
    thirdColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    thirdColumn->setSpacing(0);
    m_threeLevelStackedWidget = new QStackedWidget(m_homePageWidget);
    m_threeLevelStackedWidget->setObjectName(QStringLiteral("threeLevelStackedWidget"));
    m_threeLevelStackedWidget->setLineWidth(0);
    thirdColumn->addWidget(m_threeLevelStackedWidget);
    // Stretch 1 lets the third-level column take the width that the left bar and the first stack
    // leave over.
    body->addLayout(thirdColumn, 1);
    root->addWidget(m_homePageWidget);

    setWindowTitle(QString());
    m_personalObj->setProperty("text", QString());
    m_moreBtn->setProperty("text", QString());
}

// Takes the path of a style sheet, not a QStyle: inside this class the name hides
// QWidget::setStyle. Calls on other widgets, such as the one in repolishStack, still reach Qt's
// own method.
void HomePage::setStyle(const QString &path)
{
    setStyleSheet(HomeStyle::readStyleSheet(path));
}

// Scales the current margins and spacing in place, so it must run once per window: a second call
// at 1.5 would turn the top margin of 20 into 30 and then 45. initUI makes the one call in this
// file.
void HomePage::setStyleRatio(const float &ratio)
{
    qDebug() << "setStyleRatiosetStyleRatiosetStyleRatiosetStyleRatiosetStyleRatio " << ratio;
    // At 1.5 the icons are drawn 36 pixels large, at 1.0 they are 24. For another ratio the list
    // stays empty and the button is given no icons.
    QList<QIcon> icons;
    if (ratio == 1.5f || ratio == 1.0f)
        icons = HomeStyle::drawnIcons(QStringLiteral("more"), int(24 * ratio));
    m_moreBtn->setIcons(icons);
    m_moreBtn->setName(tr("more"));
    const QMargins m = m_verticalLayout3->contentsMargins();
    m_verticalLayout3->setContentsMargins(int(m.left() * ratio), int(m.top() * ratio),
                                          int(m.right() * ratio), int(m.bottom() * ratio));
    m_verticalLayout->setSpacing(int(m_verticalLayout->spacing() * ratio));
}

void HomePage::setUIAccessibleName()
{
    // The list type is spelled out because the four pointers have different classes, and a bare
    // braced list could not deduce a common one.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_personalObj, m_moreBtn, m_narBar, m_toolBar})
        w->setAccessibleName(w->objectName());
}

bool HomePage::readConfigFromFile()
{
    m_languageChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    return true;
}

// Loads the catalogue for the language flag and installs it for the whole application. When the
// file cannot be loaded it returns false without installing anything, and tr() then hands back the
// source texts. A second call reuses the same translator object.
bool HomePage::loadTranlateFile()
{
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_languageChinese ? QStringLiteral("/translations/homepage.zh_CN.qm")
                                            : QStringLiteral("/translations/homepage.en_CN.qm"));
    if (!m_translator->load(file))
        return false;
    m_translationFile = file;
    return QCoreApplication::installTranslator(m_translator);
}

// Empty when there is no custom configuration. Callers test for that and put a default name in its
// place.
QString HomePage::appName() const
{
    RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    if (!custom)
        return QString();
    return QString::fromStdString(m_languageChinese ? custom->getAppNameCn()
                                                    : custom->getAppNameEn());
}

void HomePage::initUI()
{
    RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    const QString icon = custom ? QString::fromStdString(custom->getWindowIcon()) : QString();
    const QString name = appName();
    // The configured name is itself used as a translation key, so a catalogue may replace it;
    // without an entry tr() returns the name unchanged. An empty name falls back to the built-in
    // key.
    setWindowTitle(name.isEmpty() ? tr("DUdizivev") : tr(name.toUtf8().constData()));
    // A configured icon is looked up in the program folder, otherwise the default picture's path
    // is used. If the chosen file does not exist, the window icon falls back to the drawn mark.
    const QString iconFile =
        !icon.isEmpty() ? QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() + icon
                        : QString::fromStdString(Zq::RApp::appDir()) +
                              QStringLiteral("/config/image/tolvane.png");
    setWindowIcon(QFile::exists(iconFile) ? QIcon(iconFile) : QIcon(HomeStyle::appMark(64)));
    RWindow::setFramelessWindowHint(this);
    // Rounded corners only where the display blends them; elsewhere the
    // window stays opaque and its style sheet fills the corners.
    RWindow::setTranslucentWhenComposited(this);
    m_personalObj->setFixedSize(int(60 * m_ratio), int(60 * m_ratio));
    // Both bars start with height 0 and so take no room while empty. addItem gives them their real
    // size as rows arrive.
    m_narBar->setFixedSize(64, 0);
    m_narBar->setMode(0);
    m_toolBar->setFixedSize(64, 0);
    m_toolBar->setMode(1);
    connect(m_personalObj, &ListWidgetLabel::itemClicked, this,
            &HomePage::slot_personalObj_itemClicked);
    // The personal-data panel shows while the pointer rests on the avatar.
    m_personalObj->installEventFilter(this);
    connect(m_narBar, &ListWidgetLabel::itemClicked, this,
            &HomePage::slot_narBarListWidget_itemClicked);
    connect(m_toolBar, &ListWidget::itemClicked, this,
            &HomePage::slot_toolBarListWidget_itemClicked);
    setStyleRatio(m_ratio);
    connect(m_moreBtn, &CustomButton::released, this, &HomePage::slot_moreBtn_clicked);
    refreshMoreButton();
    // The form was built before the catalogue was loaded.
    m_wTipLabel->setText(tr("消息服务重连中…"));
    // The banner is in no layout, so its place is set by hand: the full window width, 36 pixels
    // high at ratio 1.0 and 54 at 1.5. width() is already final here because the constructor fixed
    // the size before calling initUI.
    m_wrongWidget->setGeometry(0, 0, width(), int(36 * m_ratio));
    m_wLabelIco->hide();
    m_wTipLabel->hide();
    m_wrCenterWidget->setStyleSheet(QStringLiteral("background: transparent"));
    setUIAccessibleName();
}

// ---- window operations ----

void HomePage::showWindow()
{
    show();
}

void HomePage::hideWindow()
{
    hide();
}

bool HomePage::WindowIsVisible()
{
    return isVisible();
}

void HomePage::setHomePageNeedShow(bool show)
{
    m_needShow = show;
}

void HomePage::closeWindow()
{
    close();
}

void HomePage::mousePressEvent(QMouseEvent *event)
{
    m_moreBtn->setState(0);
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        if (m_moreMenu)
            m_moreMenu->hide();
        // The offset from pointer to window corner is kept for the whole drag. With the window at
        // (100, 100) and a press at (150, 120) it is (-50, -20); when the pointer reaches (200,
        // 170) the window moves to (150, 150).
        m_dragOffset = pos() - event->globalPos();
    }
    activateWindow();
    raise();
    QWidget::mousePressEvent(event);
}

void HomePage::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() + m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void HomePage::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void HomePage::showEvent(QShowEvent *event)
{
    setAttribute(Qt::WA_Mapped);
    repaint();
    // The download notice is put off by a second after the window shows.
    // slot_showRosterLoadPercent clears the flag, so shows after that no longer schedule it.
    if (m_showPercentOnFirstShow)
        QTimer::singleShot(1000, this, &HomePage::slot_showRosterLoadPercent);
    // The nickname may have changed while the window was hidden, so it is asked for again on each
    // show. If the answer cannot be read, m_nickname keeps its last value and the avatar keeps its
    // letter.
    getPersonalInfo();
    if (!m_nickname.isEmpty())
        m_personalObj->updateLabelItem(0, avatarLetter(m_nickname));
    QWidget::showEvent(event);
}

void HomePage::changeEvent(QEvent *event)
{
    // The language stays the one chosen at construction: the change is only
    // noted.
    if (event->type() == QEvent::LanguageChange)
        qDebug() << "case QEvent::LanguageChange";
    // The search's results belong to the window the user works in: another
    // window taking the focus closes them.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_searching &&
        m_searchWidget)
        endSearch(m_searchWidget->returnPage());
    QWidget::changeEvent(event);
}

void HomePage::moveEvent(QMoveEvent *event)
{
    // Nor do they travel with a window the user drags away.
    if (m_searching && m_searchWidget && event->oldPos() != event->pos())
        endSearch(m_searchWidget->returnPage());
    QWidget::moveEvent(event);
}

// ---- registry ----

QList<VarnostPlugin *> &HomePage::groupList(int group)
{
    // Groups count from 1 and the array from 0, so group 2 is at index 1. There is no range check:
    // callers must pass 1 to 5, as the loops and the guarded methods here do.
    return m_groups[group - 1];
}

// Files the plug-in under its group without making rows or pages; that follows in setActive. False
// means there was no sub-plug-in or its name is already taken. Handing in the same object again
// before its rows exist is accepted and does not file it twice.
bool HomePage::add(VarnostPlugin *plugin)
{
    if (!plugin || !plugin->subPlugin())
        return false;
    const int group = plugin->group();
    qDebug() << "HomePage::add"
             << ": group, name=======" << group << nameOf(plugin) << pageOf(plugin)
             << levelOf(plugin);
    const QString sign = nameOf(plugin);
    // A second plug-in of a name already filed is refused even before the
    // rows are made, so the host never holds two plug-ins under one name.
    bool filed = m_signIndex.contains(sign);
    for (const QList<VarnostPlugin *> &list : m_groups) {
        for (VarnostPlugin *other : list)
            filed = filed || (other != plugin && nameOf(other) == sign);
    }
    if (filed) {
        qDebug() << "HomePage::add" << sign << " is exist!!!!";
        return false;
    }
    // A plug-in of a group outside 1 to 5 is accepted but not filed, so it gets no row and get
    // will not find it.
    if (group < 1 || group > 5)
        return true;
    if (!groupList(group).contains(plugin)) {
        QList<VarnostPlugin *> &list = groupList(group);
        // The More menu's rows keep one order whatever order the host loads
        // the plug-ins in: settings, device detection, version update,
        // about, then any other in its loading order.
        int at = list.size();
        if (group == 4) {
            const int rank = moreMenuRank(nameOf(plugin));
            // Walks up from the end past entries of a higher rank. With "Sorveni" (rank 3) filed,
            // "DeviceDetection" (rank 1) moves from place 1 to 0. The strict comparison keeps
            // entries of equal rank in loading order.
            while (at > 0 && moreMenuRank(nameOf(list.at(at - 1))) > rank)
                --at;
        }
        list.insert(at, plugin);
    }
    refreshMoreButton();
    return true;
}

// The place of the first listed word that the name contains, 0 to 3, or 4 for a name with none of
// them, which sorts it behind the known pages.
int HomePage::moreMenuRank(const QString &name)
{
    static const char *const order[] = {"System Setting", "DeviceDetection", "versionupdate",
                                        "Sorveni"};
    for (int i = 0; i < int(sizeof(order) / sizeof(order[0])); ++i) {
        if (name.contains(QLatin1String(order[i])))
            return i;
    }
    return int(sizeof(order) / sizeof(order[0]));
}

void HomePage::refreshMoreButton()
{
    // The "more" button opens the pages of the more-menu plug-ins; with none
    // filed nothing would answer it, so it is not offered.
    if (m_moreBtn)
        m_moreBtn->setVisible(!groupList(4).isEmpty());
}

// Finds plug-ins by name once loadPluginIcon has indexed them; before that the answer is null even
// for one that add has filed. An indexed entry is a pair of group and list place.
const VarnostPlugin *HomePage::get(const QString &sign)
{
    if (m_signIndex.contains(sign)) {
        const QList<int> position = m_signIndex.value(sign);
        return position.size() == 2 ? getItem(position[0], position[1]) : nullptr;
    }
    qDebug() << "HomePage::get"
             << ": " << sign << " not exist!!!";
    return nullptr;
}

// Puts another plug-in object into the place that the name holds. The indexes are not touched, so
// the name goes on meaning the same group and place. An unindexed name returns false.
bool HomePage::update(const QString &sign, VarnostPlugin *plugin)
{
    qDebug() << "HomePage::update"
             << ": name----" << sign;
    if (m_signIndex.contains(sign)) {
        const QList<int> position = m_signIndex.value(sign);
        return position.size() == 2 && updateItem(position[0], position[1], plugin);
    }
    qDebug() << "HomePage::update"
             << ": " << sign << " not exist!!!";
    return false;
}

bool HomePage::remove(const QString &sign)
{
    if (!m_signIndex.contains(sign)) {
        // Not yet indexed (no setActive yet): take it out of its list.
        for (int group = 1; group <= 5; ++group) {
            QList<VarnostPlugin *> &list = groupList(group);
            for (int row = 0; row < list.size(); ++row) {
                if (nameOf(list.at(row)) == sign) {
                    list.removeAt(row);
                    refreshMoreButton();
                    return true;
                }
            }
        }
        qDebug() << "HomePage::remove"
                 << ": " << sign << " not exist!!!";
        return false;
    }
    qDebug() << "removeItem-----" << sign;
    // The entry leaves the index before the loop, so the loop corrects only the remaining ones.
    // Removing {2, 1} turns {2, 2} into {2, 1}, while {2, 0} and the entries of other groups stay.
    // Without this, getItem would return a neighbour.
    const QList<int> position = m_signIndex.take(sign);
    if (position.size() != 2)
        return false;
    for (auto it = m_signIndex.begin(); it != m_signIndex.end(); ++it) {
        if (it.value().size() == 2 && it.value()[0] == position[0] && it.value()[1] > position[1])
            it.value()[1] -= 1;
    }
    if (position[0] == 2) {
        // The navigation rows below the removed one move up as well, so a
        // later click or search hit does not reach the wrong page.
        const int row = m_navigationIndex.take(sign);
        // Bar rows shift like the list places: when row 1 goes, row 2 becomes 1. A plug-in without
        // a tile was indexed at -1, and the others then keep their numbers.
        for (auto it = m_navigationIndex.begin(); it != m_navigationIndex.end(); ++it) {
            if (row >= 0 && it.value() > row)
                it.value() -= 1;
        }
    }
    qDebug() << "removeItem- values----" << position;
    const bool removed = removeItem(position[0], position[1]);
    refreshMoreButton();
    return removed;
}

// Adds one row for the plug-in in the widget that serves its group and returns the row's number,
// or -1 when it got none. Group 1 has no list of rows: it fills the avatar and returns 0. Each
// call adds another row, so it must run once per plug-in.
int HomePage::addItem(const int &group, const QList<QIcon> &icons, const QString &name,
                      VarnostPlugin *plugin)
{
    switch (group) {
    case 1:
        getPersonalInfo();
        if (!m_nickname.isEmpty())
            m_personalObj->addLabelItem(avatarLetter(m_nickname));
        return 0;
    case 2: {
        QString label;
        QString kind;
        // The tile's label and icon kind come from three known words, each matched against the
        // plug-in's id and its name. A plug-in that matches none keeps an empty label and gets no
        // tile.
        if (isPlugin(plugin, "Jolvern") || name == QLatin1String("Jolvern")) {
            label = tr("Meeting");
            kind = QStringLiteral("meeting");
        } else if (isPlugin(plugin, "AddressBook") || name == QLatin1String("AddressBook")) {
            label = tr("Contacts");
            kind = QStringLiteral("contacts");
        } else if (isPlugin(plugin, "LiveList") || name == QLatin1String("LiveList")) {
            label = tr("Video");
            kind = QStringLiteral("video");
        }
        // Stays -1 for a plug-in without a tile, and loadPluginIcon stores that as its navigation
        // row. Icons that cannot be rendered are replaced by drawn ones, 24 pixels at 1.0 and 36
        // at 1.5.
        int row = -1;
        if (!label.isEmpty())
            row = m_narBar->addItem(
                HomeStyle::renders(icons) ? icons : HomeStyle::drawnIcons(kind, int(24 * m_ratio)),
                label);
        // 54 pixels a row at either ratio (81 at 1.5): one navigation tile.
        if (m_ratio == 1.5f)
            m_narBar->setFixedSize(96, 81 * m_narBar->count());
        else if (m_ratio == 1.0f)
            m_narBar->setFixedSize(64, 54 * m_narBar->count());
        return row;
    }
    case 3: {
        // Fewer than three icons are treated as an incomplete set, and drawn ones chosen by the
        // plug-in's name are used instead.
        const int row = m_toolBar->addItem(
            icons.size() >= 3 ? icons : HomeStyle::drawnIcons(name, int(24 * m_ratio)), name);
        if (m_ratio == 1.5f)
            m_toolBar->setFixedSize(96, 81 * m_toolBar->count());
        else if (m_ratio == 1.0f)
            m_toolBar->setFixedSize(64, 54 * m_toolBar->count());
        return row;
    }
    case 4: {
        QString label;
        // QT_TR_NOOP marks the words for the translation tools without translating them, since the
        // array is static and is filled once. The tr(word) calls below do the lookup when the row
        // is made.
        static const char *const known[] = {QT_TR_NOOP("System Setting"),
                                            QT_TR_NOOP("DeviceDetection"),
                                            QT_TR_NOOP("versionupdate"), QT_TR_NOOP("Sorveni")};
        for (const char *word : known) {
            // A name matches when it contains the untranslated word or equals its translation, so
            // a plug-in that reports a localised name still finds its label.
            if (name.contains(QLatin1String(word)) || name == tr(word)) {
                label = tr(word);
                break;
            }
        }
        return m_moreMenu->addItem(label);
    }
    case 5:
        return m_hiddenList->addItem(icons, name);
    default:
        return -1;
    }
}

// The checked way into the group lists: a group outside 1 to 5 or a row outside the list gives
// null, so callers can pass an index from a click or a stale position and test the result.
VarnostPlugin *HomePage::getItem(int group, int row) const
{
    if (group < 1 || group > 5)
        return nullptr;
    const QList<VarnostPlugin *> &list = m_groups[group - 1];
    return row >= 0 && row < list.size() ? list.at(row) : nullptr;
}

// Swaps the plug-in at a place while keeping its row and, in group 2, its position in the stacks.
// An invalid group or plug-in returns true with nothing changed; a row outside the list returns
// false for group 2 and true for the others.
bool HomePage::updateItem(int group, int row, VarnostPlugin *plugin)
{
    qDebug() << "HomePage::updateItem"
             << ": group, index, name----" << group << row << nameOf(plugin);
    if (group < 1 || group > 5 || !plugin || !plugin->subPlugin())
        return true;
    QList<VarnostPlugin *> &list = groupList(group);
    if (row < 0 || row >= list.size())
        return group != 2;
    RSubPluginInterface *fresh = plugin->subPlugin();
    if (group == 2) {
        RSubPluginInterface *old = list.at(row) ? list.at(row)->subPlugin() : nullptr;
        if (old && old->level() == 1) {
            // The old page's index is read before the page is taken out, and the new page goes in
            // at that index, so the pages behind it keep theirs. A page that was not placed has
            // index -1, and the stacks are then left alone.
            const int pos = m_stackedWidget->indexOf(old->widget());
            if (pos >= 0) {
                takeFromStack(m_stackedWidget, old->widget());
                if (fresh->widget())
                    m_stackedWidget->insertWidget(pos, fresh->widget());
            }
        } else if (old && old->level() == 2) {
            const int pos = m_stackedWidget->indexOf(old->secondLevelWidget());
            if (pos >= 0) {
                takeFromStack(m_stackedWidget, old->secondLevelWidget());
                if (fresh->secondLevelWidget())
                    m_stackedWidget->insertWidget(pos, fresh->secondLevelWidget());
                takeFromStack(m_threeLevelStackedWidget, old->threeLevelWidget());
                if (fresh->threeLevelWidget())
                    m_threeLevelStackedWidget->insertWidget(pos, fresh->threeLevelWidget());
            }
        }
        // The tile is found by the new plug-in's name. If that name has no navigation row, the
        // list row is used in its place.
        list[row] = plugin;
        m_narBar->updateItem(m_navigationIndex.value(nameOf(plugin), row), fresh->pluginIcons(),
                             fresh->pluginName());
        return true;
    }
    list[row] = plugin;
    if (group == 3)
        m_toolBar->updateItem(row, fresh->pluginIcons(), fresh->pluginName());
    else if (group == 4)
        m_moreMenu->setItemText(row, fresh->pluginName());
    else if (group == 5)
        m_hiddenList->updateItem(row, fresh->pluginIcons(), fresh->pluginName());
    return true;
}

// A plug-in that keeps its page is left alone; the others are told to destroy theirs. After this
// call a page pointer taken earlier must not be used.
void HomePage::release(VarnostPlugin *plugin)
{
    if (plugin && !plugin->keepsWidget() && plugin->subPlugin())
        plugin->subPlugin()->destroyWidget();
}

// Takes the plug-in out of its list, releases its page and removes its row. The indexes are
// corrected by remove, which must do so first, because it needs the position from before the
// removal. An invalid position returns true with nothing done.
bool HomePage::removeItem(int group, int row)
{
    if (group < 1 || group > 5)
        return true;
    QList<VarnostPlugin *> &list = groupList(group);
    if (row < 0 || row >= list.size())
        return true;
    VarnostPlugin *plugin = list.at(row);
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    switch (group) {
    case 1:
        release(plugin);
        list.removeAt(row);
        break;
    case 2:
        if (sub) {
            // The pages leave the stacks before release, which may destroy them; the level decides
            // which pages were placed.
            if (sub->level() == 1) {
                takeFromStack(m_stackedWidget, sub->widget());
            } else if (sub->level() == 2) {
                takeFromStack(m_stackedWidget, sub->secondLevelWidget());
                takeFromStack(m_threeLevelStackedWidget, sub->threeLevelWidget());
            }
        }
        release(plugin);
        list.removeAt(row);
        // The bar can hold fewer rows than the list, because a plug-in without a label gets no
        // tile, so the row is checked against the bar's own count.
        if (row < m_narBar->count())
            m_narBar->removeItem(row);
        break;
    case 3:
        list.removeAt(row);
        release(plugin);
        if (row < m_toolBar->count())
            m_toolBar->removeItem(row);
        break;
    case 4:
        list.removeAt(row);
        release(plugin);
        // The row taken out of the menu is deleted here; deleting null does nothing if there was
        // no such row.
        if (m_moreMenu)
            delete m_moreMenu->takeItem(row);
        break;
    case 5:
        list.removeAt(row);
        release(plugin);
        if (row < m_hiddenList->count())
            m_hiddenList->removeItem(row);
        break;
    default:
        break;
    }
    return true;
}

// Makes the row and files the name in the indexes. From then on get, update and setCurrentPage can
// find the plug-in. The group must be 1 to 5, which holds for plug-ins taken from the group lists.
QString HomePage::loadPluginIcon(VarnostPlugin *plugin)
{
    if (!plugin || !plugin->subPlugin())
        return QString();
    RSubPluginInterface *sub = plugin->subPlugin();
    const int group = plugin->group();
    const QString sign = sub->pluginName();
    const int row = addItem(group, sub->pluginIcons(), sub->pluginName(), plugin);
    // The list place and the bar row are kept apart. If the first of three navigation plug-ins has
    // no tile, the second has list place 1 but bar row 0.
    const int position = groupList(group).indexOf(plugin);
    if (group == 2)
        m_navigationIndex[sign] = row;
    // The sign index holds the plug-in's place in its group's list, where
    // getItem looks it up; the bar row may differ (a tile without a label).
    m_signIndex[sign] = {group, position};
    qDebug() << "token00=" << sign;
    return sign;
}

// Goes through the groups in order and each list in filing order, so the rows appear in the order
// of the lists. It appends rows without looking for existing ones, which is why setActive skips it
// when the window comes back after a quit.
bool HomePage::loadAllPluginIcon()
{
    QElapsedTimer clock;
    clock.start();
    for (int group = 1; group <= 5; ++group) {
        for (VarnostPlugin *plugin : groupList(group))
            loadPluginIcon(plugin);
    }
    qDebug() << "HomePage::loadAllPluginIcon(): use-----" << clock.elapsed() << "ms";
    return true;
}

// Keeps the raw text, because createPluginWidget passes it on to each new page, and reads from it
// which lists are loaded. The search takes its categories from these flags when it is first
// created, so the call has to come before that. Unreadable text leaves the flags unchanged.
void HomePage::setPluginLoadedInfo(const std::string &info)
{
    m_pluginLoadedInfo = info;
    slothjson::RPluginLoadedInfo_t loaded;
    if (decodeText(info, loaded)) {
        m_meetingListLoaded = loaded.meetingSubPluginsInfo.meetingListIsLoader;
        m_addressBookLoaded = loaded.addressBookDllIsLoader;
        m_liveListLoaded = loaded.liveListDllIsLoader;
    }
}

// Mode 2 creates two pages ahead of the timer: the address book from group 2 and the call-in page
// from group 5. Other modes are logged and ignored.
void HomePage::loadPlugins(int mode)
{
    if (mode != 2) {
        rtraceLog(2, "HomePage::loadPlugins()----------{0} is not support!", mode);
        return;
    }
    loadAddressBook();
    loadCallIn();
    m_pluginLoadMode = 2;
}

// Brings the window up on the page named by sign. The name is stored before the timer starts,
// because createGroupWidgets uses it to pass over the page that is made here. An empty sign
// selects no page.
void HomePage::setActive(QString sign, const bool &minimise, int screen)
{
    m_minimiseAllowed = minimise;
    rtraceLog(2, "HomePage::setActive------isCancel {0}", isCancel);
    m_activePlugin = sign;
    // isCancel is set when a quit message hid the window. The rows from the earlier activation
    // still exist then, and making them again would double them.
    if (!isCancel)
        loadAllPluginIcon();
    createActivePluginWidget(sign);
    if (!sign.isEmpty())
        setCurrentPage(sign);
    if (minimise)
        showNormal();
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Centres the window on the chosen screen, whose origin need not be 0. On a screen 1920 wide
    // that starts at x 1920, a window 990 wide goes to 1920 + 465 = 2385. A number outside the
    // list falls back to the primary screen.
    if (screen >= 0 && screen < screens.size()) {
        const QRect area = screens.at(screen)->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    } else if (QScreen *primary = QGuiApplication::primaryScreen()) {
        const QRect area = primary->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    // The flag is reset after both tests have read it. Clearing it earlier would make the rows a
    // second time.
    if (!isCancel)
        m_timer->start();
    isCancel = false;
}

// Creates the pages that are still missing and refreshes the existing ones, since
// createPluginWidget updates a page that is already there.
void HomePage::updateModule()
{
    rtraceLog(2, "HomePage::updateModule()----------");
    createAllPluginWidgetExceptMore();
    // Pages of the More menu are not refreshed now. The flag makes slot_menu_clicked update each
    // of the first three when it is next opened, once per call of this method.
    for (bool &flag : m_updateFlags)
        flag = true;
    getRosterDisplay();
}

// ---- pages ----

void HomePage::repolishStack()
{
    // Qt does not match style sheet rules again when a dynamic property changes. Setting the style
    // once more forces that, so this must follow each change of the "level" property for the stack
    // to take its new look.
    m_stackedWidget->setStyle(QApplication::style());
}

// Creates, fills and places the plug-in's page, or refreshes it if it exists, so it may be called
// repeatedly. False means there is no sub-plug-in or it made no page.
bool HomePage::createPluginWidget(VarnostPlugin *plugin)
{
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    if (!sub)
        return false;
    // An existing page is refreshed and not placed again, which would add it to the stack twice
    // and break off here before its signals are connected a second time.
    if (sub->widget()) {
        sub->updateWidget();
        return true;
    }
    QWidget *page = sub->createWidget();
    if (!page)
        return false;
    // The page is told the current state of the roster, not the one at start-up: the stored text
    // is decoded, the finished flag is overwritten and the text is written back, so pages made
    // later begin from it too. Unreadable text is replaced by default values.
    slothjson::RPluginLoadedInfo_t loaded;
    if (!decodeText(m_pluginLoadedInfo, loaded))
        loaded = slothjson::RPluginLoadedInfo_t();
    loaded.addressBookPluginsInfo.rosterDataFinished = m_rosterFinished;
    m_pluginLoadedInfo = encodeText(loaded);
    sub->initWidget(m_pluginLoadedInfo);
    // Pages of another class give null here and are left unconnected. The unique connection keeps
    // one click from being handled twice if the same page comes through again.
    if (auto *pageWidget = qobject_cast<VarnostPluginWidget *>(page))
        connect(pageWidget, &VarnostPluginWidget::titleBarClicked, this,
                &HomePage::slot_titleBarButtonClicked, Qt::UniqueConnection);
    qDebug() << "HomePage::createPluginWidget-----------------------------" << sub->pluginId()
             << sub->level();
    if (plugin->group() == 2) {
        // Only the page that becomes the shown one sets the stacks' look; a
        // page placed behind it must not change the "level" of the page on
        // screen (the style sheet sizes the stack by it).
        const bool becomesCurrent = m_stackedWidget->count() == 0;
        if (sub->level() == 1) {
            m_stackedWidget->addWidget(page);
            if (becomesCurrent) {
                m_threeLevelStackedWidget->hide();
                m_stackedWidget->setProperty("level", 1);
            }
        } else if (sub->level() == 2) {
            // A level 2 plug-in spreads its page over both stacks. A half that is missing hides
            // its stack, but only if this plug-in is the one on screen, because otherwise the page
            // being looked at would lose its place.
            if (becomesCurrent)
                m_threeLevelStackedWidget->show();
            if (sub->secondLevelWidget())
                m_stackedWidget->addWidget(sub->secondLevelWidget());
            else if (becomesCurrent)
                m_stackedWidget->hide();
            if (sub->threeLevelWidget())
                m_threeLevelStackedWidget->addWidget(sub->threeLevelWidget());
            else if (becomesCurrent)
                m_threeLevelStackedWidget->hide();
            if (becomesCurrent)
                m_stackedWidget->setProperty("level", 2);
        }
        // Also runs for a page that went in behind the current one. The "level" property is
        // unchanged then, so the stack keeps its look.
        repolishStack();
    }
    return true;
}

// Makes the page of the plug-in that is to be shown first. A name without a navigation row returns
// true with nothing made; false is for a name whose plug-in is gone or is not of group 2.
bool HomePage::createActivePluginWidget(QString sign)
{
    QElapsedTimer clock;
    clock.start();
    if (m_navigationIndex.contains(sign)) {
        const QList<int> position = m_signIndex.value(sign);
        VarnostPlugin *plugin = position.size() == 2 ? getItem(position[0], position[1]) : nullptr;
        if (!plugin || plugin->group() != 2)
            return false;
        createPluginWidget(plugin);
    }
    qDebug() << "HomePage::createActivePluginWidget-------load " << sign << ", use ---"
             << clock.elapsed() << "ms";
    rtraceLog(2, "HomePage::createActivePluginWidget-------load {0}, use --- {1}ms",
              sign.toStdString(), clock.elapsed());
    return true;
}

// With skipActive the page named by m_activePlugin is passed over, since setActive has already
// created it and a second call would refresh it for nothing. The result of each page is not passed
// on: the method returns true.
bool HomePage::createGroupWidgets(int group, bool skipActive)
{
    for (VarnostPlugin *plugin : groupList(group)) {
        if (skipActive && plugin && nameOf(plugin) == m_activePlugin) {
            qDebug()
                << "HomePage::createAllPluginWidget()-------------- active plugin m_activePlugin "
                << m_activePlugin << " is loaded!";
            continue;
        }
        if (group == 5)
            rtraceLog(2, "HomePage::createOtherPluginWidget::createPluginWidget::name:{0}",
                      nameOf(plugin).toStdString());
        createPluginWidget(plugin);
    }
    return true;
}

// Goes through groups 1, 2, 3 and 5. Group 4 is left out because slot_menu_clicked makes those
// pages when they are first opened, which keeps start-up shorter.
bool HomePage::createAllPluginWidgetExceptMore()
{
    rtraceLog(2, "HomePage::slot_timeout()------ create other plugins");
    QElapsedTimer clock;
    clock.start();
    createGroupWidgets(1, false);
    rtraceLog(2, "HomePage::slot_timeout()-------load titlebar, use {0}ms---", clock.elapsed());
    createGroupWidgets(2, true);
    // Set as soon as the navigation pages exist, before groups 3 and 5. From here on startSearch
    // and slot_getDataFinished may request the search lists.
    m_pagesCreated = true;
    rtraceLog(2, "HomePage::slot_timeout()-------load narbar, use {0}ms---", clock.elapsed());
    createGroupWidgets(3, false);
    rtraceLog(2, "HomePage::slot_timeout()-------load toolbar, use {0}ms---", clock.elapsed());
    createGroupWidgets(5, false);
    return true;
}

void HomePage::slot_timeout()
{
    createAllPluginWidgetExceptMore();
}

// Stops at the first match; at most one address book page is made. If that page exists already,
// createPluginWidget refreshes it.
void HomePage::loadAddressBook()
{
    for (VarnostPlugin *plugin : groupList(2)) {
        if (plugin && isPlugin(plugin, "RURivirerArod")) {
            qDebug() << "HomePage::loadAddressBook()--------------" << nameOf(plugin)
                     << " is loaded!";
            createPluginWidget(plugin);
            return;
        }
    }
}

void HomePage::loadCallIn()
{
    for (VarnostPlugin *plugin : groupList(5)) {
        if (plugin && isPlugin(plugin, "ZQCallIn")) {
            qDebug() << "HomePage::loadCallIn()--------------" << nameOf(plugin) << " is loaded!";
            createPluginWidget(plugin);
            return;
        }
    }
}

// Shows the plug-in's page and sets the stacks for its level. The caller must pass a plug-in with
// a sub-plug-in, since neither pointer is tested here. Search results are closed first, with -1
// because another page is chosen right after.
void HomePage::showStackPage(VarnostPlugin *plugin)
{
    endSearch(-1);
    RSubPluginInterface *sub = plugin->subPlugin();
    int index = -1;
    if (sub->level() == 1) {
        // indexOf gives -1 for a page that has not been placed, and the stack then stays on the
        // page it shows.
        index = m_stackedWidget->indexOf(sub->widget());
        if (index >= 0)
            m_stackedWidget->setCurrentIndex(index);
        m_stackedWidget->setProperty("level", 1);
        m_threeLevelStackedWidget->hide();
    } else if (sub->level() == 2) {
        index = m_stackedWidget->indexOf(sub->secondLevelWidget());
        if (index >= 0)
            m_stackedWidget->setCurrentIndex(index);
        const int third = m_threeLevelStackedWidget->indexOf(sub->threeLevelWidget());
        if (third >= 0)
            m_threeLevelStackedWidget->setCurrentIndex(third);
        m_stackedWidget->setProperty("level", 2);
        m_threeLevelStackedWidget->show();
    }
    repolishStack();
    qDebug() << "HomePage::setCurrentPage"
             << ":destIndex==" << index;
}

// Selects both the tile and the page. Plug-ins of other groups have no place in the stack and are
// ignored. The result is true in each case, so it does not tell whether the page changed.
bool HomePage::setCurrentPage(const QString &sign)
{
    if (!m_signIndex.contains(sign)) {
        qDebug() << "HomePage::setCurrentPage" << sign << " is not exist!!!!";
        return true;
    }
    const QList<int> position = m_signIndex.value(sign);
    if (position.size() == 2 && position[0] == 2) {
        VarnostPlugin *plugin = getItem(2, position[1]);
        if (plugin && plugin->subPlugin()) {
            m_narBar->setCurrentRow(m_navigationIndex.value(sign, -1));
            showStackPage(plugin);
        }
    }
    return true;
}

void HomePage::slot_narBarListWidget_itemClicked(int index)
{
    rtraceLog(2, "HomePage::slot_narBarListWidget_itemClicked::start::index:{0}, oldIdx:{1}", index,
              m_stackedWidget->count());
    // The clicked row is a navigation row; its plug-in is the one indexed at
    // that row (a plug-in without a tile has no row).
    VarnostPlugin *plugin = nullptr;
    for (auto it = m_navigationIndex.cbegin(); it != m_navigationIndex.cend(); ++it) {
        if (it.value() == index) {
            const QList<int> position = m_signIndex.value(it.key());
            plugin = position.size() == 2 ? getItem(2, position[1]) : nullptr;
        }
    }
    // Clicks below row 0 or on a row without a plug-in end here, before the search is closed, so
    // such a click leaves the results on screen.
    if (index < 0 || !plugin || !plugin->subPlugin())
        return;
    // The page the user switches to replaces the search's results.
    endSearch(-1);
    m_lastNavigationRow = index;
    RSubPluginInterface *sub = plugin->subPlugin();
    if (sub->level() == 1) {
        QWidget *page = sub->widget();
        if (!page)
            return;
        const int dest = m_stackedWidget->indexOf(page);
        qDebug() << "HomePage::slot_narBarListWidget_itemClicked"
                 << ":destIndex==" << dest;
        m_stackedWidget->setCurrentIndex(dest);
        m_stackedWidget->setProperty("level", 1);
        m_threeLevelStackedWidget->hide();
    } else if (sub->level() == 2) {
        QWidget *second = sub->secondLevelWidget();
        if (!second)
            return;
        // A level 2 plug-in is told that its page is about to come up, before the stacks switch.
        // Level 1 plug-ins get no such call.
        plugin->pageActivated();
        const int dest = m_stackedWidget->indexOf(second);
        m_stackedWidget->setCurrentIndex(dest);
        if (!m_threeLevelStackedWidget->isVisible())
            m_threeLevelStackedWidget->show();
        // The third-level page may not have been placed; the third stack then stays on its current
        // page, while the first stack has already switched.
        const int third = m_threeLevelStackedWidget->indexOf(sub->threeLevelWidget());
        if (third >= 0)
            m_threeLevelStackedWidget->setCurrentIndex(third);
        m_stackedWidget->setProperty("level", 2);
    }
    repolishStack();
    rtraceLog(2, "HomePage::slot_narBarListWidget_itemClicked::end::index:{0}, oldIdx:{1}", index,
              m_stackedWidget->count());
}

// Opens the page at a row of the More menu. The menu rows and the list of group 4 run in the same
// order, so the clicked index serves for both. An invalid row opens nothing and just hides the
// menu.
void HomePage::slot_menu_clicked(int index)
{
    qDebug() << "HomePage::slot_menu_clicked----------------" << index;
    VarnostPlugin *plugin = getItem(4, index);
    if (plugin && plugin->subPlugin()) {
        RSubPluginInterface *sub = plugin->subPlugin();
        // The page is made at its first opening. The signal is sent that one time, after the
        // creation, so listeners find the plug-in initialised.
        if (!sub->widget()) {
            createPluginWidget(plugin);
            Q_EMIT pluginInitFinished(sub->pluginName().toUtf8().toStdString());
        }
        // updateModule raises these flags. The flag is lowered before the update, so the page is
        // refreshed once and later openings use it as it is. Rows beyond 2 have no flag, hence the
        // range test.
        if (index >= 0 && index <= 2 && m_updateFlags[index]) {
            m_updateFlags[index] = false;
            if (sub->widget())
                sub->updateWidget();
        }
        if (QWidget *page = sub->widget()) {
            // Row 0 opens beside the avatar, the others over the middle of the window. With the
            // window at (100, 50) and 990 by 674 pixels, a page of 400 by 300 goes to x = 100 +
            // 495 - 200 = 395 and y = 50 + 337 - 150 = 237.
            if (index == 0)
                page->move(x() + 8, y() + 100);
            else
                page->move(x() + width() / 2 - page->width() / 2,
                           y() + height() / 2 - page->height() / 2);
            RWindow::showInFront(page);
        }
    }
    if (m_moreMenu)
        m_moreMenu->hide();
}

// Opens a More menu page by id or name, through the same path as a click, so creation, refresh and
// placing are the same. An unknown sign opens nothing and hides the menu.
void HomePage::showMoreMenuPlugin(QString sign)
{
    const QList<VarnostPlugin *> &list = groupList(4);
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row) && (idOf(list.at(row)) == sign || nameOf(list.at(row)) == sign)) {
            slot_menu_clicked(row);
            return;
        }
    }
    if (m_moreMenu)
        m_moreMenu->hide();
}

void HomePage::slot_toolBarListWidget_itemClicked(int index)
{
    qDebug() << "HomePage::slot_toolBarListWidget_itemClicked======================" << index;
    QWidget *page = pageOf(getItem(3, index));
    if (!page)
        return;
    // show() does nothing for a page that is already visible, so an open one is hidden first and
    // then comes up again over the middle of the window.
    if (page->isVisible())
        page->hide();
    page->move(x() + width() / 2 - page->width() / 2, y() + height() / 2 - page->height() / 2);
    page->show();
}

void HomePage::slot_personalObj_hovered(bool state)
{
    Q_UNUSED(state);
}

void HomePage::slot_personalObj_pressed(bool state)
{
    Q_UNUSED(state);
    slot_personalObj_itemClicked(0);
}

void HomePage::slot_personalObj_itemClicked(int index)
{
    Q_UNUSED(index);
    // The first more-menu page is the account's settings page; without one
    // the click keeps the personal-data panel open instead of its hover.
    if (!groupList(4).isEmpty() || !titleBarPlugin()) {
        showPersonalPanel(false);
        slot_menu_clicked(0);
        return;
    }
    showPersonalPanel(true);
}

// The first usable plug-in of group 1. The result has a sub-plug-in whenever it is not null, and
// showPersonalPanel relies on that.
VarnostPlugin *HomePage::titleBarPlugin() const
{
    for (VarnostPlugin *candidate : m_groups[0])
        if (candidate && candidate->subPlugin())
            return candidate;
    return nullptr;
}

// Watches the avatar, the search widget and its input field. Returning true for Escape ends the
// event there, so the field does not handle it as well; while no search is running, the key goes
// through as usual.
bool HomePage::eventFilter(QObject *watched, QEvent *event)
{
    // Escape in the search (its field or its results) closes it.
    if (m_searchWidget &&
        (watched == m_searchWidget || watched == m_searchWidget->searchLineEdit()) &&
        event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_searching) {
        endSearch(m_searchWidget->returnPage());
        return true;
    }
    // Enter and Leave are passed on after the panel is switched, so the avatar still gets its own
    // hover handling.
    if (watched == m_personalObj) {
        if (event->type() == QEvent::Enter)
            showPersonalPanel(true);
        else if (event->type() == QEvent::Leave)
            showPersonalPanel(false);
    }
    return QWidget::eventFilter(watched, event);
}

// Shows or hides the panel of the first group 1 plug-in; without one it does nothing. An open
// panel is left alone, so moving over the avatar again does not fetch its data anew.
void HomePage::showPersonalPanel(bool shown)
{
    VarnostPlugin *plugin = titleBarPlugin();
    if (!plugin)
        return;
    RSubPluginInterface *sub = plugin->subPlugin();
    if (!shown) {
        // The page may not exist yet when the pointer leaves, so it is tested before its
        // visibility.
        if (QWidget *page = sub->widget(); page && page->isVisible())
            page->hide();
        return;
    }
    if (QWidget *page = sub->widget(); page && page->isVisible())
        return;
    // Makes the panel, or asks an existing one to fetch its data again, so
    // each showing has the current data.
    if (!createPluginWidget(plugin))
        return;
    QWidget *page = sub->widget();
    if (!page)
        return;
    // A card beside the avatar: it takes no focus from the home window.
    page->setAttribute(Qt::WA_ShowWithoutActivating);
    page->move(x() + 8, y() + 100);
    page->show();
    page->raise();
}

void HomePage::slot_moreBtn_clicked(bool flag)
{
    Q_UNUSED(flag);
    m_moreBtn->setSelected(false);
    if (groupList(4).isEmpty() || !m_moreMenu)
        return;
    qDebug() << "slot_moreBtn_clicked----" << 32 * groupList(4).size();
    // The menu of the pages without a place in the side bars opens here, on
    // the window's own: asking the meeting program for its settings page
    // left the button dead without one and opened the meeting's settings
    // with one.
    if (m_moreMenu->isVisible()) {
        m_moreMenu->hide();
        return;
    }
    const QRect anchor(m_moreBtn->mapToGlobal(QPoint(0, 0)), m_moreBtn->size());
    RWindow::placeBeside(m_moreMenu, anchor);
    // The button sits at the window's foot: the menu stays inside the
    // window's height, its foot on the window's (its top where the window
    // is shorter than the menu).
    const QRect window = frameGeometry();
    // Keeps the menu within the window's height. For a window from y 100 with height 674, bottom()
    // is 773, so with a menu 128 high the lowest top edge is 774 - 128 = 646, and 700 becomes 646.
    // qMax comes last, so the window's top wins if the menu is taller.
    QPoint at = m_moreMenu->pos();
    at.setY(qMax(window.top(), qMin(at.y(), window.bottom() + 1 - m_moreMenu->height())));
    m_moreMenu->move(at);
    m_moreMenu->show();
}

// Button 2 minimises, if setActive or a finished meeting has allowed it. Button 4 starts the
// closing: it marks the request as coming from the title bar, takes back an earlier abandonment
// and asks for the meeting state.
void HomePage::slot_titleBarButtonClicked(int button)
{
    qDebug() << "slot_titleBarButtonClicked" << button;
    if (button == 2) {
        if (m_moreMenu && !m_moreMenu->isHidden())
            m_moreMenu->hide();
        if (m_minimiseAllowed)
            showMinimized();
    } else if (button == 4) {
        m_titleBarClosePending = true;
        m_closeAbandoned = false;
        if (m_moreMenu && !m_moreMenu->isHidden())
            m_moreMenu->hide();
        closeToGetMeetingState();
    }
}

void HomePage::hidePluginWidget(bool clear)
{
    // The avatar's panel is a window of its own too: it goes with the
    // other pop-up pages.
    for (VarnostPlugin *plugin : groupList(1)) {
        QWidget *page = pageOf(plugin);
        if (page && !page->isHidden())
            page->hide();
    }
    // With clear set, the pages in the stack and the hidden ones drop their data as well, as when
    // the user logs out. Without it the pages are hidden and keep their content for the window's
    // return.
    if (clear) {
        for (int group : {2, 5}) {
            for (VarnostPlugin *plugin : groupList(group)) {
                if (plugin && plugin->subPlugin())
                    plugin->subPlugin()->clearWidget();
            }
        }
    }
    // Tool and More pages are windows of their own, so hiding the home window would leave them on
    // screen. A page that was not created is skipped, and its plug-in is not asked to clear
    // anything.
    for (int group : {3, 4}) {
        for (VarnostPlugin *plugin : groupList(group)) {
            QWidget *page = pageOf(plugin);
            if (!page)
                continue;
            if (!page->isHidden())
                page->hide();
            if (clear)
                plugin->subPlugin()->clearWidget();
        }
    }
}

// Accepts an id or a name, while the index is keyed by name, so it compares each group 2 plug-in.
// It returns the bar row, or -1 when no plug-in matches or the matching one has no tile.
int HomePage::navigationRowOf(const QString &sign) const
{
    for (auto it = m_signIndex.cbegin(); it != m_signIndex.cend(); ++it) {
        if (it.value().size() == 2 && it.value()[0] == 2) {
            VarnostPlugin *plugin = getItem(2, it.value()[1]);
            if (plugin && (idOf(plugin) == sign || nameOf(plugin) == sign))
                return m_navigationIndex.value(it.key(), -1);
        }
    }
    return -1;
}

void HomePage::show_scheduleMeetingPage()
{
    qDebug() << "HomePage::show_scheduleMeetingPage()============";
    // Falls back to row 0 when the meeting plug-in has no tile, so a page is still chosen and the
    // message below is sent in either case.
    const int row = qMax(0, navigationRowOf(QStringLiteral("Jolvern")));
    qDebug() << "HomePage::show_scheduleMeetingPage----switch to page, index ====" << row;
    m_narBar->setCurrentRow(row);
    for (auto it = m_navigationIndex.cbegin(); it != m_navigationIndex.cend(); ++it) {
        if (it.value() == row) {
            const QList<int> position = m_signIndex.value(it.key());
            if (VarnostPlugin *plugin = position.size() == 2 ? getItem(2, position[1]) : nullptr)
                showStackPage(plugin);
        }
    }
    // Sent after the page is in front. m_scheduleRequest holds the contact from the last address
    // book request, which slot_messageReceived stores before calling here.
    send("homepageplugin", RTopic::kShowScheduleMeetingpage, "app", "homepageplugin", 0, 1,
         encodeText(m_scheduleRequest));
}

void HomePage::show_systemsettinggenPage()
{
    send("meetingplugin", RTopic::kConferencesIdStatesSettingmodelshow, "client", "meetingplugin",
         0, 0, std::string());
}

// Emits a mouse-press message on the bus object's own signal and does not send it out.
// slot_messageReceived is connected to that signal, so it handles the message like one from
// outside and ends the search if the point lies outside the page stack. The x value is the
// pointer's position plus 300.
void HomePage::show_Index(int index)
{
    Q_UNUSED(index);
    slothjson::RCursorPos_t cursor;
    cursor.cursorpos.x = QCursor::pos().x() + 300;
    cursor.cursorpos.y = QCursor::pos().y();
    const auto message =
        HomeMessages::make_msg(HomeMessages::make_msg_header("app", RTopic::kAppMousepressevent,
                                                             "homepageplugin", "app", 0, 1),
                               encodeText(cursor));
    if (m_process)
        Q_EMIT m_process->messageReceived(HomeMessages::encode(message));
}

// ---- bus ----

QString HomePage::send(const char *sign, const char *endpoint, const char *to, const char *from,
                       int schema, int action, const std::string &data)
{
    // Without a process there is no bus: the message is dropped and the answer is empty. Callers
    // that expect an answer must treat an empty text as none.
    if (!m_process)
        return QString();
    const auto message = HomeMessages::make_msg(
        HomeMessages::make_msg_header(sign, endpoint, to, from, schema, action), data);
    // The return value is the reply to this message. getPersonalInfo, getRosterDisplay and
    // closeToGetMeetingState read it directly, while the list requests ignore it and wait for a
    // message.
    return m_process->sendMessage(HomeMessages::encode(message));
}

// Read from the user's settings on each call, so a changed id is used by the next request. A
// missing entry gives an empty text.
QString HomePage::getAppIdFromConfig() const
{
    Wendrill::RIniSettings settings(QSettings::IniFormat, QSettings::UserScope,
                                    RUserConfigFolder::organisation(), QStringLiteral("AppConfig"));
    return settings.value(QStringLiteral("AppId")).toString();
}

// Sends the request and returns. The list arrives later in slot_messageReceived under the same
// topic and goes from there to the search widget. The live, record and share-record requests below
// work the same way.
void HomePage::getMeetList()
{
    qDebug() << "HomePage::getMeetList()----";
    slothjson::RMeetListRequest_t request;
    request.head.appId = getAppIdFromConfig().toStdString();
    send("homepageplugin", RTopic::kConferencesMeetlistMeets, "razuvoda", "homepageplugin", 0, 0,
         encodeText(request));
}

void HomePage::getLiveList()
{
    qDebug() << "HomePage::getLiveList()----";
    slothjson::RLivesRequest_t request;
    request.isUpdate = true;
    send("homepageplugin", RTopic::kRrazuvodaLiveLives, "razuvoda", "homepageplugin", 0, 0,
         encodeText(request));
}

void HomePage::getRecordList()
{
    qDebug() << "HomePage::getRecordList()----";
    slothjson::RRecordRequest_t request;
    // Asks for the first page of up to 100 records that are newer than the time limit.
    request.dateTime = getTimeStampBeforeNow();
    request.pageSize = 100;
    request.pageCurrent = 1;
    send("homepageplugin", RTopic::kRrazuvodaRecordRecords, "razuvoda", "homepageplugin", 0, 0,
         encodeText(request));
}

void HomePage::getShareRecordList()
{
    qDebug() << "HomePage::getShareRecordList()----";
    slothjson::RRecordRequest_t request;
    send("homepageplugin", RTopic::kRrazuvodaRecordingRecordings, "razuvoda", "homepageplugin", 0,
         0, encodeText(request));
}

// The start of the record period in milliseconds since the epoch, or -1 when the configured number
// of days is below 1.
qint64 HomePage::getTimeStampBeforeNow()
{
    Wendrill::RIniSettings ini(Lomadex::getAppConfigPath(QString()) + QStringLiteral("zqapp.ini"));
    ini.setIniCodec("UTF-8");
    // A missing entry means 365 days. A text that is not a number becomes 0, which ends in the -1
    // below.
    const int days = ini.value(QStringLiteral("/request/recordsday"), 365).toInt();
    if (days < 1)
        return -1;
    return QDateTime::currentDateTime().addDays(-days).toMSecsSinceEpoch();
}

// Reads the nickname from the reply to the request. An empty or unreadable reply leaves m_nickname
// as it was, so callers test it for being empty and do not need a result from here.
void HomePage::getPersonalInfo()
{
    const QString reply = send("davevo", RTopic::kRrazuvodaRappActionPersonalinfo, "davevo",
                               "client", 0, 0, std::string());
    slothjson::RPersonalInfo_t info;
    if (!reply.isEmpty() && decodeText(reply.toStdString(), info))
        m_nickname = QString::fromStdString(info.nickname);
}

// Fetches which contact fields are to be shown and passes them to the search, if there is one.
// Without a search widget the settings wait in m_rosterDisplaySettings, and initSearchWidget calls
// here again after creating it.
void HomePage::getRosterDisplay()
{
    const QString reply = send("davevo", RTopic::kRrazuvodaRappActionCLIENTCOMPANYCONFIGINFO,
                               "davevo", "client", 0, 0, std::string());
    if (reply.isEmpty() || !decodeText(reply.toStdString(), m_rosterDisplaySettings))
        return;
    if (m_searchWidget) {
        const auto &c = m_rosterDisplaySettings.contactsSettings;
        m_searchWidget->setContactDisplaySettings(c.account.display, c.email.display,
                                                  c.duty.display, c.phone.display, 0);
    }
}

// Runs on the GUI thread after each read of the roster. It first checks that the result belongs to
// the present login, then hands the members to the search, and on a first download closes the
// progress at 100.
void HomePage::slot_getDataFinished(bool needUpdate)
{
    qDebug() << "HomePage::slot_getDataFinished______ needUpdate = " << needUpdate;
    m_rosterReading = false;
    // Read for the previous login: the reader has forgotten it meanwhile. A
    // download of this login that finished during it is read now.
    if (m_rosterReadGeneration != m_rosterGeneration) {
        if (m_rosterFinished && !m_rostersLoaded)
            startRosterRead();
        return;
    }
    if (needUpdate) {
        // The members are copied into the window's own list, so the search works on GUI-thread
        // data. The search widget is made here if this is the first need for it.
        m_rosterMembers = m_threadObject->members();
        initSearchWidget();
        m_rostersLoaded = true;
        if (m_searchWidget)
            m_searchWidget->setSearchItems(m_rosterMembers);
    }
    if (IsFirstLoadRoster) {
        // The flag falls before the progress is updated, because updateRosterLoadPercent passes it
        // to the search as "still loading". The other way round, the search would show 100 percent
        // and go on loading.
        IsFirstLoadRoster = false;
        updateRosterLoadPercent(100);
        // Until the navigation pages exist the lists are not requested; startSearch does it later,
        // when the user opens the search.
        if (m_pagesCreated) {
            initSearchData();
            if (m_searchWidget && m_searchWidget->isVisible())
                m_searchWidget->updateContactsListView();
        }
    }
}

// ---- messages ----

void HomePage::slot_messageReceived(const std::string &msg)
{
    // The text is an envelope: the header's topic, sender and action choose the branch below, and
    // data holds a second JSON text that each branch decodes into its own type.
    slothjson::RMessage_t message;
    slothjson::load_from_string(msg, message);
    const std::string &endpoint = message.header.endpoint;
    const std::string &from = message.header.from;
    const int action = message.header.action;
    const std::string &data = message.data;
    // Handled with every message, whichever row matched.
    struct CompanyConfigCheck
    {
        HomePage *page;
        bool run;
        // A destructor does the work, so it runs when the function ends, after the branch that
        // handled the message. Once a new company configuration has arrived, the display settings
        // are fetched again.
        ~CompanyConfigCheck()
        {
            if (run)
                page->getRosterDisplay();
        }
    } finalCheck{this, endpoint == RTopic::kRrazuvodaRappConfigCompanyv3};

    // The answer to closeToTrayReq comes back under the topic it was sent with, so sender and
    // action are tested as well.
    if (endpoint == RTopic::kGuipluginActionClosestate && from == "homepageplugin" && action == 0) {
        closeToTrayRsp(&message);
    } else if (endpoint == RTopic::kConferencesPelmarkremindRemind) {
        createReminder(data);
    } else if (endpoint == RTopic::kGuipluginActionClickedplugin &&
               (from == "systemsettingplugin" || from == "sorveniplugin") && action == 1) {
        // The settings page and the about box's update button open the
        // other more-menu pages by name.
        slothjson::RSingleValue_string_t value;
        // An unreadable value is emptied, so that a half-read name cannot open a page.
        if (!decodeText(data, value))
            value.value.clear();
        showMoreMenuPlugin(QString::fromStdString(value.value));
    } else if (endpoint == RTopic::kHomepageQuit && from == "systemsettingplugin") {
        rtraceLog(2, "HomePage::slot_messageReceived-----homepage_quit, this->isHidden()={0} ",
                  isHidden());
        // The user's data goes whether or not the window is shown. What follows differs: a shown
        // window is hidden together with its pages and reminders, a hidden one has just its tray
        // icon left to remove.
        clearUiData();
        if (!isHidden()) {
            // While isCancel is set, roster messages are ignored, and the next setActive keeps the
            // rows it finds. m_pagesCreated falls, so list requests wait until the pages have been
            // gone through again.
            isCancel = true;
            m_pagesCreated = false;
            hidePluginWidget(true);
            HideRemindWidget();
            hide();
        } else if (m_trayIcon && m_trayIcon->isVisible()) {
            m_trayIcon->hide();
        }
    } else if ((endpoint == RTopic::kActionConferenceEnter && from == "davevo") ||
               (endpoint == RTopic::kActionConferenceEnterwait && action == 1)) {
        slothjson::RMessageResult_t result;
        // An unreadable result counts as code 0, so it is not taken for a successful entry, which
        // has code 100.
        if (!decodeText(data, result))
            result.code = 0;
        if (result.code == 100) {
            if (m_moreMenu) {
                const QList<VarnostPlugin *> &list = groupList(4);
                for (int row = 0; row < list.size(); ++row) {
                    // The version update cannot be opened during a meeting. Its row is remembered,
                    // so the branch for the meeting's end can enable the same row again.
                    if (list.at(row) && isPlugin(list.at(row), "ZQVersionUpdate")) {
                        m_versionUpdateRow = row;
                        m_moreMenu->setItemEnabled(row, false);
                    }
                }
            }
            if (m_trayIcon)
                m_trayIcon->hide();
        }
    } else if (endpoint == RTopic::kMeetingQuitmeeting) {
        m_minimiseAllowed = true;
        if (m_moreMenu) {
            m_moreMenu->setItemEnabled(m_versionUpdateRow, true);
            m_versionUpdateRow = -1;
        }
        // Two cases continue a closing that waited for the meeting's end: the last known state was
        // false and the closing was not abandoned, or a close event is still open. Otherwise the
        // window comes back, unless it is hidden or the user has quit.
        if ((!m_meetingState && !m_closeAbandoned) || m_closeEventPending) {
            m_meetingState = false;
            closeToTrayReq();
        } else if (!isCancel && !isHidden()) {
            rtraceLog(2, "HomePage::slot_messageReceived-----meet quit ");
            // The home window returns on the screen where the meeting was: a widget of that object
            // name tells which one. If there is none, the window keeps its position.
            for (QWidget *widget : QApplication::allWidgets()) {
                if (widget->objectName() == QLatin1String("RPanelAttendeesManage")) {
                    if (QScreen *screen = widget->screen()) {
                        const QRect area = screen->geometry();
                        move(area.x() + area.width() / 2 - width() / 2,
                             area.y() + area.height() / 2 - height() / 2);
                    }
                    break;
                }
            }
            showNormal();
        }
    } else if (endpoint == RTopic::kConferencesIdStatesCancelquitconference) {
        // The user stayed in the meeting, so both pending marks fall. With m_closeAbandoned set,
        // the meeting's later end brings the window back and does not close it.
        m_closeAbandoned = true;
        m_titleBarClosePending = false;
        m_closeEventPending = false;
    } else if (endpoint == RTopic::kConferencesMeetlistMeets) {
        slothjson::PelmarkLists_t lists;
        if (decodeText(data, lists) && m_searchWidget)
            m_searchWidget->initMeetingListData(lists);
    } else if (endpoint == RTopic::kConferencesIpcNotstart) {
        slothjson::RMessageResult_t result;
        if (decodeText(data, result))
            showTipWidget(int(result.code));
    } else if (endpoint == RTopic::kRrazuvodaRrosters) {
        // nothing to do
    } else if (endpoint == RTopic::kRrazuvodaRrostersFinished) {
        slothjson::RRosterFinished_t finished;
        if (!isCancel && decodeText(data, finished)) {
            // Noted even if a read is under way, because slot_getDataFinished looks at it to
            // decide on another read. A new read starts if the data has changed or nothing has
            // been loaded yet, and one at a time.
            m_rosterFinished = true;
            if (!m_rosterReading && (finished.have_changed || !m_rostersLoaded))
                startRosterRead();
        }
    } else if (endpoint == RTopic::kRrazuvodaLiveLives) {
        slothjson::RLives_Response_t lives;
        if (decodeText(data, lives) && m_searchWidget)
            m_searchWidget->initLiveData(lives);
    } else if (endpoint == RTopic::kRrazuvodaRecordRecords) {
        slothjson::RRecords_Response_t records;
        if (decodeText(data, records) && m_searchWidget)
            m_searchWidget->initRecordsData(records);
    } else if (endpoint == RTopic::kRrazuvodaRecordingRecordings && action == 1) {
        slothjson::RRecords_Response_t records;
        if (decodeText(data, records) && m_searchWidget)
            m_searchWidget->initShareRecordsData(records);
    } else if (endpoint == RTopic::kShowScheduleMeetingpage && from == "addressbookplugin") {
        slothjson::RScheduleContact_t contact;
        if (decodeText(data, contact)) {
            qDebug() << "anpai huiyi.";
            // Stored before the page is shown, since show_scheduleMeetingPage sends this member
            // along.
            m_scheduleRequest = contact;
            show_scheduleMeetingPage();
        }
    } else if (endpoint == RTopic::kMeetingTosystemsetting && from == "meetingplugin") {
        qDebug() << "xitongshezhi xianshi.";
        slot_menu_clicked(0);
        show_systemsettinggenPage();
    } else if (endpoint == RTopic::kHomepageGlobalsearch) {
        startSearch();
    } else if (endpoint == RTopic::kAppMousepressevent) {
        finalCheck.run = false;
        slothjson::RCursorPos_t cursor;
        if (decodeText(data, cursor) && m_searching) {
            // The page stack's area on screen, wherever it is nested.
            const QRect area(m_stackedWidget->mapToGlobal(QPoint(0, 0)), m_stackedWidget->size());
            const int px = cursor.cursorpos.x;
            const int py = cursor.cursorpos.y;
            // Both comparisons are strict, so a point on the left or top edge counts as outside:
            // with the area starting at x 100, a press at 100 ends the search and one at 101 does
            // not.
            const bool inside = area.left() < px && px < area.left() + area.width() &&
                                area.top() < py && py < area.top() + area.height();
            if (!inside)
                endSearch(qMax(0, m_threeLevelStackedWidget->currentIndex()));
        }
    } else if (endpoint == RTopic::kEndpointWsStatusHeartError) {
        finalCheck.run = false;
        slothjson::RSingleValue_bool_t value;
        if (decodeText(data, value)) {
            rtraceLog(2, "HomePage::slot_messageReceived-----STATUS_HEART_ERROR {0} ", value.value);
            // True means the link is up and hides the banner, false shows it. The labels and the
            // white background follow the banner, and raise() puts it over the frame, whose area
            // it shares.
            m_wLabelIco->setVisible(!value.value);
            m_wTipLabel->setVisible(!value.value);
            m_wrongWidget->setVisible(!value.value);
            m_wrongWidget->raise();
            m_wrCenterWidget->setStyleSheet(value.value ? QStringLiteral("background: transparent")
                                                        : QStringLiteral("background: #FFFFFF"));
        }
    } else if (endpoint == RTopic::kRrazuvodaRrostersPercent) {
        finalCheck.run = false;
        slothjson::RSingleValue_int_t value;
        if (!decodeText(data, value) || value.value < 0) {
            // No download is less than started: nothing to show.
            rtraceLog(3, "HomePage::slot_messageReceived: roster percent rejected");
        } else if (!isCancel && !m_rosterLoadFailed) {
            int percent = value.value;
            // 0 marks the start of a download: the flag is set first, because
            // slot_showRosterLoadPercent opens the notice only for a first load.
            if (percent == 0) {
                IsFirstLoadRoster = true;
                slot_showRosterLoadPercent();
            } else if (percent >= 100) {
                // The download may report 100 before the roster has been read in. It is held at
                // 99, and slot_getDataFinished sends the real 100, which closes the notice.
                percent = 99;
            }
            updateRosterLoadPercent(percent);
        }
    } else if (endpoint == RTopic::kRrazuvodaRrostersLoadFailedToHomepage) {
        finalCheck.run = false;
        if (!isCancel) {
            // From here on progress messages are ignored, so a late one cannot replace the failure
            // on screen. A reload clears the mark.
            m_rosterLoadFailed = true;
            initSearchWidget();
            if (m_searchWidget)
                m_searchWidget->setContactsLoadFailed(true);
            showRosterLoadFailed();
        }
    } else if (endpoint == RTopic::kRrazuvodaRrostersReload && from == "addressbookplugin") {
        finalCheck.run = false;
        // The address book has started the download again. The mark has to fall, or the progress
        // of the new download would be ignored.
        m_rosterLoadFailed = false;
        if (m_failedTip && m_failedTip->isVisible())
            m_failedTip->close();
        initSearchWidget();
        if (m_searchWidget)
            m_searchWidget->setContactsLoadFailed(false);
    } else if (endpoint == RTopic::kRestfulsModifyuser && action == 1) {
        finalCheck.run = false;
        slothjson::RMessageResponse_t response;
        slothjson::RModifyUserRsp_t user;
        // Two results must both be good: the outer answer with the number 100, and the inner one,
        // decoded from the answer's data, with the text "200". Otherwise the nickname stays.
        if (decodeText(data, response) && response.result.code == 100 &&
            decodeText(response.data, user) && user.result.code == "200") {
            m_nickname = QString::fromStdString(user.nickname);
            if (!m_nickname.isEmpty())
                m_personalObj->updateLabelItem(0, avatarLetter(m_nickname));
        }
    }
}

// ---- tips and reminders ----

void HomePage::createReminder(const std::string &data)
{
    slothjson::RRemindInfo_t info;
    if (!decodeText(data, info)) {
        // Nothing to remind of: no popup with empty rows.
        rtraceLog(3, "HomePage::createReminder: unreadable reminder rejected");
        return;
    }
    // Made without a parent, so the popup can show while the home window is hidden. The window
    // keeps it in m_reminders and lets go of it in slot_meetingremind_Close or HideRemindWidget.
    auto *remind = new PelmarkRemind(Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini")),
                                     nullptr, PelmarkRemind::homeCatalogue());
    // The home window's mark when the program folder has no title picture.
    remind->titleBar()->setIcon(QString::fromStdString(Zq::RApp::appDir()) +
                                    QStringLiteral("/config/image/tolvaneTitle.png"),
                                HomeStyle::appMark(20));
    connect(remind, &PelmarkRemind::sign_ClicktoJoin, this, &HomePage::slot_meetingremind_joinin);
    connect(remind, &PelmarkRemind::sign_CloseWgt, this, &HomePage::slot_meetingremind_Close);
    remind->setConferenceHost(QString::fromStdString(info.host));
    remind->setConferenceTheme(QString::fromStdString(info.theme));
    remind->setConferenceStartTime(QString::fromStdString(info.starttime));
    remind->setConferenceNum(QString::fromStdString(info.num));
    // The popup carries the join data as text and returns it with sign_ClicktoJoin, so the window
    // does not have to look up the meeting when the user clicks.
    remind->setJoinInfo(encodeText(info.joinmeeting_ifon));
    // Number and start time together make the key, so two dates of a meeting with the same number
    // get a popup each.
    const QString key = QString::fromStdString(info.num) + QString::fromStdString(info.starttime);
    remind->setRemindKey(key);
    // One popup per meeting: a second reminder of the same meeting replaces
    // the first on screen, so no popup is left behind untracked.
    if (PelmarkRemind *old = m_reminders.take(key)) {
        // Disconnected before it is closed, so that a signal sent while closing does not come back
        // into slot_meetingremind_Close. The entry is already out of the map and the new popup
        // takes its key.
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    m_reminders.insert(key, remind);
    remind->show();
}

void HomePage::slot_meetingremind_joinin(QString _qstrInfo)
{
    slothjson::RJoinMeetingInfo_t join;
    decodeText(_qstrInfo.toStdString(), join);
    // The id comes from the settings at the time of the click and replaces the one that was stored
    // in the reminder.
    join.appid = getAppIdFromConfig().toStdString();
    send("homepageplugin", RTopic::kMeetingJoinmeeting, "app", "homepageplugin", 0, 1,
         encodeText(join));
}

void HomePage::slot_meetingremind_Close(QString _qstrkey)
{
    if (!m_reminders.contains(_qstrkey))
        return;
    // The popup is the sender of the signal being handled, so it is deleted later from the event
    // loop; deleting it here would destroy it inside its own call. An unknown key is ignored,
    // which makes a second close harmless.
    if (PelmarkRemind *remind = m_reminders.take(_qstrkey))
        remind->deleteLater();
}

void HomePage::HideRemindWidget()
{
    for (PelmarkRemind *remind : qAsConst(m_reminders)) {
        if (remind) {
            // Without the disconnect, a popup that signals its closing would remove itself from
            // m_reminders while this loop goes through it. The map is emptied in one step
            // afterwards.
            remind->disconnect(this);
            remind->close();
            remind->deleteLater();
        }
    }
    m_reminders.clear();
}

// Makes the notice at first need and keeps it for later downloads. It has no parent, so the
// destructor deletes it. The texts are set once, as the language does not change while the window
// lives.
void HomePage::initRosterLoadPercentTip()
{
    if (m_percentTip)
        return;
    m_percentTip = new BelvordUploadPercentTip;
    m_percentTip->setTitle(tr("AddressBook"));
    m_percentTip->setTip(
        tr("Data downloading may affect related functions such as viewing contacts"));
    m_percentTip->setHideText(tr("The background to download"));
    m_percentTip->setWindowTitle(appName());
}

void HomePage::slot_showRosterLoadPercent()
{
    // Cleared whichever way the slot was reached, by the timer in showEvent or by a download that
    // starts, so that the next show does not schedule it again.
    m_showPercentOnFirstShow = false;
    rtraceLog(2, "HomePage::slot_showRosterLoadPercent-----IsFirstLoadRoster {0} ",
              IsFirstLoadRoster);
    if (IsFirstLoadRoster) {
        initRosterLoadPercentTip();
        openRosterLoadPercentTip();
    }
}

void HomePage::openRosterLoadPercentTip()
{
    // The update offer of the login comes up over the middle of this window
    // at the same time, with no room for the notice beside it: one notice at
    // a time, the later one opens once the other is gone.
    m_percentTip->ensurePolished();
    // The position asked for is the middle of this window. Polishing has just applied the style
    // sheet, so the notice's width and height are the ones it will have on screen.
    Lomadex::openWhenClear(m_percentTip,
                           QPoint(x() + (width() - m_percentTip->width()) / 2,
                                  y() + (height() - m_percentTip->height()) / 2),
                           this, [this](QPoint at) {
                               // Only while the download still runs, and
                               // over a home window that shows.
                               if (!IsFirstLoadRoster || m_rosterLoadFailed || !isVisible())
                                   return;
                               // Shown without a nested event loop: the
                               // messages that close it arrive in this
                               // window's own slots.
                               m_percentTip->move(at);
                               m_percentTip->open();
                           });
}

void HomePage::stopPercentTipWaiting()
{
    if (m_percentTip)
        Lomadex::cancelOpenWhenClear(m_percentTip);
}

// Passes the progress to the search and to the notice. After a failed download it does nothing
// until a reload clears the mark. 100 is the closing value and comes from slot_getDataFinished,
// since message values are held at 99.
void HomePage::updateRosterLoadPercent(const int &percent)
{
    if (m_rosterLoadFailed)
        return;
    initSearchWidget();
    if (m_searchWidget) {
        m_searchWidget->setContactsLoadFailed(false);
        m_searchWidget->setContactsLoading(IsFirstLoadRoster);
        m_searchWidget->setContactsLoadPercent(percent);
    }
    initRosterLoadPercentTip();
    m_percentTip->setPercent(percent);
    // The finished notice appears only if the progress was on screen or waiting to open. A waiting
    // notice is cancelled first, or it would still open after the download has ended.
    if ((m_percentTip->isVisible() || Lomadex::waitsToOpen(m_percentTip)) && percent == 100) {
        stopPercentTipWaiting();
        m_percentTip->close();
        showRosterLoadFinishedTip();
    }
}

void HomePage::hideEvent(QHideEvent *event)
{
    // Qt shows a window's own windows again when it is shown; a notice that
    // was up when this window went (into a meeting) is old news when it
    // comes back.
    if (!event->spontaneous() && m_finishedTip && m_finishedTip->isVisible())
        m_finishedTip->hide();
    QWidget::hideEvent(event);
}

void HomePage::showRosterLoadFinishedTip()
{
    // The notice belongs to the home window: while a meeting hides it there
    // is no window to stand over (placed anyway, it stood beside the meeting
    // window, half outside where the home window comes back), and when the
    // window comes back it is old news (see hideEvent).
    if (!isVisible())
        return;
    // Made once and reused. It is a child of this window, so it goes with it and needs no delete
    // in the destructor.
    if (!m_finishedTip) {
        m_finishedTip = new RTipDialog(this, 0);
        m_finishedTip->setLevel(1);
        m_finishedTip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                      Qt::WindowMinimizeButtonHint | Qt::Tool);
    }
    m_finishedTip->setTipMessage(tr("Address book download completed, I wish you a happy use"));
    // Like the download notice it follows: below the update offer where
    // there is room, otherwise once the offer is gone, never over it.
    m_finishedTip->ensurePolished();
    m_finishedTip->adjustSize();
    Lomadex::openWhenClear(m_finishedTip,
                           QPoint(x() + (width() - m_finishedTip->width()) / 2,
                                  y() + (height() - m_finishedTip->height()) / 2),
                           this, [this](QPoint at) {
                               m_finishedTip->move(at);
                               RWindow::showInFront(m_finishedTip);
                           });
}

// Takes the progress notice away, whether it is open or still waiting, and offers a new download
// in its place.
void HomePage::showRosterLoadFailed()
{
    stopPercentTipWaiting();
    if (m_percentTip && m_percentTip->isVisible())
        m_percentTip->close();
    // Set back so that the next download does not open with the percentage at which this one
    // stopped.
    if (m_percentTip)
        m_percentTip->setPercent(0);
    if (!m_failedTip) {
        m_failedTip = new BelvordLoadFailedTip(this);
        m_failedTip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                    Qt::WindowMinimizeButtonHint | Qt::Tool);
        connect(m_failedTip, &BelvordLoadFailedTip::signals_addressbook_reLoad, this,
                &HomePage::slot_addressbook_reLoad);
    }
    // While the home window is hidden, the failure is not shown over other windows. The search
    // still shows it, because slot_messageReceived has marked it there.
    if (isVisible()) {
        m_failedTip->setTitle(tr("AddressBook"));
        m_failedTip->setTip(tr("The network is unstable, download failed, please try again later"));
        m_failedTip->setNextText(tr("Download later"));
        m_failedTip->setReloadText(tr("Re-download"));
        m_failedTip->move(x() + (width() - m_failedTip->width()) / 2,
                          y() + (height() - m_failedTip->height()) / 2);
        m_failedTip->open();
    }
}

// The mark falls before the request goes out, so the progress messages of the new download are
// accepted from the first one.
void HomePage::slot_addressbook_reLoad()
{
    m_rosterLoadFailed = false;
    if (m_failedTip && m_failedTip->isVisible())
        m_failedTip->close();
    send("homepageplugin", RTopic::kRrazuvodaRrostersReload, "app", "homepageplugin", 0, 1,
         std::string());
}

// Going offline closes both download notices and cancels one that is waiting; coming back online
// needs nothing here. m_rosterLoadFailed is not changed, so a failed download still counts as
// failed.
void HomePage::slot_onNetworkStatusChange(const bool &bOnline)
{
    if (bOnline)
        return;
    stopPercentTipWaiting();
    if (m_percentTip && m_percentTip->isVisible())
        m_percentTip->close();
    if (m_failedTip && m_failedTip->isVisible())
        m_failedTip->close();
}

void HomePage::showTipWidget(int code)
{
    // Made at the first use and kept. Both answers of the dialog merely close it, so one function
    // serves accept and reject.
    if (!m_tipWidget) {
        m_tipWidget = new RTipWidget;
        m_tipWidget->setOtherWidgetType(eOtherWidgetType_Default);
        m_tipWidget->setAcceptText(tr("OK"));
        m_tipWidget->setHideRejectButton();
        auto closeTip = [this] {
            if (m_tipWidget)
                m_tipWidget->close();
        };
        connect(m_tipWidget, &RTipWidget::signal_accept, this, closeTip);
        connect(m_tipWidget, &RTipWidget::signal_reject, this, closeTip);
    }
    // Code 1 means that the meeting module file is missing; each other code gets the text about
    // missing access.
    const QString text =
        code == 1
            ? tr("We apologize that you cannot join the meeting because the meeting module file "
                 "is missing. Please download and install the program again, then restart the "
                 "program to restore normal functionality.")
            : tr("We apologize that you cannot join the meeting because you do not have access "
                 "to the meeting module file. Please check your account settings or contact the "
                 "administrator to obtain the appropriate permissions.");
    m_tipWidget->setTipInfo(text);
    // A window without a parent lands at the screen's corner: over the home
    // window instead, where the join was asked.
    m_tipWidget->adjustSize();
    m_tipWidget->move(
        Lomadex::placeClearOfWindows(m_tipWidget,
                                     QPoint(x() + (width() - m_tipWidget->width()) / 2,
                                            y() + (height() - m_tipWidget->height()) / 2),
                                     this));
    m_tipWidget->show();
}

// ---- tray and close ----

void HomePage::createTrayMenu()
{
    // A second call changes nothing, which keeps m_trayActions at its three entries.
    if (m_trayMenu)
        return;
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    RWindow::setFramelessWindowHint(m_trayMenu);
    RWindow::setPopupFlag(m_trayMenu);
    m_trayMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_trayMenu->setSeparatorsCollapsible(true);
    auto *open = new QAction(tr("Open the panel"), m_trayMenu);
    auto *separator = new QAction(m_trayMenu);
    separator->setSeparator(true);
    auto *quit = new QAction(tr("quit"), m_trayMenu);
    // The order of this list counts: slot_trayMenu_hover tells the first and the last entry by
    // their place in m_trayActions.
    for (QAction *action : {open, separator, quit}) {
        m_trayMenu->addAction(action);
        m_trayActions.append(action);
    }
    connect(m_trayMenu, &QMenu::hovered, this, &HomePage::slot_trayMenu_hover);
    connect(m_trayMenu, &QMenu::triggered, this, &HomePage::slot_trayMenu_triggered);
}

void HomePage::createTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(this);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &HomePage::slot_on_activatedSysTrayIcon);
    const QString name = appName();
    RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    const QString file = custom ? QString::fromStdString(custom->getTrayIcon()) : QString();
    // With no configured file the path names just the folder, so the empty name is tested along
    // with a picture that could not be loaded. Both end in the drawn mark. The icon is not shown
    // yet; closeToTrayRsp does that.
    QPixmap pixmap(QString::fromStdString(Zq::RApp::appDir()) + QLatin1Char('/') + file);
    if (file.isEmpty() || pixmap.isNull())
        pixmap = HomeStyle::appMark(24);
    m_trayIcon->setIcon(
        QIcon(pixmap.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_trayIcon->setToolTip(name.isEmpty() ? tr("DUdizivev") : name);
    m_trayIcon->setContextMenu(m_trayMenu);
}

void HomePage::slot_trayMenu_hover(QAction *action)
{
    const int index = m_trayActions.indexOf(action);
    // The first entry gives 1, the last 2, and the separator or an unknown action 0. The style
    // sheet can round the menu's highlighted end by this value.
    int state = 0;
    if (index == 0)
        state = 1;
    else if (index >= 0 && index == m_trayActions.size() - 1)
        state = 2;
    // The style is set again for the same reason as in repolishStack: a changed property alone
    // does not make the rules match anew.
    m_trayMenu->setProperty("ActionState", state);
    m_trayMenu->setStyle(QApplication::style());
}

void HomePage::slot_trayMenu_triggered(QAction *action)
{
    qDebug() << "action name and data----------------" << action->text();
    // The entry is recognised by its translated text, which works because the catalogue that named
    // it stays installed as long as the window exists.
    if (action->text() == tr("Open the panel")) {
        if (m_trayIcon)
            m_trayIcon->hide();
        show();
        // The window is wanted again, so a closing that still waits for the meeting's end is given
        // up: the meeting's end then shows the window.
        m_closeAbandoned = true;
    } else if (action->text() == tr("quit")) {
        if (m_trayIcon)
            m_trayIcon->hide();
        hide();
        // Hidden first, then the application is asked to quit. The message goes out with the value
        // false, as when closeToTrayRsp decides against the tray.
        quitHomePage(false);
    }
}

void HomePage::slot_on_activatedSysTrayIcon(QSystemTrayIcon::ActivationReason reason)
{
    // A single click or a right click, which opens the menu, does not bring the window back.
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
    if (m_trayIcon)
        m_trayIcon->hide();
    show();
    m_closeAbandoned = true;
}

// Closing is a question to the application, not a decision made here. The event is refused, and
// closeToGetMeetingState, closeToTrayReq and closeToTrayRsp then carry the request on until the
// window is hidden, minimised or quit.
void HomePage::closeEvent(QCloseEvent *event)
{
    if (m_moreMenu && !m_moreMenu->isHidden())
        m_moreMenu->hide();
    // A close from the title bar has already asked for the meeting state, so the event that
    // follows is accepted without asking again. The mark serves for one event.
    if (m_titleBarClosePending) {
        m_titleBarClosePending = false;
        event->accept();
        return;
    }
    event->ignore();
    // Kept until closeToTrayRsp or a cancelled meeting exit clears it. If the state comes back
    // false, the meeting's end sees this mark and continues the closing.
    m_closeEventPending = true;
    closeToGetMeetingState();
}

// Asks for the meeting state and reads it from the reply. On true the closing goes on at once; on
// false it waits for the message that the meeting has ended.
void HomePage::closeToGetMeetingState()
{
    qDebug() << "HomePage::closeToQuitMeeting-----";
    if (!m_process)
        return;
    const QString reply =
        send("homepageplugin", RTopic::kMeetingState, "app", "homepageplugin", 0, 0, std::string());
    slothjson::RMessage_t envelope;
    if (!slothjson::load_from_string(reply.toStdString(), envelope))
        return;
    // The envelope's data is a bare boolean here, not an object, so it needs its own reader. If it
    // cannot be read, m_meetingState keeps its former value and the closing stops.
    if (!decodeBareBool(envelope.data, m_meetingState))
        return;
    if (m_meetingState)
        closeToTrayReq();
}

// Asks whether closing means the tray or quitting. The answer comes as a message, and
// slot_messageReceived passes it to closeToTrayRsp.
void HomePage::closeToTrayReq()
{
    send("homepageplugin", RTopic::kGuipluginActionClosestate, "app", "homepageplugin", 0, 0,
         std::string());
}

void HomePage::closeToTrayRsp(const slothjson::RMessage_t *message)
{
    if (!message)
        return;
    slothjson::RSingleValue_bool_t value;
    if (!decodeText(message->data, value))
        return;
    // The pages are hidden without being cleared, because the window may come back from the tray
    // and should show the same content. Both pending marks fall here, so the next close starts
    // from the beginning.
    hidePluginWidget(false);
    m_closeEventPending = false;
    m_titleBarClosePending = false;
    if (value.value) {
        // Hidden to a tray that does not exist (a desktop without one) the
        // window could never be brought back: minimise it there instead.
        if (m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable()) {
            m_trayIcon->show();
            hide();
        } else {
            rtraceLog(2, "HomePage::closeToTrayRsp: no system tray, the window is minimised");
            showMinimized();
        }
    } else {
        hide();
        // False in the answer means quit: the window goes first and the application is then asked
        // to end.
        quitHomePage(false);
    }
}

// Only sends the request. The window's own data is cleared when the quit message from the settings
// plug-in comes in.
void HomePage::quitHomePage(const bool &flag)
{
    qDebug() << "HomePage::quitHomePage-----" << (flag ? "true" : "false");
    slothjson::RSingleValue_bool_t value;
    value.value = flag;
    send("homepageplugin", RTopic::kHomepageQuit, "app", "homepageplugin", 0, 1, encodeText(value));
}

// Hands the read to the reader's thread and returns. Callers make sure that no read is under way.
// The generation is noted so that slot_getDataFinished can tell whose data it gets.
void HomePage::startRosterRead()
{
    m_rosterReading = true;
    m_rosterReadGeneration = m_rosterGeneration;
    m_rosterThread.post([reader = m_threadObject] { reader->slot_start(); });
}

void HomePage::clearUiData()
{
    // After a read under way, whose answer is then dropped.
    ++m_rosterGeneration;
    // Posted to the same thread as the reads, so it does not touch the reader while one runs. A
    // read begun at generation 3 ends when the counter is at 4, and slot_getDataFinished drops its
    // result.
    m_rosterThread.post([reader = m_threadObject] { reader->reset(); });
    m_rosterMembers.clear();
    m_rostersLoaded = false;
    m_rosterFinished = false;
    // With the flag down, a waiting progress notice would not open even if its turn came, and the
    // notices are cancelled below as well.
    IsFirstLoadRoster = false;
    stopPercentTipWaiting();
    if (m_finishedTip)
        Lomadex::cancelOpenWhenClear(m_finishedTip);
    if (m_searchWidget) {
        // The member list is already empty here, so this clears the contacts in the search. The
        // lists that follow are replaced by empty ones, so the next user does not see results of
        // the previous login.
        m_searchWidget->setSearchItems(m_rosterMembers);
        m_searchWidget->setContactsLoading(false);
        m_searchWidget->initContactsData({});
        m_searchWidget->initMeetingListData(slothjson::PelmarkLists_t());
        m_searchWidget->initLiveData(slothjson::RLives_Response_t());
        m_searchWidget->initRecordsData(slothjson::RRecords_Response_t());
        m_searchWidget->initShareRecordsData(slothjson::RRecords_Response_t());
    }
}

// ---- search ----

void HomePage::initSearchWidget()
{
    // The widget is made once, and its categories are fixed at that moment from the loaded flags.
    // It has no parent until startSearch puts it into the stack, which is why the destructor tests
    // for one.
    if (!m_searchWidget) {
        m_searchWidget = new SearchWidget;
        // The category titles are translations of their keys; without a
        // catalogue the plain English names are shown, not the keys.
        auto title = [](const char *key, const char *english) {
            const QString text = tr(key);
            return text == QLatin1String(key) ? QString::fromLatin1(english) : text;
        };
        QStringList keys;
        QStringList titles;
        if (m_meetingListLoaded) {
            keys << QStringLiteral("meetinginfo");
            titles << title(QT_TR_NOOP("meetinginfo"), "Meetings");
        }
        if (m_addressBookLoaded) {
            keys << QStringLiteral("contacts");
            titles << title(QT_TR_NOOP("contacts"), "Contacts");
        }
        if (m_liveListLoaded) {
            keys << QStringLiteral("recordsinfo");
            titles << title(QT_TR_NOOP("recordsinfo"), "Recordings");
            keys << QStringLiteral("liveinfo");
            titles << title(QT_TR_NOOP("liveinfo"), "Live broadcasts");
        }
        // The two lists must have the same length and order, as a title belongs to the key at its
        // place. The keys come back in slot_itemClicked_searchListView, the titles are for
        // display.
        m_searchWidget->setCategories(keys, titles);
        connect(m_searchWidget, &SearchWidget::itemClicked_searchListView, this,
                &HomePage::slot_itemClicked_searchListView);
        connect(m_searchWidget, &SearchWidget::clearItem, this, &HomePage::show_Index);
        m_searchWidget->installEventFilter(this);
        m_searchWidget->searchLineEdit()->installEventFilter(this);
    }
    // Runs on each call, for an existing search too, so the contact fields follow the present
    // settings.
    getRosterDisplay();
}

// Requests the lists whose plug-ins are loaded. Meetings, lives and records arrive later as
// messages; the contacts are filled by the search widget itself.
void HomePage::initSearchData()
{
    if (m_meetingListLoaded)
        getMeetList();
    if (m_addressBookLoaded && m_searchWidget)
        m_searchWidget->initContactsData_V2();
    if (m_liveListLoaded) {
        getLiveList();
        getRecordList();
        getShareRecordList();
    }
}

// Without a search widget the request is ignored. The widget is made when the roster loads or its
// download is reported, so a search before that has nothing to open.
void HomePage::startSearch()
{
    if (!m_searchWidget)
        return;
    // The page to return to is noted before the search goes into the stack and becomes the current
    // one. Afterwards currentIndex() would name the search itself.
    m_searchWidget->setReturnPage(m_stackedWidget->currentIndex());
    m_searchWidget->slot_clearSearchText();
    // Added behind the last page, so the plug-in pages keep their indexes. If it is in the stack
    // already, Qt moves it to the end.
    m_stackedWidget->insertWidget(m_stackedWidget->count(), m_searchWidget);
    m_stackedWidget->setCurrentWidget(m_searchWidget);
    if (m_pagesCreated)
        initSearchData();
    m_searching = true;
}

// Takes the search out of the stack and goes back to the given page; -1 leaves the choice of page
// to the caller. It may be called when no search is open, and then just lowers the flag.
void HomePage::endSearch(int back)
{
    const bool shown = m_searchWidget && m_stackedWidget->indexOf(m_searchWidget) >= 0;
    m_searching = false;
    if (!shown)
        return;
    // The stack gives up the page but stays its parent, so the widget lives on and can be shown
    // again by the next startSearch.
    m_stackedWidget->removeWidget(m_searchWidget);
    // The index is held within the pages that are left: with three pages, 5 becomes 2. An empty
    // stack has no page to choose.
    if (back >= 0 && m_stackedWidget->count() > 0)
        m_stackedWidget->setCurrentIndex(qMin(back, m_stackedWidget->count() - 1));
}

// Opens the page that belongs to the category of the clicked result and then tells that page which
// entry it was.
void HomePage::slot_itemClicked_searchListView(QString title, QString uniqueid, QString parentid)
{
    qDebug() << "HomePage::slot_itemClicked_searchListView------title and index  ============"
             << title << uniqueid << m_stackedWidget->count() << parentid;
    endSearch(-1);
    QString sign;
    // title is the category's key from initSearchWidget, not its translation. Records and lives
    // share one page. An unknown key leaves sign empty.
    if (title == QLatin1String("meetinginfo"))
        sign = QStringLiteral("Jolvern");
    else if (title == QLatin1String("contacts"))
        sign = QStringLiteral("RURivirerArod");
    else if (title == QLatin1String("recordsinfo") || title == QLatin1String("liveinfo"))
        sign = QStringLiteral("ZQLiveList");
    // Without a matching tile the first row is taken, as in show_scheduleMeetingPage.
    const int row = qMax(0, navigationRowOf(sign));
    qDebug() << "HomePage::slot_itemClicked_searchListView----switch to page, index ====" << row;
    m_narBar->setCurrentRow(row);
    for (auto it = m_navigationIndex.cbegin(); it != m_navigationIndex.cend(); ++it) {
        if (it.value() == row) {
            const QList<int> position = m_signIndex.value(it.key());
            if (VarnostPlugin *plugin = position.size() == 2 ? getItem(2, position[1]) : nullptr)
                showStackPage(plugin);
        }
    }
    // Sent after the page has been brought to the front. Group, id and parent id go along, so the
    // receiver can tell which entry is meant.
    slothjson::RGroupUniqueId_t notice;
    notice.group = title.toStdString();
    notice.uniqueid = uniqueid.toStdString();
    notice.parentid = parentid.toStdString();
    send("homepageplugin", RTopic::kHomepageSearchitemclicked, "app", "homepageplugin", 0, 1,
         encodeText(notice));
}

// ---- views ----

QWidget *HomePage::form(const char *objectName) const
{
    // Searches all descendants for the object name that setupForm or another creator has given;
    // null if there is none. The widget still belongs to its parent.
    return findChild<QWidget *>(QLatin1String(objectName));
}

ListWidgetLabel *HomePage::navigationBar() const
{
    return m_narBar;
}
ListWidgetLabel *HomePage::personalEntry() const
{
    return m_personalObj;
}
ListWidget *HomePage::toolBar() const
{
    return m_toolBar;
}
QStackedWidget *HomePage::pageStack() const
{
    return m_stackedWidget;
}
QStackedWidget *HomePage::thirdLevelStack() const
{
    return m_threeLevelStackedWidget;
}
VarnostMenu *HomePage::moreMenu() const
{
    return m_moreMenu;
}
QSystemTrayIcon *HomePage::trayIcon() const
{
    return m_trayIcon;
}
QMenu *HomePage::trayMenu() const
{
    return m_trayMenu;
}
// Null until the first download needs the notice. The failed and finished notices, the tip widget
// and the search are made late in the same way, so callers of these accessors must test the
// pointer. The window keeps the ownership.
BelvordUploadPercentTip *HomePage::percentTip() const
{
    return m_percentTip;
}
BelvordLoadFailedTip *HomePage::failedTip() const
{
    return m_failedTip;
}
RTipDialog *HomePage::finishedTip() const
{
    return m_finishedTip;
}
RTipWidget *HomePage::tipWidget() const
{
    return m_tipWidget;
}
SearchWidget *HomePage::searchWidget() const
{
    return m_searchWidget;
}
// The map is a copy, but the popups in it are the live ones. They may be deleted as soon as the
// event loop runs, so the pointers should not be kept.
QMap<QString, PelmarkRemind *> HomePage::reminders() const
{
    return m_reminders;
}
bool HomePage::isSearching() const
{
    return m_searching;
}
QString HomePage::nickname() const
{
    return m_nickname;
}
float HomePage::ratio() const
{
    return m_ratio;
}
