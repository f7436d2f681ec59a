/*
 * Shows one meeting's detail in a frameless window that does its own dragging, minimising, closing
 * and placing. The constructor reads the display ratio first, since margins, style sheet and page
 * indent follow from it, then builds a title row above the inner detail page. Data setters mostly
 * hand their argument on to that page, which does the display. The style sheet is put together
 * from a skin resource and a logo rule made from the configuration. On show the window centres
 * itself on the screen of the home window.
 */
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"
#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace Pelmark {

namespace {

// Configured icon paths are relative to the application directory; the slash is added here so that
// callers can append them directly.
QString appDirSlash()
{
    return QString::fromStdString(Zq::RApp::appDir()) + QLatin1Char('/');
}

} // namespace

MeetingHistoryDetialPage::MeetingHistoryDetialPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MeetingHistoryDetialPage"));
    // Read before any layout is made: at 1.5 the title row gets a right margin of int(10 * 1.5) =
    // 15 and a left one of 12.
    m_ratio = Lomadex::displayRadio();
    resize(470, 356);
    setWindowTitle(tr("会议详情"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *history = new QWidget(this);
    history->setObjectName(QStringLiteral("historywidget"));
    outer->addWidget(history);
    auto *column = new QVBoxLayout(history);
    column->setSpacing(10);
    column->setContentsMargins(1, 1, 1, 2);
    auto *titleRow = new QWidget(history);
    titleRow->setObjectName(QStringLiteral("detialwidget"));
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setSpacing(0);
    // The window buttons keep off the corner, as in the home window.
    titleLayout->setContentsMargins(0, 0, int(10 * m_ratio), 0);
    auto *logoAndTitle = new QHBoxLayout;
    logoAndTitle->setSpacing(2);
    logoAndTitle->setContentsMargins(int(8 * m_ratio), 0, 0, 0);
    auto *icon = new QLabel(titleRow);
    icon->setObjectName(QStringLiteral("iconlabel"));
    m_title = new QLabel(titleRow);
    m_title->setObjectName(QStringLiteral("titlelabel"));
    // Plain text keeps the label from reading markup in a title.
    m_title->setTextFormat(Qt::PlainText);
    logoAndTitle->addWidget(icon);
    logoAndTitle->addWidget(m_title);
    titleLayout->addLayout(logoAndTitle);
    titleLayout->addStretch();
    m_titleBar = new PelmarkTitleBarWidget(titleRow);
    m_titleBar->setObjectName(QStringLiteral("titlebarWidget1"));
    titleLayout->addWidget(m_titleBar);
    column->addWidget(titleRow);
    m_page = new MeetDetialPage(history);
    m_page->setObjectName(QStringLiteral("detialPage"));
    column->addWidget(m_page);

    // Without a system frame there is no native title bar, so the mouse handlers below move the
    // window and the title bar widget's buttons minimise and close it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    RAppCustomConfig *config = RAppCustomConfig::getInstance();
    // The configuration object may be null; that and an empty entry both leave the window icon
    // unset.
    const QString windowIcon = config ? QString::fromStdString(config->getWindowIcon()) : QString();
    if (!windowIcon.isEmpty())
        setWindowIcon(QIcon(appDirSlash() + windowIcon));
    QString skin = Lomadex::getAppUiStyleQss();
    if (skin.isEmpty())
        skin = QStringLiteral("blue");
    // 1.5 and 1.0 are exact in binary, so comparing floats with == works for them. At another
    // ratio neither branch runs, and the logo rule, which loadStyleSheet adds, is not set either.
    if (m_ratio == 1.5f) {
        loadStyleSheet(QStringLiteral(":/qss/%1/meetlistdetialHD.qss").arg(skin));
        m_page->setContentIndent(2);
    } else if (m_ratio == 1.0f) {
        loadStyleSheet(QStringLiteral(":/qss/%1/meetlistdetial.qss").arg(skin));
        m_page->setContentIndent(1);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    m_page->initDetailWindowMode();
    m_title->setText(tr("meet detial"));
    m_titleBar->setBtnControlPowerIsByParent(true);
    connect(m_titleBar, &PelmarkTitleBarWidget::signal_buttonClicked, this,
            &MeetingHistoryDetialPage::slot_titleBarButtonClicked);
}

// Builds the style rule for the icon label: "/opt/app/" and "logo.png" give image:
// url("/opt/app/logo.png"). The selector relies on the object names set in the constructor, so
// renaming the window or the label takes the logo away.
QString MeetingHistoryDetialPage::logoRule(const QString &appDir, const QString &logoPath)
{
    // The path comes from the configuration: quoted, and refused when it
    // carries what could close the url or the rule.
    QString path = appDir + logoPath;
    if (path.contains(QLatin1Char(')')) || path.contains(QLatin1Char(';')) ||
        path.contains(QLatin1Char('"')) || path.contains(QLatin1Char('}')) ||
        path.contains(QLatin1Char('\n'))) {
        qWarning() << "MeetingHistoryDetialPage: logo path refused:" << logoPath;
        return QStringLiteral("#MeetingHistoryDetialPage  QLabel#iconlabel{ border:0px; }");
    }
    return QStringLiteral("#MeetingHistoryDetialPage  QLabel#iconlabel{ border:0px; "
                          "image: url(\"%1\"); }")
        .arg(path);
}

// Sheet and logo rule go into a single setStyleSheet call because a second call would replace the
// first. The logo rule comes last, so it wins over an equally specific rule in the sheet. If the
// resource can't be opened, the logo rule is applied alone.
void MeetingHistoryDetialPage::loadStyleSheet(const QString &resource)
{
    QString sheet;
    QFile file(resource);
    if (file.open(QIODevice::ReadOnly)) {
        sheet = QString::fromUtf8(file.readAll());
        file.close();
    }
    RAppCustomConfig *config = RAppCustomConfig::getInstance();
    const QString logo = config ? QString::fromStdString(config->getTitleIcon()) : QString();
    setStyleSheet(sheet + logoRule(appDirSlash(), logo));
}

void MeetingHistoryDetialPage::updateDetail(const slothjson::PelmarkListDetial_t &detail)
{
    m_page->updateDetail(detail);
    // The detail answer keeps the room systems in `termit` and the invited
    // persons in `room`: each goes to the section that names it.
    m_page->setTerminals(detail.termit);
    m_page->setParticipants(detail.room);
}

void MeetingHistoryDetialPage::setDictionaryInfo(slothjson::RDictionaryInfo_t info)
{
    // The copy must be made before the move below, which leaves `info` without defined contents.
    m_dictionaryInfo = info;
    m_page->setDictionaryInfo(std::move(info));
}

void MeetingHistoryDetialPage::hideNoticeFrame()
{
    m_page->hideNoticeFrame();
}

void MeetingHistoryDetialPage::updateNoticeTypes()
{
    m_page->updateNoticeTypes();
}

void MeetingHistoryDetialPage::setAsrVisible(bool visible)
{
    m_page->setAsrVisible(visible);
}

// Flag 2 minimises and 4 closes; other flags are ignored.
void MeetingHistoryDetialPage::slot_titleBarButtonClicked(int flag)
{
    if (flag == 2)
        showMinimized();
    else if (flag == 4)
        close();
}

// Keeps the distance from the window's corner to the pointer. With the window at (100, 100) and a
// press at (130, 110) it is (30, 10); dragging to (200, 150) then puts the window at (170, 140).
void MeetingHistoryDetialPage::mousePressEvent(QMouseEvent *event)
{
    m_dragOffset = event->globalPos() - pos();
}

void MeetingHistoryDetialPage::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is not switched on here, so moves arrive while a button is held, after
    // mousePressEvent has set the offset.
    move(event->globalPos() - m_dragOffset);
}

// Centring runs again on each show event, so a position reached by dragging is not kept.
void MeetingHistoryDetialPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QWidget *home = nullptr;
    for (QWidget *w : QApplication::allWidgets()) {
        // The home window is found by its object name; if that is renamed, the primary screen is
        // used instead.
        if (w->objectName() == QLatin1String("HomePage")) {
            home = w;
            break;
        }
    }
    if (home) {
        QScreen *screen = home->screen();
        const QRect g = screen ? screen->geometry() : QRect();
        // The screen's own origin counts on a second monitor: for one at x 1920 that is 1920 wide,
        // a 470 wide window goes to 1920 + 960 - 235 = 2645.
        move(g.x() + g.width() / 2 - width() / 2, g.y() + g.height() / 2 - height() / 2);
    } else if (QScreen *primary = QGuiApplication::primaryScreen()) {
        const QRect g = primary->geometry();
        move((g.width() - width()) / 2, (g.height() - height()) / 2);
    }
}

} // namespace Pelmark
