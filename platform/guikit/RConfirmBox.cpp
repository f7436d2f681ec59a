#include "platform/guikit/RConfirmBox.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The meeting window's Leave dialog's look, for any parent: the box's own
// sheet, so a parent's general rules (a dark window's buttons) do not reach
// it. Sizes are written for ratio 1.0 and grown by the ratio.
QString boxSheet(float r)
{
    const auto px = [r](int pixels) { return QString::number(scaledLength(pixels, r)) + "px"; };
    return QStringLiteral(
               "RConfirmBox { background: #FFFFFF; }"
               "QFrame#confirmBoxFrame { background: #FFFFFF; border: 1px solid #E5E6E8; }"
               "QLabel#confirmBoxTitle { color: #303133; font-size: %1; font-weight: bold;"
               " background: transparent; border: none; }"
               "QLabel#confirmBoxMessage { color: #585858; font-size: %2; background: transparent;"
               " border: none; }"
               "QPushButton#confirmBoxClose { background: transparent; border: none;"
               " border-radius: %3; }"
               "QPushButton#confirmBoxClose:hover { background: #EDEFF3; }"
               "QPushButton#confirmBoxOk, QPushButton#confirmBoxCancel { font-size: %2;"
               " border-radius: %3; min-width: %4; min-height: %5; padding: 0 %6; }"
               "QPushButton#confirmBoxOk { background: #6090FF; color: #FFFFFF; border: none; }"
               "QPushButton#confirmBoxOk:hover { background: #4C7BEA; }"
               "QPushButton#confirmBoxOk:pressed { background: #3F6AD4; }"
               "QPushButton#confirmBoxCancel { background: #FFFFFF; color: #303133;"
               " border: 1px solid #D9DDE4; }"
               "QPushButton#confirmBoxCancel:hover { color: #2576FF; border-color: #2576FF; }"
               "QPushButton#confirmBoxCancel:pressed { background: #EDF3FF; }")
        .arg(px(14), px(13), px(4), px(90), px(28), px(12));
}

} // namespace

RConfirmBox::RConfirmBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ratio(Lomadex::displayRadio())
{
    setObjectName(QStringLiteral("RConfirmBox"));
    setModal(false);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(boxSheet(m_ratio));
    const float r = m_ratio;

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("confirmBoxFrame"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("confirmBoxTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_close = new QPushButton(frame);
    m_close->setObjectName(QStringLiteral("confirmBoxClose"));
    m_close->setAccessibleName(QStringLiteral("confirmBoxClose"));
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setAutoDefault(false);
    m_close->setFlat(true);
    {
        // The icon set's cross in the title bars' grey, blue under the
        // pointer, as on the meeting window's dialogs.
        const QSize glyph(scaledLength(16, r), scaledLength(16, r));
        RSkinIcon::Colours colours;
        colours.normal = QColor(0x63, 0x65, 0x6A);
        colours.active = QColor(0x25, 0x76, 0xFF);
        m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
        m_close->setIconSize(glyph);
        m_close->setFixedSize(scaledLength(32, r), scaledLength(28, r));
    }
    m_message = new QLabel(frame);
    m_message->setObjectName(QStringLiteral("confirmBoxMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ok = new QPushButton(tr("OK"), frame);
    m_ok->setObjectName(QStringLiteral("confirmBoxOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), frame);
    m_cancel->setObjectName(QStringLiteral("confirmBoxCancel"));
    m_cancel->setAutoDefault(false);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(scaledLength(20, r), scaledLength(6, r), scaledLength(6, r), 0);
    head->addWidget(m_title, 1, Qt::AlignBottom);
    head->addWidget(m_close, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(scaledLength(20, r));
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(scaledLength(20, r), 0, scaledLength(21, r), scaledLength(23, r));
    body->setSpacing(scaledLength(20, r));
    body->addWidget(m_message, 1);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(scaledLength(16, r));
    layout->addLayout(head);
    layout->addLayout(body, 1);

    setFixedWidth(scaledLength(400, r));
    setMinimumHeight(scaledLength(180, r));

    connect(m_close, &QPushButton::clicked, this, &RConfirmBox::reject);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        hide();
        emit okButtonClicked();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        hide();
        emit cancleButtonClicked();
    });
}

RConfirmBox::~RConfirmBox() = default;

void RConfirmBox::setTitleText(const QString &text)
{
    m_title->setText(text);
    setWindowTitle(text);
    fitHeight();
}

void RConfirmBox::setMessageText(const QString &text)
{
    m_message->setText(text);
    fitHeight();
}

void RConfirmBox::setOkButtonText(const QString &text)
{
    m_ok->setText(text);
}

void RConfirmBox::setCancleButtonText(const QString &text)
{
    m_cancel->setText(text);
}

void RConfirmBox::setCancleButtonVisible(bool visible)
{
    m_cancel->setVisible(visible);
}

QString RConfirmBox::titleText() const
{
    return m_title->text();
}

QString RConfirmBox::messageText() const
{
    return m_message->text();
}

void RConfirmBox::reject()
{
    // The close cross, closing the window and Escape all end here.
    hide();
    emit closeButtonClicked();
}

void RConfirmBox::showEvent(QShowEvent *event)
{
    fitHeight();
    QDialog::showEvent(event);
}

void RConfirmBox::fitHeight()
{
    ensurePolished();
    QLayout *box = layout();
    if (!box)
        return;
    box->activate();
    const int needed = box->hasHeightForWidth() ? box->totalHeightForWidth(width())
                                                : box->totalSizeHint().height();
    resize(width(), std::max(minimumHeight(), needed));
}
