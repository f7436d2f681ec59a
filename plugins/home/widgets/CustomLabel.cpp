/*
 * Centres one inner label inside a QLabel through two nested layouts without margins, and sends
 * text reads and writes to that inner label.
 */
#include "plugins/home/widgets/CustomLabel.h"

#include <QVBoxLayout>

CustomLabel::CustomLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("CustomLabel"));
    resize(71, 74);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget);
    auto *inner = new QVBoxLayout(widget);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_textLabel = new QLabel(widget);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setTextFormat(Qt::PlainText);
    inner->addWidget(m_textLabel, 0, Qt::AlignCenter);
    setWindowTitle(tr("Form"));
}

CustomLabel::~CustomLabel() = default;

// QLabel::setText() is not virtual, so this one hides it: a call through a QLabel pointer sets the
// outer label's own text and leaves m_textLabel unchanged.
void CustomLabel::setText(QString text)
{
    m_textLabel->setText(text);
}

QString CustomLabel::text() const
{
    return m_textLabel->text();
}

QLabel *CustomLabel::textLabel() const
{
    return m_textLabel;
}
