#include "meetingui/chat/realtimeItem.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

realtimeItem::realtimeItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("realtimeItem"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("label_name"));
    m_name->setTextFormat(Qt::PlainText);
    m_separator = new QLabel(this);
    m_separator->setObjectName(QStringLiteral("label_mh"));
    m_separator->setAlignment(Qt::AlignCenter);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setReadOnly(true);
    m_textEdit->setMouseTracking(false);
    m_textEdit->setFocusPolicy(Qt::NoFocus);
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
    // Name, separator and text are drawn in the font the line measures them
    // in, so the text grows with the screen as the rest of the window does
    // and the second-row check sees the width that is drawn. The text box
    // draws from its top edge: a margin would push a row of that font out
    // of the line's height.
    for (QWidget *part : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_separator),
                          static_cast<QWidget *>(m_textEdit)})
        part->setFont(measuringFont());
    m_textEdit->document()->setDocumentMargin(0);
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

QFont realtimeItem::measuringFont() const
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(m_fontSize);
    return font;
}

void realtimeItem::setName(const QString &name)
{
    // The label draws in the font its width is measured in (set once in the
    // constructor): a name measured in one font and drawn in another lost
    // its last pixels ("Cy").
    const QFontMetrics metrics(measuringFont());
    const int room = static_cast<int>(130 * Wendrill::displayRadio());
    const QString shown = metrics.elidedText(name, Qt::ElideRight, room, Qt::TextWrapAnywhere);
    const int w = metrics.horizontalAdvance(shown);
    m_name->setFixedWidth(w);
    m_name->setText(shown);
    m_textWidth = m_itemWidth - w;
    m_textEdit->setFixedWidth(m_textWidth);
}

void realtimeItem::setMsg(const QString &text)
{
    m_text = text;
    m_textEdit->setPlainText(m_text);
    moveCursorToEnd();
    checkMultiLine();
}

void realtimeItem::refreshMsg()
{
    m_textEdit->setPlainText(m_text);
    moveCursorToEnd();
}

void realtimeItem::moveCursorToEnd()
{
    QTextCursor cursor = m_textEdit->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    m_textEdit->setTextCursor(cursor);
}

int realtimeItem::currentLineNumber() const
{
    const QTextCursor cursor = m_textEdit->textCursor();
    const QTextBlock block = cursor.block();
    const QTextLayout *layout = block.layout();
    if (!layout)
        return 0;
    // The document lays itself out on demand: ask for the block's rectangle
    // so its rows exist.
    m_textEdit->document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = layout->lineForTextPosition(cursor.position() - block.position());
    return line.isValid() ? block.firstLineNumber() + line.lineNumber() : block.firstLineNumber();
}

void realtimeItem::checkMultiLine()
{
    const int n = currentLineNumber();
    if (n >= 1 && !m_isMultLine) {
        m_isMultLine = true;
        Q_EMIT signal_multLine();
    } else if (m_firstText) {
        const int width = QFontMetrics(measuringFont()).horizontalAdvance(m_text);
        if (width + 10 > m_textWidth && !m_isMultLine) {
            m_isMultLine = true;
            Q_EMIT signal_multLine();
        }
    }
    m_firstText = false;
}
