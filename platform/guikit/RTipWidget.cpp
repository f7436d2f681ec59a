/*
 * Builds a frameless note window of fixed size: a head row with caption and cross, then the text,
 * an optional row of extra buttons, and the reject and accept buttons. Clicks leave as signals,
 * and apart from the cross none of them hides the window. The ratio is read once at construction
 * and reused whenever the height changes. For the extra row, set the type, count and texts first
 * and call setOtherWidgetVisible last, since that call checks the type and measures the row.
 */
#include "platform/guikit/RTipWidget.h"

#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/system/RDisplayScale.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RTipWidget::RTipWidget(QWidget *parent)
    : QWidget(parent)
    , m_ratio(Zq::displayRadio())
{
    const float r = m_ratio;
    setObjectName(QStringLiteral("RTipWidget"));
    // Qt::Window keeps this a window of its own even when it has a parent.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("tipFrame"));
    RBoxLook::setRole(frame, RBoxLook::Role::Box);
    // Set on the frame itself, since a widget's own sheet wins over one inherited from an
    // ancestor; the children of the frame inherit it from here.
    frame->setStyleSheet(RBoxLook::styleSheet(r));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    m_title = new QLabel(frame);
    m_title->setObjectName(QStringLiteral("tipTitle"));
    m_title->setTextFormat(Qt::PlainText);
    RBoxLook::setRole(m_title, RBoxLook::Role::Caption);
    m_title->hide();
    m_close = RBoxLook::makeCross(frame, QStringLiteral("tipClose"), r);
    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("tipInfo"));
    RBoxLook::setRole(m_text, RBoxLook::Role::Text);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_accept = new QPushButton(tr("OK"), frame);
    m_accept->setObjectName(QStringLiteral("acceptBtn"));
    RBoxLook::setRole(m_accept, RBoxLook::Role::Filled);
    m_reject = new QPushButton(tr("Cancel"), frame);
    m_reject->setObjectName(QStringLiteral("rejectBtn"));
    RBoxLook::setRole(m_reject, RBoxLook::Role::Outlined);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(scaledLength(20, r), scaledLength(6, r), scaledLength(6, r), 0);
    head->addWidget(m_title, 1, Qt::AlignBottom);
    // While the caption is hidden it takes no room, and this stretch alone keeps the cross at the
    // right edge.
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
        // Hidden before the signal goes out, so a slot that shows the note again is not undone by
        // a later hide.
        hide();
        Q_EMIT signal_reject();
    });
}

RTipWidget::~RTipWidget() = default;

// Only stores the type; the row follows at the next setOtherWidgetVisible call.
void RTipWidget::setOtherWidgetType(eOtherWidgetType type)
{
    m_type = type;
}

void RTipWidget::setOtherWidgetButtonCount(int count)
{
    // The count is held to 0 to 8: -1 gives no button, 12 gives 8. Buttons come and go at the end
    // of the list only, so those that remain keep their texts and indexes.
    count = qBound(0, count, 8);
    while (m_rowButtons.size() > count)
        delete m_rowButtons.takeLast();
    while (m_rowButtons.size() < count) {
        // Captured by value below; it stays equal to the button's place in m_rowButtons because
        // nothing is inserted or removed before it.
        const int index = m_rowButtons.size();
        auto *b = new QPushButton(m_row);
        b->setObjectName(QStringLiteral("otherButton%1").arg(index));
        RBoxLook::setRole(b, RBoxLook::Role::Outlined);
        m_rowLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, index] {
            // Stored before the signal, so a slot that calls selectButtonOtherWidget already gets
            // the new index.
            m_selected = index;
            Q_EMIT signal_accepttochangemaster(index);
        });
        m_rowButtons.append(b);
    }
}

void RTipWidget::setOtherWidgetButtonText(int index, const QString &text)
{
    // An index without a button is ignored, so the count has to be set before the texts.
    if (index >= 0 && index < m_rowButtons.size())
        m_rowButtons.at(index)->setText(text);
}

void RTipWidget::setOtherWidgetVisible(bool visible)
{
    // With the default type the row stays hidden even when `visible` is true.
    const bool shown = visible && m_type == eOtherWidgetType_ButtonRow;
    m_row->setVisible(shown);
    // The row of choices stands between the text and the buttons: the box
    // grows by it, so that a text of two lines keeps both.
    const int extra = shown ? m_row->sizeHint().height() + scaledLength(18, m_ratio) : 0;
    // At ratio 1.0 a row 30 high gives 180 + 30 + 18 = 228, the 18 being the body layout's spacing
    // that the shown row adds; hiding the row brings the height back to 180. The row is measured
    // only here, so call this again after changing its buttons while it is shown.
    setFixedSize(scaledLength(400, m_ratio), scaledLength(180, m_ratio) + extra);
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
    // isHidden tells whether the button itself was hidden; isVisible would also be false merely
    // because the note is not on screen yet.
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
