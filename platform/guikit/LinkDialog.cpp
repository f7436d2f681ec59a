/*
 * Shows a one-line notice whose closing timer starts in exec(), not at construction. A hook shared
 * by all dialogs, when set, takes the place of both timer and modal run.
 */
#include "platform/guikit/LinkDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

// Set by tests only, read on the GUI thread.
LinkDialog::ExecHook &execHook()
{
    static LinkDialog::ExecHook hook;
    return hook;
}

} // namespace

LinkDialog::LinkDialog(QWidget *parent, int closeAfterMs)
    : QDialog(parent)
    , m_closeAfterMs(closeAfterMs)
{
    setObjectName(QStringLiteral("LinkDialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 20, 12);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("linkText"));
    // Markup in the text is shown as typed.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    row->addWidget(m_text);
}

LinkDialog::~LinkDialog() = default;

void LinkDialog::setLinkText(const QString &text)
{
    m_text->setText(text);
    adjustSize();
}

QString LinkDialog::linkText() const
{
    return m_text->text();
}

int LinkDialog::exec()
{
    if (execHook())
        return execHook()(*this);
    // With this as context, the timer does nothing once the dialog is destroyed. Closing by time
    // gives the result Accepted.
    if (m_closeAfterMs > 0)
        QTimer::singleShot(m_closeAfterMs, this, &QDialog::accept);
    return QDialog::exec();
}

void LinkDialog::setExecHook(ExecHook hook)
{
    execHook() = std::move(hook);
}
