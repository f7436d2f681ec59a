#include "platform/guikit/RTipWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RSkinIcon.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The look lives on the inner frame: a sheet its owner sets on the box
// itself reaches the frame's children only where the frame's own sheet
// says nothing, so every owner's box looks the same. Written for ratio 1.0.
QString frameSheet(float r)
{
    const auto px = [r](int pixels) { return QString::number(scaledLength(pixels, r)) + "px"; };
    return QStringLiteral(
               "QFrame#tipFrame { background: #FFFFFF; border: 1px solid #E5E6E8; }"
               "QLabel#tipTitle { color: #303133; font-size: %1; font-weight: bold;"
               " background: transparent; border: none; }"
               "QLabel#tipInfo { color: #585858; font-size: %2; background: transparent;"
               " border: none; }"
               "QPushButton#tipClose { background: transparent; border: none; border-radius: %3;"
               " min-width: 0; min-height: 0; padding: 0; }"
               "QPushButton#tipClose:hover { background: #EDEFF3; }"
               "QPushButton#acceptBtn, QPushButton#rejectBtn, QWidget#otherWidget QPushButton {"
               " font-size: %2; border-radius: %3; min-width: %4; min-height: %5; padding: 0 %6; }"
               "QPushButton#acceptBtn { background: #6090FF; color: #FFFFFF; border: none; }"
               "QPushButton#acceptBtn:hover { background: #4C7BEA; }"
               "QPushButton#acceptBtn:pressed { background: #3F6AD4; }"
               "QPushButton#rejectBtn, QWidget#otherWidget QPushButton { background: #FFFFFF;"
               " color: #303133; border: 1px solid #D9DDE4; }"
               "QPushButton#rejectBtn:hover, QWidget#otherWidget QPushButton:hover {"
               " color: #2576FF; border-color: #2576FF; }"
               "QPushButton#rejectBtn:pressed, QWidget#otherWidget QPushButton:pressed {"
               " background: #EDF3FF; }")
        .arg(px(14), px(13), px(4), px(90), px(28), px(12));
}

} // namespace

RTipWidget::RTipWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Lomadex::displayRadio())
{
    const float r = m_ratio;
    setObjectName(QStringLiteral("RTipWidget"));
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("tipFrame"));
    frame->setStyleSheet(frameSheet(r));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("tipTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->hide();
    m_close = new QPushButton(frame);
    m_close->setObjectName(QStringLiteral("tipClose"));
    m_close->setAccessibleName(QStringLiteral("tipClose"));
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setFlat(true);
    {
        const QSize glyph(scaledLength(16, r), scaledLength(16, r));
        RSkinIcon::Colours colours;
        colours.normal = QColor(0x63, 0x65, 0x6A);
        colours.active = QColor(0x25, 0x76, 0xFF);
        m_close->setIcon(RSkinIcon::icon(QStringLiteral("window-close"), glyph, colours));
        m_close->setIconSize(glyph);
        m_close->setFixedSize(scaledLength(32, r), scaledLength(28, r));
    }
    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("tipInfo"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_accept = new QPushButton(tr("OK"), frame);
    m_accept->setObjectName(QStringLiteral("acceptBtn"));
    m_reject = new QPushButton(tr("Cancel"), frame);
    m_reject->setObjectName(QStringLiteral("rejectBtn"));

    auto *head = new QHBoxLayout;
    head->setContentsMargins(scaledLength(20, r), scaledLength(6, r), scaledLength(6, r), 0);
    head->addWidget(m_title, 1, Qt::AlignBottom);
    head->addStretch();
    head->addWidget(m_close, 0, Qt::AlignTop);
    m_row = new QWidget(frame);
    m_row->setObjectName(QStringLiteral("otherWidget"));
    m_rowLayout = new QHBoxLayout(m_row);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(scaledLength(12, r));
    m_row->hide();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(scaledLength(20, r));
    buttons->addStretch(1);
    buttons->addWidget(m_reject);
    buttons->addWidget(m_accept);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(scaledLength(20, r), 0, scaledLength(21, r), scaledLength(23, r));
    body->setSpacing(scaledLength(18, r));
    body->addWidget(m_text, 1);
    body->addWidget(m_row);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(scaledLength(10, r));
    layout->addLayout(head);
    layout->addLayout(body, 1);
    setFixedSize(scaledLength(400, r), scaledLength(180, r));
    connect(m_accept, &QPushButton::clicked, this, &RTipWidget::signal_accept);
    connect(m_reject, &QPushButton::clicked, this, &RTipWidget::signal_reject);
    connect(m_close, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT signal_reject();
    });
}

RTipWidget::~RTipWidget() = default;

void RTipWidget::setOtherWidgetType(eOtherWidgetType type)
{
    m_type = type;
}

void RTipWidget::setOtherWidgetButtonCount(int count)
{
    count = qBound(0, count, 8);
    while (m_rowButtons.size() > count)
        delete m_rowButtons.takeLast();
    while (m_rowButtons.size() < count) {
        const int index = m_rowButtons.size();
        auto *b = new QPushButton(m_row);
        b->setObjectName(QStringLiteral("otherButton%1").arg(index));
        m_rowLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, index] {
            m_selected = index;
            Q_EMIT signal_accepttochangemaster(index);
        });
        m_rowButtons.append(b);
    }
}

void RTipWidget::setOtherWidgetButtonText(int index, const QString &text)
{
    if (index >= 0 && index < m_rowButtons.size())
        m_rowButtons.at(index)->setText(text);
}

void RTipWidget::setOtherWidgetVisible(bool visible)
{
    m_row->setVisible(visible && m_type == eOtherWidgetType_ButtonRow);
}

int RTipWidget::otherWidgetButtonCount() const
{
    return m_rowButtons.size();
}

QPushButton *RTipWidget::otherWidgetButton(int index) const
{
    return index >= 0 && index < m_rowButtons.size() ? m_rowButtons.at(index) : nullptr;
}

void RTipWidget::setAcceptText(const QString &text)
{
    m_accept->setText(text);
}

void RTipWidget::setRejectText(const QString &text)
{
    m_reject->setText(text);
}

void RTipWidget::setHideRejectButton()
{
    m_reject->hide();
}

void RTipWidget::setTipInfo(const QString &text)
{
    m_text->setText(text);
}

QString RTipWidget::tipInfo() const
{
    return m_text->text();
}

QString RTipWidget::acceptText() const
{
    return m_accept->text();
}

bool RTipWidget::rejectButtonHidden() const
{
    return m_reject->isHidden();
}

eOtherWidgetType RTipWidget::otherWidgetType() const
{
    return m_type;
}

QString RTipWidget::titleText() const
{
    return m_title->text();
}

void RTipWidget::changeEvent(QEvent *event)
{
    // The caption is the window's title, as the owners set it.
    if (event->type() == QEvent::WindowTitleChange) {
        m_title->setText(windowTitle());
        m_title->setVisible(!windowTitle().isEmpty());
    }
    QWidget::changeEvent(event);
}
