#include "platform/guikit/RTipWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RTipWidget::RTipWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTipWidget"));
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#RTipWidget{background:#FFFFFF;border:1px solid #E5E6E8;}"
        "QLabel#tipInfo{color:#333333;font-size:14px;}"
        "QPushButton#acceptBtn{background:#6090FF;color:#FFFFFF;border:0;border-radius:4px;"
        "min-width:80px;min-height:28px;}"
        "QPushButton#rejectBtn{background:#EDEFF3;color:#585858;border:0;border-radius:4px;"
        "min-width:80px;min-height:28px;}"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("tipInfo"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_accept = new QPushButton(tr("OK"), this);
    m_accept->setObjectName(QStringLiteral("acceptBtn"));
    m_reject = new QPushButton(tr("Cancel"), this);
    m_reject->setObjectName(QStringLiteral("rejectBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_reject);
    buttons->addWidget(m_accept);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 24, 20, 20);
    layout->setSpacing(18);
    layout->addWidget(m_text, 1);
    m_row = new QWidget(this);
    m_row->setObjectName(QStringLiteral("otherWidget"));
    m_rowLayout = new QHBoxLayout(m_row);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_row->hide();
    layout->addWidget(m_row);
    layout->addLayout(buttons);
    setFixedSize(400, 180);
    connect(m_accept, &QPushButton::clicked, this, &RTipWidget::signal_accept);
    connect(m_reject, &QPushButton::clicked, this, &RTipWidget::signal_reject);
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
