/*
 * Builds the version dialog in code instead of a form file, gives it a style sheet by display
 * ratio, and places it over the home window. The owner sets its texts and which parts show, then
 * calls showCentered() or showCenteredWhenClear(); both take size and place from centredPlace().
 * The second puts the offer off while the home window exists but is hidden, and eventFilter()
 * tries again once that window shows. The update and cancel buttons pass through slots that record
 * the choice and hide the dialog before a signal tells the owner.
 */
#include "plugins/update/VersionWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace Fanlowe {

VersionWidget::VersionWidget(QWidget *parent)
    : QWidget(parent)
{
    // The sheet rules below select by object name (#VersionWidget, #backgroundwidget,
    // #mainwidget), so renaming a part here or later makes its rules miss.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VersionWidget"));
    resize(297, 407);
    auto zero = [](QLayout *l) {
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    };
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    zero(outer);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget);
    auto *column5 = new QVBoxLayout(widget);
    column5->setObjectName(QStringLiteral("verticalLayout_5"));
    zero(column5);
    auto *transparency = new QWidget(widget);
    transparency->setObjectName(QStringLiteral("transparencywidget"));
    column5->addWidget(transparency);
    auto *column4 = new QVBoxLayout(transparency);
    column4->setObjectName(QStringLiteral("verticalLayout_4"));
    zero(column4);
    // The header part; mainwidget goes below it in the same column. Their outer corners together
    // form the dialog's four corners, which is why the fallback style squares the top pair here
    // and the bottom pair there.
    auto *background = new QWidget(transparency);
    background->setObjectName(QStringLiteral("backgroundwidget"));
    column4->addWidget(background);
    auto *column2 = new QVBoxLayout(background);
    column2->setObjectName(QStringLiteral("verticalLayout_2"));
    zero(column2);
    auto *tipRow = new QHBoxLayout;
    tipRow->setObjectName(QStringLiteral("tiphorizontalLayout"));
    tipRow->setSpacing(0);
    column2->addLayout(tipRow);
    auto *tipColumn = new QVBoxLayout;
    tipColumn->setObjectName(QStringLiteral("tipverticalLayout"));
    tipRow->addLayout(tipColumn);
    m_title = new QLabel(background);
    m_title->setObjectName(QStringLiteral("tiplabel_1"));
    m_version = new QLabel(background);
    m_version->setObjectName(QStringLiteral("tiplabel_2"));
    // Plain text keeps QLabel from guessing rich text: a title with markup in it shows the markup
    // as typed.
    for (QLabel *label : {m_title, m_version}) {
        label->setTextFormat(Qt::PlainText);
        tipColumn->addWidget(label);
    }
    auto *switchRow = new QHBoxLayout;
    switchRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    tipRow->addLayout(switchRow);
    m_switch = new QPushButton(background);
    m_switch->setObjectName(QStringLiteral("switchpushButton"));
    switchRow->addWidget(m_switch);
    tipRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *main = new QWidget(transparency);
    main->setObjectName(QStringLiteral("mainwidget"));
    column4->addWidget(main);
    auto *column = new QVBoxLayout(main);
    column->setObjectName(QStringLiteral("verticalLayout"));
    zero(column);
    auto *headRow = new QHBoxLayout;
    headRow->setObjectName(QStringLiteral("horizontalLayout"));
    column->addLayout(headRow);
    m_updateTip = new QLabel(main);
    m_updateTip->setObjectName(QStringLiteral("updatetiplabel"));
    headRow->addWidget(m_updateTip);
    headRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *textRow = new QHBoxLayout;
    textRow->setObjectName(QStringLiteral("texthorizontalLayout"));
    column->addLayout(textRow);
    m_text = new QTextBrowser(main);
    m_text->setObjectName(QStringLiteral("tiptextBrowser"));
    // With both bars off, notes longer than the box give no visible sign that there is more to
    // scroll to.
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Release notes are the service's text: nothing in them is followed or
    // loaded.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    textRow->addWidget(m_text);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->setObjectName(QStringLiteral("bottomhorizontalLayout"));
    column->addLayout(bottomRow);
    auto *buttonsWidget = new QWidget(main);
    buttonsWidget->setObjectName(QStringLiteral("widget_2"));
    bottomRow->addWidget(buttonsWidget);
    auto *buttons = new QHBoxLayout(buttonsWidget);
    buttons->setObjectName(QStringLiteral("buttonhorizontalLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    m_cancel = new QPushButton(buttonsWidget);
    m_cancel->setObjectName(QStringLiteral("cancelpushButton"));
    m_update = new QPushButton(buttonsWidget);
    m_update->setObjectName(QStringLiteral("updatepushButton"));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_update);

    // The texts are translated once, here, and nothing in this class translates them again: a
    // translator has to be installed before the dialog is made. The setters can replace the two
    // button texts later.
    m_switch->setText(tr("切换到其他平台"));
    m_updateTip->setText(tr("更新内容："));
    m_cancel->setText(tr("取消"));
    m_update->setText(tr("立即更新"));

    // Read before the sheet is chosen and before s() is used: both depend on it.
    m_ratio = Lomadex::displayRadio();
    RWindow::setFramelessWindowHint(this);
    setWindowFlags(windowFlags() | Qt::Tool);
    const bool translucent = RWindow::setTranslucentWhenComposited(this);
    const QString skin = Lomadex::getAppUiStyleQss();
    // Both ratios are exact in a float, so == is reliable here. For another ratio, such as 2.0,
    // the name stays empty and no file is read, while the margins below still scale.
    const QString sheet = m_ratio == 1.5f   ? QStringLiteral(":/qss/%1/versiontipHD.qss").arg(skin)
                          : m_ratio == 1.0f ? QStringLiteral(":/qss/%1/versiontip.qss").arg(skin)
                                            : QString();
    // A sheet that cannot be opened leaves the style empty; the dialog still works, only unstyled.
    QFile file(sheet);
    QString style;
    if (!sheet.isEmpty() && file.open(QIODevice::ReadOnly))
        style = QString::fromUtf8(file.readAll());
    // Without a compositing manager the rounded corners would show black
    // through: the dialog is a plain white rectangle with square corners.
    if (!translucent)
        style += QStringLiteral(
            "QWidget#VersionWidget{background:white;}"
            "QWidget#VersionWidget QWidget#backgroundwidget{border-top-left-radius:0px;"
            "border-top-right-radius:0px;}"
            "QWidget#VersionWidget QWidget#mainwidget{border-bottom-left-radius:0px;"
            "border-bottom-right-radius:0px;}");
    setStyleSheet(style);
    setWindowTitle(tr("system update"));
    const RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    setWindowIcon(QIcon(QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() +
                        (custom ? QString::fromStdString(custom->getWindowIcon()) : QString())));
    // While the dialog is up, the program's other windows take no input. Qt applies a modality
    // change only at the next show, so it is set before the first one.
    setWindowModality(Qt::ApplicationModal);
    // Scales a design length and cuts off the fraction: at ratio 1.5, s(30) is 45 and s(26) is 39.
    const auto s = [this](int v) { return int(v * m_ratio); };
    tipRow->setContentsMargins(s(30), s(56), 0, s(30));
    switchRow->setContentsMargins(s(4), s(26), 0, 0);
    tipColumn->setSpacing(s(8));
    textRow->setContentsMargins(s(28), 0, s(28), 0);
    headRow->setContentsMargins(s(30), s(20), 0, 0);
    bottomRow->setContentsMargins(s(72), 0, s(64), s(20));
    buttons->setSpacing(s(16));
    // The object name stays the same in each language, unlike the button's text, so accessibility
    // tools can find a button by it.
    for (QPushButton *button : {m_switch, m_cancel, m_update})
        button->setAccessibleName(button->objectName());
    // Offered only when the owner calls setSwitchVisible(true).
    m_switch->hide();
    // Update and cancel go through slots that hide the dialog first. The switch button's click is
    // passed on directly, so the dialog stays open until its owner hides it.
    connect(m_update, &QPushButton::clicked, this, &VersionWidget::slot_okButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &VersionWidget::slot_cancleButtonClicked);
    connect(m_switch, &QPushButton::clicked, this, &VersionWidget::signal_switchPlatform);
}

// The parts are children of this widget and go with it, and Qt drops an event filter when the
// filtering object dies, so a wait for the home window needs no undoing.
VersionWidget::~VersionWidget() = default;

void VersionWidget::setTitleText(const QString &text)
{
    m_title->setText(text);
}

// Adds the prefix itself: "3.2" shows as "V 3.2", and versionText() returns it with the prefix,
// not the text given here.
void VersionWidget::setVersionText(const QString &text)
{
    m_version->setText(QStringLiteral("V ") + text);
}

void VersionWidget::setVersionVisible(bool visible)
{
    m_version->setVisible(visible);
}

void VersionWidget::setUpdateContent(const QString &text)
{
    m_text->clear();
    m_text->setPlainText(text);
}

void VersionWidget::setUpdateTipVisible(bool visible)
{
    m_updateTip->setVisible(visible);
}

void VersionWidget::setCancelText(const QString &text)
{
    m_cancel->setText(text);
}

// A hidden button gives its room back to the layout; the window's own size follows when
// centredPlace() next runs.
void VersionWidget::setCancelVisible(bool visible)
{
    m_cancel->setVisible(visible);
}

void VersionWidget::setUpdateText(const QString &text)
{
    m_update->setText(text);
}

void VersionWidget::setUpdateVisible(bool visible)
{
    m_update->setVisible(visible);
}

void VersionWidget::setSwitchVisible(bool visible)
{
    m_switch->setVisible(visible);
}

QString VersionWidget::titleText() const
{
    return m_title->text();
}

QString VersionWidget::versionText() const
{
    return m_version->text();
}

QString VersionWidget::updateContent() const
{
    return m_text->toPlainText();
}

// Returns the top-left corner that centres the dialog, and hands back the home window, or null
// when there is none. It also resizes the dialog, so call it after the texts and visible parts are
// set.
QPoint VersionWidget::centredPlace(QWidget **home)
{
    // The style sheet fixes the parts' sizes; the window takes theirs, not
    // its first size, so no strip of the window shows below the main part.
    ensurePolished();
    adjustSize();
    *home = nullptr;
    // allWidgets() lists hidden widgets too, so the home window found here may not be on screen
    // yet; showCenteredWhenClear() tests for that.
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName() == QLatin1String("HomePage")) {
            *home = w;
            break;
        }
    }
    if (*home) {
        // The offer's owner is a hidden controller window, so the window
        // system would let the home window cover it at the first click
        // there: it stays over the window it comes up over.
        winId();
        // windowHandle() is null until winId() has made the native window, hence the call above.
        if (QWindow *own = windowHandle())
            own->setTransientParent((*home)->window()->windowHandle());
        const QRect g = (*home)->geometry();
        // For a home geometry at (100, 80) of 1200 x 800 and a dialog of 400 x 500, this gives x =
        // 100 + 600 - 200 = 500 and y = 80 + 400 - 250 = 230.
        return QPoint(g.x() + g.width() / 2 - width() / 2, g.y() + g.height() / 2 - height() / 2);
    }
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        return QPoint((s.width() - width()) / 2, (s.height() - height()) / 2);
    }
    // With neither home window nor screen the dialog stays where it is.
    return pos();
}

void VersionWidget::showCentered()
{
    QWidget *home = nullptr;
    move(centredPlace(&home));
    show();
}

// May run several times for one offer: each run finds the home window and works out the place
// anew, since both can change during the wait.
void VersionWidget::showCenteredWhenClear()
{
    QWidget *home = nullptr;
    const QPoint place = centredPlace(&home);
    // The login's check can answer before the home window shows: an offer
    // shown first would be kept over a window the window system does not
    // manage yet, and the home window would come up over it. It waits.
    if (home && !home->window()->isVisible()) {
        // A repeated call finds its filter in place already. If another window has become the home
        // window, the old one is let go first, so at most one is watched.
        if (m_waitedHome != home->window()) {
            if (m_waitedHome)
                m_waitedHome->removeEventFilter(this);
            m_waitedHome = home->window();
            m_waitedHome->installEventFilter(this);
        }
        return;
    }
    // The callback can run after this function has returned, so it captures only this and takes
    // the final place as its argument.
    Lomadex::openWhenClear(this, place, home, [this](QPoint at) {
        move(at);
        show();
    });
}

// Waits for one show of the home window, then stops watching it.
bool VersionWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_waitedHome && event->type() == QEvent::Show) {
        m_waitedHome->removeEventFilter(this);
        m_waitedHome = nullptr;
        // Qt sends the show event just before the window appears, so the offer is put off to the
        // event loop, when that show has finished. The timer is tied to this widget and does
        // nothing if the widget is gone.
        QTimer::singleShot(0, this, &VersionWidget::showCenteredWhenClear);
    }
    // The event is only observed; the base lets it go on to the home window.
    return QWidget::eventFilter(watched, event);
}

// The choice is stored and the dialog hidden before the signal, so a receiver can read
// isUpdateClicked() and open its own window at once. hide() sends no close event, so signal_close
// stays silent.
void VersionWidget::slot_okButtonClicked()
{
    m_updateClicked = true;
    hide();
    Q_EMIT okButtonClicked();
}

void VersionWidget::slot_cancleButtonClicked()
{
    m_updateClicked = false;
    hide();
    Q_EMIT cancleButtonClicked();
}

void VersionWidget::mousePressEvent(QMouseEvent *event)
{
    // Whichever button grips the frameless tip drags it.
    m_dragOffset = event->globalPos() - pos();
}

// Keeps the gripped point under the pointer: a press at (230, 120) on a window at (200, 100)
// stores (30, 20), and a move to (250, 150) puts the window at (220, 130).
void VersionWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        move(event->globalPos() - m_dragOffset);
}

// Reports a close from outside the two buttons. The dialog is still visible when the signal goes
// out, and isUpdateClicked() keeps the answer of the last button pressed.
void VersionWidget::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    Q_EMIT signal_close();
}

} // namespace Fanlowe
