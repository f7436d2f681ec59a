#include "meetingui/chat/realtimeItem.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>

realtimeItem::realtimeItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("realtimeItem"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("label_name"));
    m_name->setTextFormat(Qt::PlainText);
    m_separator = new QLabel(this);
    m_separator->setObjectName(QStringLiteral("label_mh"));
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setReadOnly(true);
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_name);
    layout->addWidget(m_separator);
    layout->addWidget(m_textEdit, 1);

    // The flags are replaced, not added to.
    setWindowFlags(Qt::FramelessWindowHint);
    ensurePolished();
    m_separator->setText(QStringLiteral(" : "));
    if (static_cast<double>(Wendrill::displayRadio()) == 1.5) {
        m_fontSize = 18;
        m_itemWidth = 800;
    }
    m_textEdit->installEventFilter(this);
    m_textEdit->viewport()->installEventFilter(this);
    m_textEdit->setTextInteractionFlags(Qt::NoTextInteraction);
}

realtimeItem::~realtimeItem() = default;

bool realtimeItem::eventFilter(QObject *watched, QEvent *event)
{
    // The line never scrolls by the mouse wheel.
    if (watched == m_textEdit->viewport() && event->type() == QEvent::Wheel)
        return true;
    return QWidget::eventFilter(watched, event);
}
