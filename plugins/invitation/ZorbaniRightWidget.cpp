#include "plugins/invitation/ZorbaniRightWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

clearClickedWgt::clearClickedWgt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("clearClickedWgt"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setAccessibleName(QStringLiteral("label_icon"));
    m_icon->setProperty("CurStyle", 0);
    m_icon->style()->unpolish(m_icon);
    m_icon->style()->polish(m_icon);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_text"));
    m_text->setAccessibleName(QStringLiteral("label_text"));
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_icon);
    layout->addWidget(m_text);
    setCursor(Qt::PointingHandCursor);
}

void clearClickedWgt::setText(const QString &text)
{
    m_text->setText(text);
}

QString clearClickedWgt::text() const
{
    return m_text->text();
}

void clearClickedWgt::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void clearClickedWgt::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    if (click)
        Q_EMIT signal_clicked();
    QWidget::mouseReleaseEvent(event);
}

ZorbaniRightWidget::ZorbaniRightWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZorbaniRightWidget"));
    auto *layout = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("labelTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_clear = new clearClickedWgt(this);
    m_clear->setText(tr("Clear"));
    head->addWidget(m_title, 1);
    head->addWidget(m_clear);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listSelected"));
    m_invite = new QPushButton(this);
    m_invite->setObjectName(QStringLiteral("btnInvite"));
    layout->addLayout(head);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_invite, 0, Qt::AlignRight);
    setTexts(tr("Participants have been Add"), tr("Invite"));
    connect(m_clear, &clearClickedWgt::signal_clicked, this, [this] {
        m_members.participants.clear();
        refresh();
        Q_EMIT signal_clear();
    });
    connect(m_invite, &QPushButton::clicked, this, [this] {
        m_selected = m_members;
        Q_EMIT signal_invite();
    });
}

ZorbaniRightWidget::~ZorbaniRightWidget() = default;

void ZorbaniRightWidget::setTexts(const QString &title, const QString &button)
{
    m_titleText = title;
    m_invite->setText(button);
    refresh();
}

QString ZorbaniRightWidget::titleText() const
{
    return m_title->text();
}

void ZorbaniRightWidget::setMembers(const slothjson::RParticipants_t &members)
{
    m_members = members;
    refresh();
}

void ZorbaniRightWidget::updateCheckedMembers(const slothjson::RMemberListNew_t &members,
                                              bool checked)
{
    if (!checked)
        return;
    for (const auto &member : members.member_list) {
        if (member.options.invisible != 0 || member.id <= 0)
            continue;
        const bool listed =
            std::any_of(m_members.participants.begin(), m_members.participants.end(),
                        [&](const auto &p) { return p.id == member.id; });
        if (listed)
            continue;
        slothjson::RParticipant_t p;
        p.id = member.id;
        p.nickName = member.options.name;
        m_members.participants.push_back(p);
    }
    refresh();
}

void ZorbaniRightWidget::clearAll()
{
    m_members.participants.clear();
    m_selected.participants.clear();
    refresh();
}

void ZorbaniRightWidget::setAutoVisible(bool compact)
{
    m_list->setVisible(!compact);
    m_title->setVisible(!compact);
}

void ZorbaniRightWidget::slot_selectItem(const std::string &data)
{
    slothjson::RParticipants_t members;
    if (!slothjson::load_from_string(data, members))
        return;
    m_members = members;
    refresh();
}

void ZorbaniRightWidget::refresh()
{
    m_title->setText(
        QStringLiteral("%1 (%2)").arg(m_titleText).arg(int(m_members.participants.size())));
    m_list->clear();
    for (const auto &p : m_members.participants) {
        auto *item = new QListWidgetItem(m_list);
        auto *row = new QWidget(m_list);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 2, 8, 2);
        auto *name = new QLabel(QString::fromStdString(p.nickName), row);
        name->setTextFormat(Qt::PlainText);
        auto *remove = new QPushButton(QStringLiteral("\u2715"), row);
        remove->setObjectName(QStringLiteral("btnRemove"));
        remove->setFlat(true);
        remove->setFixedSize(20, 20);
        layout->addWidget(name, 1);
        layout->addWidget(remove);
        item->setData(Qt::UserRole, p.id);
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
        const int id = p.id;
        // Queued: the rows (this button among them) are rebuilt afterwards.
        connect(remove, &QPushButton::clicked, this, [this, id] {
            QMetaObject::invokeMethod(
                this, [this, id] { removeMember(id); }, Qt::QueuedConnection);
        });
    }
}

void ZorbaniRightWidget::removeMember(int id)
{
    auto &list = m_members.participants;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto &e) { return e.id == id; }),
               list.end());
    // The tree unticks it and reports the reduced set back here.
    Q_EMIT signal_deleUpdateItemCheckState(id);
    refresh();
}
