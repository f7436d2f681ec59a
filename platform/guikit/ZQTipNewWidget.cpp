/*
 * Lays out a small tip in fixed pixel sizes and turns a button press into one signal followed by
 * close(). Accepting carries code 1, while the reject button and the cross both send code 0, so a
 * listener cannot tell those two apart. The signals also hand over the message text as it stands
 * at that moment. A close that comes from elsewhere, such as the window system, emits neither
 * signal.
 */
#include "platform/guikit/ZQTipNewWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZQTipNewWidget::ZQTipNewWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZQTipNewWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    // No margin at the top and sides, so the title strip reaches the tip's edges; the message and
    // the buttons bring their own spacing.
    layout->setContentsMargins(0, 0, 0, 12);
    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("wgtTitle"));
    auto *titleRow = new QHBoxLayout(m_title);
    titleRow->setContentsMargins(12, 0, 6, 0);
    m_titleInfo = new QLabel(tr("Tips"), m_title);
    m_titleInfo->setObjectName(QStringLiteral("labelTitleInfo"));
    m_close = new QPushButton(QStringLiteral("\u2715"), m_title);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFlat(true);
    titleRow->addWidget(m_titleInfo, 1);
    titleRow->addWidget(m_close);
    m_title->setFixedHeight(36);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("labelTipInfo"));
    m_info->setTextFormat(Qt::PlainText);
    m_info->setWordWrap(true);
    m_info->setAlignment(Qt::AlignCenter);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    m_reject = new QPushButton(tr("Cancel"), this);
    m_reject->setObjectName(QStringLiteral("btnReject"));
    m_accept = new QPushButton(tr("OK"), this);
    m_accept->setObjectName(QStringLiteral("btnAccept"));
    buttons->addStretch(1);
    buttons->addWidget(m_reject);
    buttons->addWidget(m_accept);
    layout->addWidget(m_title);
    layout->addWidget(m_info, 1);
    layout->addLayout(buttons);
    resize(360, 180);
    connect(m_accept, &QPushButton::clicked, this, [this] {
        // The signal goes out before close(), so a directly connected slot runs while the tip is
        // still open. The tip has to outlive that slot, because close() is called on it next.
        Q_EMIT signal_accept(1, m_info->text());
        close();
    });
    connect(m_reject, &QPushButton::clicked, this, [this] {
        Q_EMIT signal_reject(0, m_info->text());
        close();
    });
    connect(m_close, &QPushButton::clicked, this, [this] {
        Q_EMIT signal_reject(0, m_info->text());
        close();
    });
}

ZQTipNewWidget::~ZQTipNewWidget() = default;

void ZQTipNewWidget::setTipTitleHeight(int height)
{
    // Zero and negative heights are ignored and the strip keeps its last height, which is 36 at
    // the start.
    if (height > 0)
        m_title->setFixedHeight(height);
}

void ZQTipNewWidget::setHideCloseButton()
{
    // The strip keeps its fixed height without the cross, and no setter here brings the cross
    // back.
    m_close->hide();
}

void ZQTipNewWidget::setHideTitleInfo()
{
    m_titleInfo->hide();
}

void ZQTipNewWidget::setRejectText(const QString &text)
{
    m_reject->setText(text);
}

void ZQTipNewWidget::setAcceptText(const QString &text)
{
    m_accept->setText(text);
}

void ZQTipNewWidget::setTipInfo(const QString &text)
{
    m_info->setText(text);
}

QString ZQTipNewWidget::tipInfo() const
{
    return m_info->text();
}
