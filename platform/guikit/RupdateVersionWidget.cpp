/*
 * Builds a frameless top-level update prompt from labels, buttons and nested layouts, and reports
 * what the user does through signals. The setters for heading, version and message change a label
 * and then refit the window's height, because the width is fixed; the button setters leave the
 * height alone. The two buttons and a clicked link are only passed on as signals, so the prompt
 * stays open until its owner acts. The cross goes through close(), and closeEvent is the one place
 * that emits signal_close.
 */
#include "platform/guikit/RupdateVersionWidget.h"

#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/system/RDisplayScale.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// The ratio is read once and kept const, so a prompt that already exists does not follow a later
// change of the screen's ratio.
RupdateVersionWidget::RupdateVersionWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Zq::displayRadio())
{
    // Everything is written for ratio 1.0 and grown by the screen's ratio.
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    setObjectName(QStringLiteral("RupdateVersionWidget"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // A plain QWidget subclass paints a style sheet's background and border only with this
    // attribute set.
    setAttribute(Qt::WA_StyledBackground);
    RBoxLook::setRole(this, RBoxLook::Role::Box);
    setStyleSheet(RBoxLook::styleSheet(m_ratio));

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("label_heading"));
    m_heading->setTextFormat(Qt::PlainText);
    RBoxLook::setRole(m_heading, RBoxLook::Role::Caption);
    m_close = RBoxLook::makeCross(this, QStringLiteral("btn_close"), m_ratio);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("label_version"));
    m_version->setTextFormat(Qt::PlainText);
    RBoxLook::setRole(m_version, RBoxLook::Role::Quiet);
    // Shown once there is a version to name.
    m_version->hide();
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setTextFormat(Qt::RichText);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With this off, QLabel emits linkActivated rather than opening the address itself.
    m_title->setOpenExternalLinks(false);
    m_title->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    RBoxLook::setRole(m_title, RBoxLook::Role::Text);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    RBoxLook::setRole(m_cancel, RBoxLook::Role::Outlined);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btn_ok"));
    RBoxLook::setRole(m_ok, RBoxLook::Role::Filled);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(s(20), s(6), s(6), 0);
    head->addWidget(m_heading, 1, Qt::AlignBottom);
    head->addWidget(m_close, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(s(8));
    texts->addWidget(m_version);
    texts->addWidget(m_title, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(s(20));
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(s(20), 0, s(21), s(23));
    body->setSpacing(s(20));
    body->addLayout(texts, 1);
    body->addLayout(buttons);
    auto *column = new QVBoxLayout(this);
    // Not grown by the ratio, unlike the other margins: it keeps the children off the outermost
    // pixel, where the hairline edge runs.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(s(16));
    column->addLayout(head);
    column->addLayout(body, 1);

    // The width has to be fixed before resize(), which reads it back: at ratio 1.0 the prompt
    // starts at 420 by 180.
    setFixedWidth(s(420));
    setMinimumHeight(s(180));
    resize(width(), minimumHeight());

    // The cross closes the window, which is reported as signal_close.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ok, &QPushButton::clicked, this, &RupdateVersionWidget::closeButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &RupdateVersionWidget::cancleButtonClicked);
    connect(m_title, &QLabel::linkActivated, this, &RupdateVersionWidget::signal_linkActivated);
}

RupdateVersionWidget::~RupdateVersionWidget() = default;

void RupdateVersionWidget::setTitleText(const QString &richText)
{
    m_title->setText(RBoxLook::linkedText(richText));
    RBoxLook::fitHeight(this);
}

void RupdateVersionWidget::setHeadingText(const QString &text)
{
    m_heading->setText(text);
    // A frameless window has no title bar of its own, but the window title still names it in the
    // task bar.
    setWindowTitle(text);
    RBoxLook::fitHeight(this);
}

void RupdateVersionWidget::setVersionText(const QString &text)
{
    m_version->setText(text);
    // A hidden label takes no room in the layout, so an empty version lets the message move up.
    // This has to come before the refit, which would otherwise measure the old state.
    m_version->setVisible(!text.isEmpty());
    RBoxLook::fitHeight(this);
}

void RupdateVersionWidget::setOkButtonText(const QString &text)
{
    m_ok->setText(text);
}

void RupdateVersionWidget::setcancelpushButtonText(const QString &text)
{
    m_cancel->setText(text);
}

void RupdateVersionWidget::setCancelButtonVisable(bool visible)
{
    m_cancel->setVisible(visible);
}

void RupdateVersionWidget::showInScreenCenter()
{
    // The height must be settled first, since the centring below uses it.
    RBoxLook::fitHeight(this);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For an available area of 1920 by 1040 at the origin the centre is (959, 519), so a 420
        // by 180 prompt goes to (749, 429). With no screen at all the move is skipped and the
        // prompt is still shown.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    showNormal();
    raise();
}

QString RupdateVersionWidget::headingText() const
{
    return m_heading->text();
}

QString RupdateVersionWidget::versionText() const
{
    return m_version->text();
}

void RupdateVersionWidget::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted while the close is still under way, before Qt hides the window, so a directly
    // connected slot still finds it visible.
    Q_EMIT signal_close();
}
