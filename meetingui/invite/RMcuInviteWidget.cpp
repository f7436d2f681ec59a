#include "meetingui/invite/RMcuInviteWidget.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

RMcuInviteWidget::RMcuInviteWidget(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ZQMcuInviteWidget"));
    setWindowTitle(tr("Tips"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Tips"), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(title);
    auto *form = new QFormLayout;
    // The two separators of the text the peer reads never enter a field.
    auto *validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^#@]*")), this);
    m_id = new QLineEdit(this);
    m_id->setObjectName(QStringLiteral("meetingIdEdit"));
    m_id->setValidator(validator);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setValidator(validator);
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tr("MeetingID"), m_id);
    form->addRow(tr("Password"), m_password);
    layout->addLayout(form);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    layout->addWidget(m_ok);
    connect(m_id, &QLineEdit::textChanged, this, &RMcuInviteWidget::updateOk);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        accept();
        emit signal_accept();
    });
    updateOk();
}

RMcuInviteWidget::~RMcuInviteWidget() = default;

QString RMcuInviteWidget::meetingId() const
{
    return m_id->text();
}

QString RMcuInviteWidget::password() const
{
    return m_password->text();
}

void RMcuInviteWidget::clear()
{
    m_id->clear();
    m_password->clear();
    updateOk();
}

void RMcuInviteWidget::updateOk()
{
    m_ok->setEnabled(!m_id->text().trimmed().isEmpty());
}

} // namespace Zq::RDaveVOView
