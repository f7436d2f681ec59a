/*
 * Shows a frameless message with one button and emits signal_close once per showing, whether the
 * user presses the button, closes the window or hits Escape. The button and the window's close
 * arrive in closeEvent(), Escape in reject(). Both share m_reported, which showEvent() clears so
 * that a dialog shown again reports again.
 */
#include "platform/guikit/RTipLiveDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RTipLiveDialog::RTipLiveDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("RTipLiveDialog"));
    setAttribute(Qt::WA_StyledBackground);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("tipMessage"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_button = new QPushButton(tr("OK"), this);
    m_button->setObjectName(QStringLiteral("btnOk"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    connect(m_button, &QPushButton::clicked, this, &RTipLiveDialog::closeWidget);
}

RTipLiveDialog::~RTipLiveDialog() = default;

void RTipLiveDialog::setTipMessage(const QString &text)
{
    m_text->setText(text);
}

void RTipLiveDialog::setBtnText(const QString &text)
{
    m_button->setText(text);
}

QString RTipLiveDialog::tipMessage() const
{
    return m_text->text();
}

void RTipLiveDialog::closeWidget()
{
    // Takes the same path as closing the window, which ends in reject(), so exec() returns
    // Rejected even for this button.
    close();
}

void RTipLiveDialog::showEvent(QShowEvent *event)
{
    m_reported = false;
    QDialog::showEvent(event);
}

void RTipLiveDialog::reject()
{
    // Rejecting a dialog that is not on screen reports nothing.
    if (isVisible() && !m_reported) {
        // Set before the signal, so a slot that closes the dialog in response does not cause a
        // second report.
        m_reported = true;
        Q_EMIT signal_close();
    }
    QDialog::reject();
}

void RTipLiveDialog::closeEvent(QCloseEvent *event)
{
    // QDialog's own close handling rejects, which hides through done():
    // report once.
    if (!m_reported) {
        m_reported = true;
        Q_EMIT signal_close();
    }
    QDialog::closeEvent(event);
}
