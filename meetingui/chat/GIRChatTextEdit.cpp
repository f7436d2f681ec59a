#include "meetingui/chat/GIRChatTextEdit.h"

#include "platform/guikit/RTipWidget.h"

#include <QDebug>
#include <QMimeData>

GIRChatTextEdit::GIRChatTextEdit(QWidget *parent)
    : QTextEdit(parent)
    , m_tip(new RTipWidget)
{
    m_tip->hide();
    connect(m_tip, &RTipWidget::signal_accept, m_tip, &QWidget::hide);
    // Pasted text is inserted as text: a pasted page never brings markup.
    setAcceptRichText(false);
}

GIRChatTextEdit::~GIRChatTextEdit()
{
    m_tip->deleteLater();
}

void GIRChatTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || source->hasFormat(QStringLiteral("text/uri-list")) || !source->hasText())
        return;
    const QString text = source->text();
    // Only the size: pasted text can be anything the user had copied.
    qDebug() << "GIRChatTextEdit::insertFromMimeData" << text.size() << "characters";
    if (text.size() <= m_limit) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    if (!m_tip)
        return;
    m_tip->setTipInfo(tr("the number of input words exceeds the limit"));
    m_tip->setAcceptText(tr("got it"));
    m_tip->setHideRejectButton();
    // Modal to the user, but the event loop goes on (the tip is no dialog).
    m_tip->setWindowModality(Qt::ApplicationModal);
    m_tip->show();
}
