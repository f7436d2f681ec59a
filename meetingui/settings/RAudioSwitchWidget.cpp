/*
 * Builds the prompt's widgets and layouts in code and fixes its size from the display ratio and
 * the interface language. Cancel and the title button just close it, while the connect button goes
 * through onConnect, which reads the microphone box, emits signal_connectAudio and then closes.
 * Hiding clears the box, so an earlier choice does not carry over to the next showing. The three
 * mouse handlers share m_dragging and m_dragOffset to move the window, which has no title bar of
 * its own.
 */
#include "meetingui/settings/RAudioSwitchWidget.h"

#include "qtcore/helpers/UiHelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {
// The cast drops the fraction: 17 at a ratio of 1.5 is 25.5 and gives 25 pixels.
int scaled(float ratio, int value)
{
    return static_cast<int>(value * ratio);
}
} // namespace

QSize RAudioSwitchWidget::promptSize(float ratio, bool chinese)
{
    // Width follows the ratio alone; the height is larger for languages other than Chinese. At
    // 1.5, Chinese gives 561 by 339 and the others 561 by 403 (403.5 cut).
    return QSize(scaled(ratio, 374), scaled(ratio, chinese ? 226 : 269));
}

RAudioSwitchWidget::RAudioSwitchWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RAudioSwitchWidget"));
    // A provisional size: setFixedSize at the end of the constructor replaces it.
    resize(499, 344);
    setWindowTitle(tr("Form"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *title = new QLabel(tr("连接音频"), this);
    title->setObjectName(QStringLiteral("label"));
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("btnClose"));
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(close);
    outer->addLayout(titleRow);
    auto *textRow = new QHBoxLayout;
    textRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textRow->addWidget(m_text);
    outer->addLayout(textRow);
    auto *bottom = new QVBoxLayout;
    bottom->setObjectName(QStringLiteral("verticalLayout"));
    // Read before the first spacer is made, since the spacers, margins and final size all scale by
    // it.
    m_ratio = Wendrill::displayRadio();
    const float r = m_ratio;
    bottom->addSpacerItem(
        new QSpacerItem(scaled(r, 17), scaled(r, 1), QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_turnOn = new QCheckBox(tr("开启麦克风"), this);
    m_turnOn->setObjectName(QStringLiteral("checkBoxTurnOn"));
    bottom->addWidget(m_turnOn);
    bottom->addSpacerItem(
        new QSpacerItem(scaled(r, 20), scaled(r, 10), QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    // The expanding spacer takes the spare width and pushes both buttons to the right edge.
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto *connectButton = new QPushButton(tr("连接音频"), this);
    connectButton->setObjectName(QStringLiteral("btnConnect"));
    buttons->addWidget(cancel);
    buttons->addWidget(connectButton);
    bottom->addLayout(buttons);
    outer->addLayout(bottom);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(connectButton, &QPushButton::clicked, this, &RAudioSwitchWidget::onConnect);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->setPlainText(tr("PC audio will connect for you, and once     connect, you can hear "
                            "the sound in the meeting normally.") +
                         "\n\n" + tr("If you want to speak, please turn on the microphone"));
    outer->setContentsMargins(scaled(r, 24), scaled(r, 20), scaled(r, 20), scaled(r, 20));
    outer->setSpacing(scaled(r, 10));
    textRow->setContentsMargins(0, 0, scaled(r, 4), 0);
    buttons->setContentsMargins(0, 0, scaled(r, 4), 0);
    buttons->setSpacing(scaled(r, 14));
    // The language is the settings file's; an empty name would let the first
    // caller's guess stand for the whole process.
    setFixedSize(promptSize(r, Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini"))));
}

RAudioSwitchWidget::~RAudioSwitchWidget() = default;

void RAudioSwitchWidget::onConnect()
{
    // The signal carries "mute", the opposite of the box: ticked emits false, unticked emits true.
    // The box has to be read before close(), because hiding the prompt unticks it.
    Q_EMIT signal_connectAudio(!m_turnOn->isChecked());
    close();
}

void RAudioSwitchWidget::hideEvent(QHideEvent *event)
{
    m_turnOn->setChecked(false);
    QWidget::hideEvent(event);
}

void RAudioSwitchWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Window corner minus cursor, both in screen coordinates. With the window at (100, 100)
        // and a press at (130, 110) the offset is (-30, -10); a move to (200, 150) then puts the
        // corner at (170, 140).
        m_dragOffset = pos() - event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void RAudioSwitchWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() + m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void RAudioSwitchWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button's release ends the drag, not just the left one's.
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace Zq::RDaveVOView
