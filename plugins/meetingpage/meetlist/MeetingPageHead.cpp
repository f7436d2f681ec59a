/*
 * Builds a bar with the window's title bar buttons and four page actions, each made of an icon
 * button and a text button. Both buttons of a pair lead to slot_pageButton with the same action
 * value, which goes out as one signal, so a receiver can't tell which half was clicked. Title bar
 * clicks are forwarded unchanged on a signal of their own. The bar acts on nothing itself: its
 * owner reacts to the signals and sets which buttons are enabled or visible.
 */
#include "plugins/meetingpage/meetlist/MeetingPageHead.h"

#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Pelmark {

MeetingPageHead::MeetingPageHead(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meetdetialHeadPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(735, 53);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    widget = new PelmarkTitleBarWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget, 0, Qt::AlignRight);
    widget->placeButtonsIn(this);

    // One name serves as object name, by which a style sheet can address the button, and as
    // accessible name. NoFocus leaves the keyboard focus where it was when a button is clicked.
    auto make = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    returnbuttonIcon = make("returnbuttonIcon");
    returnbutton = make("returnbutton");
    sharebuttonIcon = make("sharebuttonIcon");
    sharebutton = make("sharebutton");
    editbuttonIcon = make("editbuttonIcon");
    editbutton = make("editbutton");
    deletebuttonIcon = make("deletebuttonIcon");
    deletebutton = make("deletebutton");

    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(3);
    row->setContentsMargins(20, 0, 23, 0);
    auto *back = new QHBoxLayout;
    back->setSpacing(3);
    back->setContentsMargins(0, 0, 0, 15);
    back->addWidget(returnbuttonIcon);
    auto *backText = new QVBoxLayout;
    backText->addWidget(returnbutton);
    back->addLayout(backText);
    row->addLayout(back);
    // The expanding spacer takes the free width and so pushes the actions to the right end.
    row->addItem(new QSpacerItem(144, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *actions = new QHBoxLayout;
    actions->setSpacing(20);
    // One entry per action with the gap between its icon and its text, so a further pair needs
    // just a line here, besides its buttons and wiring.
    const struct
    {
        QPushButton *icon;
        QPushButton *text;
        int spacing;
    } pairs[] = {{sharebuttonIcon, sharebutton, 5},
                 {editbuttonIcon, editbutton, 4},
                 {deletebuttonIcon, deletebutton, 4}};
    for (const auto &p : pairs) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(p.spacing);
        pair->addWidget(p.icon);
        pair->addWidget(p.text);
        actions->addLayout(pair);
    }
    row->addLayout(actions);
    outer->addLayout(row);

    widget->setButtonCustomStyle(true);
    widget->setBtnControlPowerIsByParent(true);
    // Icon and text of an action must carry the same value here, or the two halves of a pair would
    // do different things.
    const struct
    {
        QPushButton *button;
        int action;
    } wiring[] = {{returnbuttonIcon, Return}, {returnbutton, Return}, {sharebuttonIcon, Share},
                  {sharebutton, Share},       {editbuttonIcon, Edit}, {editbutton, Edit},
                  {deletebuttonIcon, Delete}, {deletebutton, Delete}};
    for (const auto &w : wiring) {
        // The value is copied for the lambda because the table is a local that is gone once the
        // constructor returns.
        const int action = w.action;
        connect(w.button, &QPushButton::clicked, this, [this, action] { slot_pageButton(action); });
    }
    connect(widget, &PelmarkTitleBarWidget::signal_buttonClicked, this,
            &MeetingPageHead::signal_titleBarButtonClicked);
    // Comes after all buttons exist, since retranslate uses the text buttons without a null check.
    retranslate();
}

// Sets the texts of the text buttons from the current translation, so it can be called again after
// a language change.
void MeetingPageHead::retranslate()
{
    returnbutton->setText(tr("return"));
    sharebutton->setText(tr("share"));
    editbutton->setText(tr("edit"));
    deletebutton->setText(tr("delete"));
}

// Returns null for a value outside the enum, so a caller passing a computed action has to test the
// result. actionButton(Edit, true) gives editbuttonIcon.
QPushButton *MeetingPageHead::actionButton(int action, bool icon) const
{
    switch (action) {
    case Return:
        return icon ? returnbuttonIcon : returnbutton;
    case Share:
        return icon ? sharebuttonIcon : sharebutton;
    case Edit:
        return icon ? editbuttonIcon : editbutton;
    case Delete:
        return icon ? deletebuttonIcon : deletebutton;
    default:
        return nullptr;
    }
}

void MeetingPageHead::slot_pageButton(int bt)
{
    qDebug() << "MeetingPageHead::slot_pageButton button clicked";
    // The range test relies on Return being the lowest and Delete the highest enumerator; a new
    // action numbered 4 would be dropped here until the bound is moved.
    if (bt >= Return && bt <= Delete)
        Q_EMIT signal_pageButton(bt);
}

// Return is included, so while the buttons are disabled this bar offers no way back.
void MeetingPageHead::setButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {returnbuttonIcon, returnbutton, sharebuttonIcon, sharebutton,
                           editbuttonIcon, editbutton, deletebuttonIcon, deletebutton})
        b->setEnabled(enabled);
}

// The return pair is left out and stays available whatever `visible` is.
void MeetingPageHead::setActionButtonsVisible(bool visible)
{
    for (QPushButton *b :
         {sharebuttonIcon, sharebutton, editbuttonIcon, editbutton, deletebuttonIcon, deletebutton})
        b->setVisible(visible);
}

// Share is shown whatever `visible` is; the argument governs edit and delete. A call after
// setActionButtonsVisible(false) therefore brings share back, and the later of the two calls
// decides.
void MeetingPageHead::setOwnerButtonsVisible(bool visible)
{
    sharebutton->show();
    sharebuttonIcon->show();
    for (QPushButton *b : {deletebutton, deletebuttonIcon, editbutton, editbuttonIcon})
        b->setVisible(visible);
}

} // namespace Pelmark
