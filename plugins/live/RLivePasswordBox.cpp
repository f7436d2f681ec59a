#include "plugins/live/RLivePasswordBox.h"

#include "foundation/ui/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lives {

RLivePasswordBox::RLivePasswordBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RLivePasswordBox"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("live password"));
    // Room around the texts and between the rows, scaled with the screen
    // like the sheet's sizes.
    const float ratio = Lomadex::displayRadio();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(24 * ratio), int(20 * ratio), int(24 * ratio), int(20 * ratio));
    layout->setSpacing(int(12 * ratio));
    auto *title = new QLabel(tr("Please enter the live password"), this);
    title->setObjectName(QStringLiteral("label_title"));
    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("lineEditPwd"));
    m_input->setAccessibleName(QStringLiteral("lineEditPwd"));
    m_input->setEchoMode(QLineEdit::Password);
    m_hint = new QLabel(tr("The password is wrong"), this);
    m_hint->setObjectName(QStringLiteral("label_tips"));
    m_hint->hide();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(int(12 * ratio));
    m_cancel = new QPushButton(tr("cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_ok = new QPushButton(tr("ok"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setAccessibleName(QStringLiteral("btnOk"));
    m_ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    layout->addWidget(title);
    layout->addWidget(m_input);
    layout->addWidget(m_hint);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] { Q_EMIT signal_password(m_input->text()); });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        reset();
        reject();
    });
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            m_hint->hide();
    });
}

void RLivePasswordBox::setHintVisible(bool visible)
{
    m_hint->setVisible(visible);
}

void RLivePasswordBox::reset()
{
    m_hint->hide();
    m_input->clear();
}

void RLivePasswordBox::clearInput()
{
    m_input->clear();
}

} // namespace Lives
