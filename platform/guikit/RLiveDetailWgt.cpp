#include "platform/guikit/RLiveDetailWgt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

RLiveDetailWgt::RLiveDetailWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RLiveDetailWgt"));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    // Every text here is the service's: shown as plain text, never markup.
    const auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        return l;
    };
    m_theme = label("labelTheme");
    m_lecturer = label("labelLecturer");
    m_introduction = label("labelIntroduce");
    m_linkLabel = label("labelLiveLink");
    m_linkLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_copy = new QPushButton(tr("Copy link"), this);
    m_copy->setObjectName(QStringLiteral("btnCopyLink"));
    m_copy->setAccessibleName(QStringLiteral("btnCopyLink"));
    column->addWidget(m_theme);
    column->addWidget(m_lecturer);
    column->addWidget(m_introduction);
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(m_linkLabel, 1);
    linkRow->addWidget(m_copy);
    column->addLayout(linkRow);
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(3000);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    connect(m_copy, &QPushButton::clicked, this, &RLiveDetailWgt::signal_BtnliveCopyLinkClicked);
}

RLiveDetailWgt::~RLiveDetailWgt() = default;

void RLiveDetailWgt::setTheme(const QString &theme)
{
    m_theme->setText(theme);
}

void RLiveDetailWgt::setIntroduc(const QString &introduction)
{
    m_introduction->setText(introduction);
}

void RLiveDetailWgt::setLiveLink(const QString &link)
{
    m_link = link;
    m_linkLabel->setText(link);
}

void RLiveDetailWgt::setLecturer(const QString &lecturer, bool visible)
{
    m_lecturer->setText(lecturer);
    m_lecturer->setVisible(visible);
}

void RLiveDetailWgt::setTimerInterval(const int &ms)
{
    m_hideTimer->setInterval(ms < 0 ? 0 : ms);
}

int RLiveDetailWgt::timerInterval() const
{
    return m_hideTimer->interval();
}

void RLiveDetailWgt::enterEvent(QEvent *event)
{
    m_hideTimer->stop();
    QWidget::enterEvent(event);
}

void RLiveDetailWgt::leaveEvent(QEvent *event)
{
    m_hideTimer->start();
    QWidget::leaveEvent(event);
}

void RLiveDetailWgt::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_hideTimer->start();
}
