/*
 * Builds a title bar out of nested horizontal layouts and turns clicks on its buttons into one
 * signal. The constructor does the whole set-up: it creates the labels and buttons, places the
 * buttons, wires them, fixes the height and starts watching the screens. After that, a click
 * passes through slot_onButtonClicked, which decides whether signal_buttonClicked goes out. Screen
 * signals lead back to applyHeight, and mouse events go on to the base class.
 */
#include "plugins/about/TitleBarWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RTitleButtons.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

namespace {

const int kHeight = 30;

} // namespace

TitleBarWidget::TitleBarWidget(QWidget *parent)
    : QWidget(parent)
{
    // Only the width lasts as a starting size: applyHeight at the end of the constructor replaces
    // the 87 with kHeight.
    resize(712, 87);
    setStyleSheet(QStringLiteral("QWidget{}"));
    auto *horizontalLayout4 = new QHBoxLayout(this);
    horizontalLayout4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout4->setSpacing(0);
    horizontalLayout4->setContentsMargins(0, 0, 0, 0);
    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setMinimumSize(20, 0);
    horizontalLayout4->addWidget(titleWidget);
    auto *horizontalLayout3 = new QHBoxLayout(titleWidget);
    horizontalLayout3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout3->setSpacing(0);
    horizontalLayout3->setContentsMargins(11, 0, 0, 0);
    // Made without a parent; addLayout further down hands it to horizontalLayout3, which then owns
    // it.
    auto *horizontalLayout2 = new QHBoxLayout();
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->setSpacing(4);
    // Top and bottom are passed back as the layout reports them here, so only the left and right
    // margins are forced to zero.
    const QMargins defaults = horizontalLayout2->contentsMargins();
    horizontalLayout2->setContentsMargins(0, defaults.top(), 0, defaults.bottom());
    m_icoLabel = new QLabel(titleWidget);
    m_icoLabel->setObjectName(QStringLiteral("icoLabel"));
    horizontalLayout2->addWidget(m_icoLabel);
    m_labelTitle = new QLabel(titleWidget);
    m_labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout2->addWidget(m_labelTitle);
    // This spacer and the title label both expand, so they take up the spare width and push what
    // follows to the right end.
    horizontalLayout2->addItem(
        new QSpacerItem(180, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_netLabel = new QLabel(titleWidget);
    m_netLabel->setObjectName(QStringLiteral("netlabel"));
    horizontalLayout2->addWidget(m_netLabel);
    horizontalLayout2->addItem(new QSpacerItem(17, 17, QSizePolicy::Minimum, QSizePolicy::Minimum));
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    const QMargins inner = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(inner.left(), inner.top(), 0, inner.bottom());
    m_btnSetting = new QPushButton(titleWidget);
    m_btnSetting->setObjectName(QStringLiteral("btnSetting"));
    horizontalLayout->addWidget(m_btnSetting);
    m_btnMin = new QPushButton(titleWidget);
    m_btnMin->setObjectName(QStringLiteral("btnMin"));
    horizontalLayout->addWidget(m_btnMin);
    m_btnClose = new QPushButton(titleWidget);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    horizontalLayout->addWidget(m_btnClose);
    horizontalLayout2->addLayout(horizontalLayout);
    horizontalLayout3->addLayout(horizontalLayout2);
    for (QPushButton *button : {m_btnSetting, m_btnMin, m_btnClose})
        button->setFocusPolicy(Qt::NoFocus);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(titleWidget, {m_btnSetting, m_btnMin, m_btnClose}, Lomadex::displayRadio());

    // Without this attribute a QWidget subclass does not paint a background given by a style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(tr("TitleBarWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_btnSetting->setText(QString());
    m_btnMin->setText(QString());
    m_btnClose->setText(QString());
    m_icoLabel->setVisible(true);
    m_labelTitle->setVisible(true);
    // Hiding the net label and the setting button explicitly keeps them hidden when the bar itself
    // is shown.
    m_netLabel->setVisible(false);
    m_btnSetting->setVisible(false);
    m_btnMin->setVisible(true);
    m_btnClose->setVisible(true);
    // The buttons carry no text, so these names are what assistive tools can read out.
    m_btnSetting->setAccessibleName(QStringLiteral("btnSetting"));
    m_btnMin->setAccessibleName(QStringLiteral("btnMin"));
    m_btnClose->setAccessibleName(QStringLiteral("btnClose"));

    // The clicked signal carries no flag, so each lambda supplies its own. With this as the
    // context object the connections end with the bar.
    connect(m_btnSetting, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eSetting); });
    connect(m_btnMin, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eMin); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { slot_onButtonClicked(eClose); });
    // The search is recursive, which it has to be: the buttons are children of titleWidget, not of
    // the bar.
    for (QPushButton *button : findChildren<QPushButton *>())
        connect(button, &QPushButton::pressed, this, &TitleBarWidget::slot_onButtonPressed);
    applyHeight();
    watchScreens();
}

TitleBarWidget::~TitleBarWidget() = default;

void TitleBarWidget::applyHeight()
{
    // Sets minimum and maximum height together, so a layout can neither stretch nor squeeze the
    // bar.
    setFixedHeight(kHeight);
}

void TitleBarWidget::watchScreens()
{
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &TitleBarWidget::applyHeight);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    // The same lambda serves as the slot, so a screen plugged in later is watched like those
    // present at the start.
    connect(qApp, &QGuiApplication::screenAdded, this, watch);
}

void TitleBarWidget::setTitle(const QString &title)
{
    if (m_labelTitle->text() != title)
        m_labelTitle->setText(title);
}

void TitleBarWidget::slot_onButtonPressed()
{
    m_pressed = true;
}

void TitleBarWidget::slot_onButtonClicked(TitleBarWidget::eButtonFlags flag)
{
    // The other flags end here. A click on the setting button, for instance, arrives as eSetting
    // and emits nothing.
    if (flag == eMin || flag == eClose)
        Q_EMIT signal_buttonClicked(flag);
}

void TitleBarWidget::mousePressEvent(QMouseEvent *event)
{
    // The base handler ignores the event, and Qt then offers it to the parent widget.
    QWidget::mousePressEvent(event);
}

void TitleBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move given to the base handler travels on to the parent in the same way; one held back
    // stays accepted and ends here.
    if (m_pressed || (!m_maximised && !isHidden()))
        QWidget::mouseMoveEvent(event);
}

void TitleBarWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
