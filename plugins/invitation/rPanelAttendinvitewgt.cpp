#include "plugins/invitation/rPanelAttendinvitewgt.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

rPanelAttendinvitewgt::rPanelAttendinvitewgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rPanelAttendinvitewgt"));
    RWindow::setFramelessWindowHint(this);
    RWindow::setToolFlag(this);
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    auto *title = new RNomalTitleBar(this);
    title->setObjectName(QStringLiteral("mectitlebar"));
    title->setTitleText(tr("Select Invite Way"));
    title->setWindowIconVisible(false);
    title->setMinButtonVisible(false);
    placeTitleButtons(title, {title->minButton(), title->closeButton()}, Lomadex::displayRadio());
    m_ways = new QVBoxLayout;
    m_ways->setContentsMargins(50, 16, 50, 0);
    auto *tipRow = new QHBoxLayout;
    tipRow->setContentsMargins(50, 4, 0, 0);
    m_star = new QLabel(QStringLiteral("*"), this);
    m_star->setObjectName(QStringLiteral("label_star"));
    m_tip = new QLabel(tr("Call in App"), this);
    m_tip->setObjectName(QStringLiteral("label_tip"));
    m_tip->setTextFormat(Qt::PlainText);
    tipRow->addWidget(m_star);
    tipRow->addWidget(m_tip, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 20, 0);
    buttons->setSpacing(20);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("pushButton_Ok"));
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addWidget(title);
    layout->addLayout(m_ways);
    layout->addLayout(tipRow);
    layout->addStretch(1);
    layout->addLayout(buttons);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(false);
    resize(396, 216);
    connect(title, &RNomalTitleBar::signal_close, this, &QWidget::close);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, [this] {
        Q_EMIT signal_BtnOkClicked(m_email, m_message, true, inviteType());
        close();
    });
}

rPanelAttendinvitewgt::~rPanelAttendinvitewgt() = default;

void rPanelAttendinvitewgt::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPos = event->pos();
    }
    QWidget::mousePressEvent(event);
}

void rPanelAttendinvitewgt::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(pos() + event->pos() - m_pressPos);
    QWidget::mouseMoveEvent(event);
}

void rPanelAttendinvitewgt::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void rPanelAttendinvitewgt::hideTip()
{
    m_star->hide();
    m_tip->hide();
}

void rPanelAttendinvitewgt::setDictionaryInfo(slothjson::RDictionaryInfo_t dictionary)
{
    m_dictionary = std::move(dictionary);
    updateInviteWays();
}

QList<QCheckBox *> rPanelAttendinvitewgt::wayBoxes() const
{
    QList<QCheckBox *> boxes;
    for (QAbstractButton *b : m_group->buttons())
        boxes << static_cast<QCheckBox *>(b);
    return boxes;
}

void rPanelAttendinvitewgt::updateInviteWays()
{
    for (QAbstractButton *b : m_group->buttons()) {
        m_group->removeButton(b);
        b->deleteLater();
    }
    for (const auto &entry : m_dictionary.dictionaryinfo) {
        if (entry.dataStatus != 1 || entry.isDisplay != 1)
            continue;
        if (entry.sourceType == 0) {
            // The in-app way is always on: it is the tip line, no box.
            m_tip->setText(QString::fromStdString(entry.syncName));
            m_star->show();
            m_tip->show();
            continue;
        }
        auto *box = new QCheckBox(QString::fromStdString(entry.syncName), this);
        box->setProperty("sourceType", entry.sourceType);
        box->setChecked(entry.isDefault != 0);
        m_ways->addWidget(box);
        m_group->addButton(box);
    }
}

std::string rPanelAttendinvitewgt::inviteType() const
{
    std::string text;
    for (QAbstractButton *b : m_group->buttons())
        if (b->isChecked())
            text += "," + std::to_string(b->property("sourceType").toInt());
    return text;
}
