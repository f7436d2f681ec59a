/*
 * Shows one contact's card and decides, per value, whether the label carries the text or a "Click
 * to view" placeholder. The constructor reads the local hide switches once; setContactsSettings
 * and setLoginAccount supply the other two inputs, and setContactDetailInfo combines all three
 * when an answer arrives. Each displayed value is also kept as a string in the widget, so
 * eventFilter can put it back on a press without another request. The two setters only store their
 * input, so they must run before setContactDetailInfo to affect the card it fills.
 */
#include "plugins/addressbook/RContactDetailWidget.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RSkinIcon.h"
#include "plugins/addressbook/BelvordPages.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

using Lomadex::displayRadio;
using Lomadex::getAppUiStyleQss;

RContactDetailWidget::RContactDetailWidget(const QString &iniPath, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RContactDetailWidget"));
    m_ratio = displayRadio();
    // With an empty path the four flags keep their default of false, so nothing is masked whatever
    // the company settings say. The "contactdetial" spelling is part of the key and must match the
    // settings file.
    if (!iniPath.isEmpty()) {
        Wendrill::RIniSettings ini(iniPath);
        m_hideName = ini.value(QStringLiteral("contactdetial/HideName"), false).toBool();
        m_hideEmail = ini.value(QStringLiteral("contactdetial/HideEmail"), false).toBool();
        m_hideJob = ini.value(QStringLiteral("contactdetial/HideJob"), false).toBool();
        m_hidePhoneNum = ini.value(QStringLiteral("contactdetial/HidePhoneNum"), false).toBool();
    }
    // The title strip spans the page; the details keep off its edges.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_titleBar = makeBelvordTitleBar(this);
    outer->addWidget(m_titleBar);
    auto *layout = new QVBoxLayout;
    outer->addLayout(layout, 1);
    layout->setContentsMargins(int(24 * m_ratio), int(14 * m_ratio), int(24 * m_ratio),
                               int(14 * m_ratio));
    layout->setSpacing(int(10 * m_ratio));
    m_back = new QPushButton(tr("Back"), this);
    m_back->setObjectName(QStringLiteral("lbback"));
    m_back->setFlat(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setIcon(RSkinIcon::icon(QStringLiteral("addressbook-back"), QSize(16, 16) * m_ratio,
                                    {QColor(0x25, 0x76, 0xFF), {}, {}, {}}));
    m_back->setIconSize(QSize(16, 16) * m_ratio);
    m_lbName = new QLabel(this);
    m_lbName->setObjectName(QStringLiteral("lbname"));
    m_lbID = new QLabel(this);
    m_lbID->setObjectName(QStringLiteral("lbID"));
    m_mail = new QLabel(this);
    m_mail->setObjectName(QStringLiteral("lbmail_value"));
    m_phoneLabel = new QLabel(this);
    m_phoneLabel->setObjectName(QStringLiteral("lbphone_value"));
    m_station = new QLabel(this);
    m_station->setObjectName(QStringLiteral("lbstation_value"));
    m_departmentLabel = new QLabel(this);
    m_departmentLabel->setObjectName(QStringLiteral("lbdepartment_value"));
    // Contact values come from a message, so they are shown literally: a name such as "<b>Ann</b>"
    // appears with its tags instead of being rendered as rich text.
    for (QLabel *l : {m_lbName, m_lbID, m_mail, m_phoneLabel, m_station, m_departmentLabel})
        l->setTextFormat(Qt::PlainText);
    // These labels report their mouse presses to eventFilter, which tells them apart by pointer.
    // The name label is left out because it is never masked.
    for (QLabel *l : {m_lbID, m_mail, m_phoneLabel, m_station, m_departmentLabel})
        l->installEventFilter(this);
    auto *form = new QFormLayout;
    form->setHorizontalSpacing(int(16 * m_ratio));
    form->setVerticalSpacing(int(10 * m_ratio));
    form->addRow(tr("Email"), m_mail);
    form->addRow(tr("Phone"), m_phoneLabel);
    form->addRow(tr("Position"), m_station);
    form->addRow(tr("Department"), m_departmentLabel);
    m_schedule = new QPushButton(tr("Schedule meeting"), this);
    m_schedule->setObjectName(QStringLiteral("btnSchedule"));
    layout->addWidget(m_back, 0, Qt::AlignLeft);
    layout->addWidget(m_lbName);
    layout->addWidget(m_lbID);
    layout->addLayout(form);
    layout->addWidget(m_schedule, 0, Qt::AlignLeft);
    layout->addStretch(1);
    // The lambda reads the id and name at click time, so one connection made here serves every
    // contact shown later.
    connect(m_schedule, &QPushButton::clicked, this,
            [this] { Q_EMIT signal_participateinvite(m_mermberid, m_name); });
    connect(m_back, &QPushButton::clicked, this, &RContactDetailWidget::signal_back);
}

RContactDetailWidget::~RContactDetailWidget() = default;

void RContactDetailWidget::setContactsSettings(const ContactsDisplaySettings &settings)
{
    m_displaySettings = settings;
}

void RContactDetailWidget::setLoginAccount(const QString &account)
{
    m_loginAccount = account;
}

// Measures with the label's own font, so the font must be set before the text is cut. With a width
// of 255, a text 200 pixels wide comes back unchanged, while one of 300 loses its end to an
// ellipsis.
QString RContactDetailWidget::elide(QLabel *label, const QString &text, int width) const
{
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(text) < width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// Single point through which maskable labels are written, so text and "CurStyle" (1 masked, 0
// plain) change together. Within this class the name hides QWidget::show().
void RContactDetailWidget::show(QLabel *label, const QString &text, bool masked)
{
    label->setText(masked ? tr("Click to view") : text);
    label->setProperty("CurStyle", masked ? 1 : 0);
    // Style sheet rules that select on a property are not matched again when the property changes;
    // dropping and reapplying the style forces it.
    label->style()->unpolish(label);
    label->style()->polish(label);
}

// Fills the card in two passes: first every value is kept and shown under the masking rules, then
// the user's own card is shown again in full. Calling it for another contact also masks again
// whatever a press had revealed.
void RContactDetailWidget::setContactDetailInfo(
    const slothjson::RRosterGroupMember_Response_t &answer)
{
    const auto &options = answer.member.options;
    m_mermberid = QString::fromStdString(answer.member.member_id);
    m_name = QString::fromStdString(options.name);
    // Cut to the width the panel gives the name; the schedule button still
    // hands on the whole name (m_name).
    m_lbName->setText(elide(m_lbName, m_name, int(440 * m_ratio)));

    // The ID line does not go through the helper below: it has a fixed prefix and is masked by the
    // account setting together with the local HideName flag.
    m_idText = QStringLiteral("ID : ") + QString::fromStdString(options.account);
    show(m_lbID, m_idText, m_displaySettings.accountDisplay == 1 && m_hideName);

    // Stores the text in the kept member before showing it, since that member is what a press
    // reveals later. An elide width of 0 means the text is not cut.
    const auto value = [this](QLabel *label, QString &kept, const std::string &text, int display,
                              bool hide, int elideWidth) {
        // A missing value becomes "--" and is shown plainly even if masking is on, as there is
        // nothing to reveal.
        if (text.empty()) {
            kept = QStringLiteral("--");
            show(label, kept, false);
            return;
        }
        kept = QString::fromStdString(text);
        if (elideWidth > 0)
            kept = elide(label, kept, elideWidth);
        // Both sides must agree: display 1 with hide true masks, while display 1 with hide false,
        // or display 0 with hide true, shows the value.
        show(label, kept, display == 1 && hide);
    };
    value(m_mail, m_email, options.email, m_displaySettings.emailDisplay, m_hideEmail,
          int(170 * m_ratio));
    value(m_phoneLabel, m_phone, options.phone, m_displaySettings.phoneDisplay, m_hidePhoneNum, 0);
    value(m_station, m_duty, options.duty, m_displaySettings.dutyDisplay, m_hideJob, 0);
    // Only the first group is shown for a member of several, and the department is not subject to
    // masking.
    m_department = answer.member.groups.empty()
                       ? QStringLiteral("--")
                       : QString::fromStdString(answer.member.groups.front().name);
    show(m_departmentLabel, m_department, false);

    // Users always see their own values. An unknown login account (not yet
    // read, or logged out) matches nobody, not every card without one.
    if (!m_loginAccount.isEmpty() && QString::fromStdString(options.account) == m_loginAccount) {
        // Runs after the masking above and overrides it, using the strings just kept, so this
        // block has to stay last.
        show(m_mail, m_email, false);
        show(m_phoneLabel, m_phone, false);
        show(m_station, m_duty, false);
        show(m_departmentLabel, m_department, false);
        show(m_lbID, m_idText, false);
    }
}

bool RContactDetailWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A reveal changes only the pressed label and lasts until the card is filled again. The press
    // is not consumed: the base class result is returned, so the label still handles the event.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_mail)
            show(m_mail, m_email, false);
        else if (watched == m_phoneLabel)
            show(m_phoneLabel, m_phone, false);
        else if (watched == m_station)
            show(m_station, m_duty, false);
        else if (watched == m_departmentLabel)
            show(m_departmentLabel, m_department, false);
        else if (watched == m_lbID)
            show(m_lbID, m_idText, false);
    }
    return QWidget::eventFilter(watched, event);
}
