/*
 * Builds the modal invite-way panel, fills it from a dictionary and turns the checked boxes into a
 * signal when Ok is clicked. setDictionaryInfo() stores the entries and has updateInviteWays()
 * replace the check boxes. The button group is the shared state: the rebuild fills it, and
 * wayBoxes() and inviteType() read it back. Two separate flags follow clicks on the boxes the
 * constructor makes, and closeEvent() resets them.
 */
#include "plugins/invitation/rPanelAttendinvitewgt.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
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
    // While the panel is shown, the application's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    auto *title = new RNomalTitleBar(this);
    title->setObjectName(QStringLiteral("mectitlebar"));
    title->setTitleText(tr("Select Invite Way"));
    title->setWindowIconVisible(false);
    title->setMinButtonVisible(false);
    placeTitleButtons(title, {title->minButton(), title->closeButton()}, Lomadex::displayRadio());
    // Two columns of invite ways: the left one, and the right one with the
    // tip line under its boxes.
    const float r = Lomadex::displayRadio();
    auto *columns = new QHBoxLayout;
    columns->setObjectName(QStringLiteral("horizontalLayout_6"));
    columns->setSpacing(0);
    columns->setContentsMargins(0, 0, 0, 0);
    m_leftColumn = new QVBoxLayout;
    m_leftColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    // Scaled lengths are cut to whole pixels, not rounded: at a ratio of 1.5, 5 becomes 7 (from
    // 7.5).
    m_leftColumn->setSpacing(int(5 * r));
    m_leftColumn->setContentsMargins(int(50 * r), 0, 0, 0);
    m_rightColumn = new QVBoxLayout;
    m_rightColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    m_rightColumn->setSpacing(int(5 * r));
    m_rightColumn->setContentsMargins(0, 0, int(60 * r), 0);
    m_emailBox = new QCheckBox(tr("Email Invite"), this);
    m_emailBox->setObjectName(QStringLiteral("checkBox_emailinvite"));
    m_messageBox = new QCheckBox(tr("Message Invite"), this);
    m_messageBox->setObjectName(QStringLiteral("checkBox_messageinvite"));
    m_leftColumn->addWidget(m_emailBox);
    m_rightColumn->addWidget(m_messageBox);
    auto *tipRow = new QHBoxLayout;
    tipRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    tipRow->setSpacing(0);
    tipRow->setContentsMargins(0, int(4 * r), 0, 0);
    m_star = new QLabel(tr("*"), this);
    // The style sheet below finds the star by this object name, so the two must change together.
    m_star->setObjectName(QStringLiteral("label_star"));
    m_tip = new QLabel(tr("Call in App"), this);
    m_tip->setObjectName(QStringLiteral("label_tip"));
    m_tip->setTextFormat(Qt::PlainText);
    tipRow->addWidget(m_star);
    tipRow->addWidget(m_tip, 1);
    m_rightColumn->addLayout(tipRow);
    // The stretch at the foot of each column takes up the spare height, so columns with different
    // numbers of boxes both start at the top.
    m_leftColumn->addStretch(1);
    m_rightColumn->addStretch(1);
    columns->addLayout(m_leftColumn, 1);
    columns->addLayout(m_rightColumn, 1);
    for (QWidget *w : {static_cast<QWidget *>(m_emailBox), static_cast<QWidget *>(m_messageBox),
                       static_cast<QWidget *>(m_star), static_cast<QWidget *>(m_tip)})
        w->setAccessibleName(w->objectName());
    // These flags follow the user's clicks on the two designed boxes only. clicked is not emitted
    // by setChecked(), so checking a box from code leaves them as they were.
    connect(m_emailBox, &QCheckBox::clicked, this, [this](bool checked) { m_email = checked; });
    connect(m_messageBox, &QCheckBox::clicked, this, [this](bool checked) { m_message = checked; });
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
    layout->addSpacing(int(16 * r));
    layout->addLayout(columns);
    layout->addStretch(1);
    layout->addLayout(buttons);
    m_group = new QButtonGroup(this);
    // A button group is exclusive by default, which would let only one way be checked at a time.
    // The two designed boxes are not put in the group, so wayBoxes() and inviteType() come back
    // empty until a dictionary has supplied boxes.
    m_group->setExclusive(false);
    // The kit's box look: white with a hairline edge, an outlined and a
    // filled button, the tip in the quieter colour after a red star.
    setAttribute(Qt::WA_StyledBackground);
    RBoxLook::setRole(this, RBoxLook::Role::Box);
    RBoxLook::setRole(cancel, RBoxLook::Role::Outlined);
    RBoxLook::setRole(ok, RBoxLook::Role::Filled);
    RBoxLook::setRole(m_tip, RBoxLook::Role::Quiet);
    setStyleSheet(RBoxLook::styleSheet(r) +
                  scaledStyleSheet(QStringLiteral("QLabel#label_star { color: #F25B5B;"
                                                  " background: transparent; }"
                                                  "QCheckBox { font-size: 14px; color: #303133; }"),
                                   r));
    cancel->setAccessibleName(cancel->objectName());
    ok->setAccessibleName(ok->objectName());
    resize(int(396 * r), int(216 * r));
    // The cross and Cancel only close the panel and emit nothing, so a listener hears of Ok alone.
    connect(title, &RNomalTitleBar::signal_close, this, &QWidget::close);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The signal must go out before close(), because closeEvent() clears both flags. The
        // call-in argument is true whatever is checked.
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
    // Positions are relative to the panel, so the difference from the press point is the distance
    // still to move. Pressed at (30, 10) and now at (35, 12), the panel shifts by (5, 2), which
    // puts the pointer over (30, 10) again; m_pressPos therefore stays unchanged during the drag.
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

// Hides the tip line until a dictionary with a displayable entry of source type 0 shows it again.
// The rebuild itself never hides the line, so call this before setDictionaryInfo() when no such
// entry may come.
void rPanelAttendinvitewgt::hideTip()
{
    m_star->hide();
    m_tip->hide();
}

void rPanelAttendinvitewgt::setDictionaryInfo(slothjson::RDictionaryInfo_t dictionary)
{
    // The new dictionary replaces the old one whole, and the boxes are rebuilt from it, so earlier
    // check marks give way to the entries' defaults.
    m_dictionary = std::move(dictionary);
    updateInviteWays();
}

QList<QCheckBox *> rPanelAttendinvitewgt::wayBoxes() const
{
    QList<QCheckBox *> boxes;
    // The cast holds because updateInviteWays() is the only place that adds to the group, and it
    // adds only QCheckBox objects.
    for (QAbstractButton *b : m_group->buttons())
        boxes << static_cast<QCheckBox *>(b);
    return boxes;
}

void rPanelAttendinvitewgt::closeEvent(QCloseEvent *event)
{
    m_email = false;
    m_message = false;
    QWidget::closeEvent(event);
}

QString rPanelAttendinvitewgt::tipText() const
{
    return m_tip->text();
}

void rPanelAttendinvitewgt::updateInviteWays()
{
    // Every box goes, the two designed ones too: the dictionary names the
    // ways.
    for (QCheckBox *box : findChildren<QCheckBox *>()) {
        m_leftColumn->removeWidget(box);
        m_rightColumn->removeWidget(box);
        m_group->removeButton(box);
        // deleteLater() frees the box only once control is back in the event loop. Unparenting
        // takes it off the panel at once, so another rebuild before then does not find it again.
        box->setParent(nullptr);
        box->deleteLater();
    }
    // From here on emailBox() and messageBox() return null, so callers must check them once a
    // dictionary has been set.
    m_emailBox = nullptr;
    m_messageBox = nullptr;
    // From the last entry to the first, each box on top of its column: the
    // columns list the entries in the dictionary's order, the even
    // positions on the right (above the tip line), the odd ones on the left;
    // the group holds them from the last entry to the first. Of several tip
    // entries the first in the list is visited last, and its text stays.
    const auto &entries = m_dictionary.dictionaryinfo;
    // The column depends on the position in the full list, and skipped entries still count. If
    // entry 1 of four is not displayed, entries 0 and 2 go right and entry 3 goes left; nothing
    // moves up to fill the gap.
    for (int p = int(entries.size()) - 1; p >= 0; --p) {
        const auto &entry = entries[std::size_t(p)];
        if (entry.dataStatus != 1 || entry.isDisplay != 1 || entry.syncName.empty())
            continue;
        if (entry.sourceType == 0) {
            m_star->setText(tr("*"));
            m_tip->setText(QString::fromStdString(entry.syncName));
            m_star->show();
            m_tip->show();
            continue;
        }
        auto *box = new QCheckBox(QString::fromStdString(entry.syncName), this);
        // The object name carries the way's code: inviteType() reads it back, so it must stay the
        // plain number.
        box->setObjectName(QString::number(entry.sourceType));
        box->setAccessibleName(box->text());
        box->setChecked(entry.isDefault != 0);
        (p % 2 == 0 ? m_rightColumn : m_leftColumn)->insertWidget(0, box);
        m_group->addButton(box);
    }
    m_leftColumn->update();
    m_rightColumn->update();
}

// Joins the codes of the checked boxes, each with a comma before it, so the text starts with a
// comma, or is empty when nothing is checked. The group runs from the last entry to the first:
// with types 1, 2 and 3 listed in that order and 1 and 3 checked, the result is ",3,1".
std::string rPanelAttendinvitewgt::inviteType() const
{
    std::string text;
    for (QAbstractButton *b : m_group->buttons())
        if (b->isChecked())
            text += "," + b->objectName().toStdString();
    return text;
}
