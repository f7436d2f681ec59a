#include "plugins/meetingpage/meetlist/DeleteMeetWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pelmark {

DeleteMeetWidget::DeleteMeetWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeleteMeetWidget"));
    resize(219, 151);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    ratio = Lomadex::displayRadio();
    // The window is translucent, but its body covers all of it and paints
    // every pixel (the kit's box look: white, a hairline edge, square
    // corners): nothing of it is left to blend, so it reads the same where
    // a compositing manager blends translucent windows and where none does
    // (there the transparent pixels come out black).
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setAttribute(Qt::WA_StyledBackground);
    RBoxLook::setRole(body, RBoxLook::Role::Box);
    body->setStyleSheet(RBoxLook::styleSheet(ratio));
    outer->addWidget(body);
    auto *column = new QVBoxLayout(body);
    // Inside the edge.
    column->setContentsMargins(1, 1, 1, 1);
    auto *top = new QHBoxLayout;
    // The caption row as the kit's other boxes keep it: a little below the
    // edge, the cross near the corner.
    top->setContentsMargins(0, int(6 * ratio), int(6 * ratio), 0);
    m_title = new QLabel(body);
    m_title->setObjectName(QStringLiteral("dtitlelabel"));
    m_title->setTextFormat(Qt::PlainText);
    RBoxLook::setRole(m_title, RBoxLook::Role::Caption);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(10, 0, 0, 0);
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    top->addLayout(titleRow);
    auto *closeColumn = new QVBoxLayout;
    m_close = new QPushButton(body);
    m_close->setObjectName(QStringLiteral("dclosepushButton"));
    RBoxLook::setRole(m_close, RBoxLook::Role::Cross);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setAutoDefault(false);
    m_close->setFlat(true);
    RBoxLook::dressCross(m_close, ratio);
    closeColumn->addWidget(m_close);
    closeColumn->addStretch();
    top->addLayout(closeColumn);
    column->addLayout(top);
    auto *messageBox = new QVBoxLayout;
    m_message = new QLabel(body);
    m_message->setObjectName(QStringLiteral("deleteTitlelabel"));
    // The message carries the meeting's name as the service sent it.
    m_message->setTextFormat(Qt::PlainText);
    RBoxLook::setRole(m_message, RBoxLook::Role::Text);
    messageBox->addWidget(m_message);
    column->addLayout(messageBox);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch();
    m_cancel = new QPushButton(tr("cancel"), body);
    m_cancel->setObjectName(QStringLiteral("dcanelpushButton"));
    RBoxLook::setRole(m_cancel, RBoxLook::Role::Outlined);
    m_confirm = new QPushButton(tr("confirm"), body);
    m_confirm->setObjectName(QStringLiteral("dconformpushButton"));
    RBoxLook::setRole(m_confirm, RBoxLook::Role::Filled);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);

    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    RWindow::setFramelessWindowHint(this);
    setWindowFlags(windowFlags() | Qt::Tool);
    m_message->setWordWrap(true);
    m_message->adjustSize();
    if (ratio == 1.0f) {
        messageBox->setContentsMargins(10, 0, 0, 30);
        buttons->setContentsMargins(10, 0, 20, 15);
    } else {
        messageBox->setContentsMargins(10, 0, 0, 50);
        buttons->setContentsMargins(10, 0, 30, 25);
    }
    connect(m_close, &QPushButton::clicked, this, &DeleteMeetWidget::slot_close);
    connect(m_cancel, &QPushButton::clicked, this, &DeleteMeetWidget::slot_BtnCancleClicked);
    connect(m_confirm, &QPushButton::clicked, this, &DeleteMeetWidget::slot_deleteMeetItem);
    for (QPushButton *b : {m_close, m_cancel, m_confirm}) {
        b->installEventFilter(this);
        b->setAccessibleName(b->objectName());
    }
    RAppCustomConfig *config = RAppCustomConfig::getInstance();
    setWindowTitle(config ? QString::fromStdString(config->getAppTitle()) : QString());
}

void DeleteMeetWidget::setMeetName(const QString &name)
{
    meetName = MeetDetialPage::shortMeetName(name);
}

void DeleteMeetWidget::setTitleText(const QString &text)
{
    m_title->setText(text);
}

void DeleteMeetWidget::setMessageText(const QString &text)
{
    m_message->setText(text);
}

QString DeleteMeetWidget::titleText() const
{
    return m_title->text();
}

QString DeleteMeetWidget::messageText() const
{
    return m_message->text();
}

void DeleteMeetWidget::showDeleteConfirm()
{
    m_title->setText(tr("Detele Meet"));
    m_message->setText(tr("confirm delete") + QLatin1Char(' ') + meetName + QLatin1Char('?'));
    showOverOwner();
}

void DeleteMeetWidget::showOverOwner()
{
    // A window of its own opens where the window system puts it, the
    // screen's corner without a window manager: over the home window
    // instead, else over the window of the page that asks.
    const QWidget *owner = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("HomePage")) {
            owner = w;
            break;
        }
    if (!owner && parentWidget())
        owner = parentWidget()->window();
    ensurePolished();
    adjustSize();
    if (owner) {
        const QRect r = owner->geometry();
        move(r.x() + r.width() / 2 - width() / 2, r.y() + r.height() / 2 - height() / 2);
    }
    show();
    raise();
    activateWindow();
}

void DeleteMeetWidget::slot_deleteMeetItem()
{
    Q_EMIT signal_deleteMeetItem(confId);
    Q_EMIT signal_determine();
    hide();
}

void DeleteMeetWidget::slot_BtnCancleClicked()
{
    Q_EMIT signal_cancle();
    hide();
}

void DeleteMeetWidget::slot_close()
{
    Q_EMIT signal_close();
    close();
}

void DeleteMeetWidget::closeEvent(QCloseEvent *event)
{
    Q_EMIT signal_cancle();
    QWidget::closeEvent(event);
}

bool DeleteMeetWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Pressing a button and moving away never drags the window.
    if (event->type() == QEvent::MouseMove &&
        (watched == m_cancel || watched == m_confirm || watched == m_close))
        return true;
    return QWidget::eventFilter(watched, event);
}

void DeleteMeetWidget::mousePressEvent(QMouseEvent *event)
{
    dragOffset = pos() - event->globalPos();
}

void DeleteMeetWidget::mouseMoveEvent(QMouseEvent *event)
{
    move(event->globalPos() + dragOffset);
}

} // namespace Pelmark
