/*
 * Lays out a frameless progress window and keeps its busy state in the bar's own range: a maximum
 * of 0 means busy, 100 means a percentage. The setters and getters for progress go by that
 * maximum, so no separate flag has to be kept in step. The cancel and update buttons only pass
 * their clicks on as signals and leave the window open; the cross closes it, and closeEvent
 * reports that to the owner.
 */
#include "platform/guikit/RProgressBar.h"

#include "platform/guikit/RBoxLook.h"
#include "platform/system/RDisplayScale.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

RProgressBar::RProgressBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RProgressBar"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 16);
    column->setSpacing(10);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("label_message"));
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("label_version"));
    for (QLabel *label : {m_title, m_message, m_version})
        label->setTextFormat(Qt::PlainText);
    // The close cross beside the title, as on the kit's boxes; it carries the
    // boxes' sheet itself, so an owner's rules for the window's buttons do
    // not paint it as one of them.
    const float ratio = Zq::displayRadio();
    m_close = RBoxLook::makeCross(this, QStringLiteral("btn_close"), ratio);
    m_close->setStyleSheet(RBoxLook::styleSheet(ratio));
    auto *head = new QHBoxLayout;
    head->addWidget(m_title, 1);
    head->addWidget(m_close, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(m_message);
    column->addWidget(m_version);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    column->addWidget(m_bar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_update = new QPushButton(tr("Update in background"), this);
    m_update->setObjectName(QStringLiteral("btn_update"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    buttons->addWidget(m_update);
    buttons->addWidget(m_cancel);
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &RProgressBar::cancleButtonClicked);
    connect(m_update, &QPushButton::clicked, this, &RProgressBar::updateButtonClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    resize(420, 180);
}

RProgressBar::~RProgressBar() = default;

void RProgressBar::setTitleText(const QString &text)
{
    m_title->setText(text);
    setWindowTitle(text);
}

void RProgressBar::setMessageText(const QString &text)
{
    m_message->setText(text);
}

void RProgressBar::setVersionText(const QString &text)
{
    m_version->setText(text);
}

void RProgressBar::setValue(const int &percent)
{
    // Leaves the busy state before the value is set; with the maximum still at 0, isBusy would
    // stay true.
    if (m_bar->maximum() == 0)
        m_bar->setRange(0, 100);
    // QProgressBar ignores a value outside its range, so 130 is held to 100 and -5 to 0 instead of
    // leaving the bar unchanged.
    m_bar->setValue(qBound(0, percent, 100));
}

// Going busy loses the percentage: 40 lies outside the range 0 to 0, so QProgressBar resets
// itself. Turning busy off when it was not on changes nothing, so a shown percentage stays.
void RProgressBar::setBusy(bool busy)
{
    if (busy)
        m_bar->setRange(0, 0);
    else if (m_bar->maximum() == 0)
        m_bar->setRange(0, 100);
}

bool RProgressBar::isBusy() const
{
    return m_bar->maximum() == 0;
}

int RProgressBar::value() const
{
    return isBusy() ? -1 : m_bar->value();
}

void RProgressBar::setCancelButtonVisable(bool visible)
{
    m_cancel->setVisible(visible);
}

void RProgressBar::setUpdatelButtonVisable(bool visible)
{
    m_update->setVisible(visible);
}

void RProgressBar::showInScreenCenter()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // With a 420 by 180 window on an available area of 1920 by 1040 at the origin, the centre
        // is (959, 519) and the top left corner lands at (749, 429).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    showNormal();
    raise();
}

QString RProgressBar::titleText() const
{
    return m_title->text();
}

QString RProgressBar::messageText() const
{
    return m_message->text();
}

QString RProgressBar::versionText() const
{
    return m_version->text();
}

void RProgressBar::closeEvent(QCloseEvent *event)
{
    // The signal goes out before Qt hides the window, which happens after this handler returns. A
    // plain hide() does not come through here.
    QWidget::closeEvent(event);
    Q_EMIT signal_close();
}
