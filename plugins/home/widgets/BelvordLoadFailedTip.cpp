#include "plugins/home/widgets/BelvordLoadFailedTip.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"
#include "plugins/home/HomeStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

BelvordLoadFailedTip::BelvordLoadFailedTip(QWidget *parent)
    : QDialog(parent)
    , m_ratio(Lomadex::displayRadio())
{
    // Lengths are written for ratio 1.0 and grown by the screen's ratio.
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BelvordLoadFailedTip"));
    resize(400, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("backgroundwgt"));
    RBoxLook::setRole(background, RBoxLook::Role::Box);
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(s(18));
    // The caption row reaches to the close cross in the corner, as in the
    // kit's other boxes; the rows below keep the box's inner margins.
    column->setContentsMargins(1, 1, 1, s(23));
    auto *row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout"));
    row1->setContentsMargins(s(20), s(6), s(6), 0);
    m_title = new QLabel(background);
    m_title->setObjectName(QStringLiteral("title_label"));
    m_title->setTextFormat(Qt::PlainText);
    RBoxLook::setRole(m_title, RBoxLook::Role::Caption);
    row1->addWidget(m_title, 0, Qt::AlignBottom);
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = RBoxLook::makeCross(background, QStringLiteral("btn_close"), m_ratio);
    row1->addWidget(m_close, 0, Qt::AlignTop);
    column->addLayout(row1);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(background, {m_close}, m_ratio);
    auto *row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("horizontalLayout_2"));
    row2->setSpacing(s(8));
    row2->setContentsMargins(s(20), 0, s(20), 0);
    m_icon = new QLabel(background);
    m_icon->setObjectName(QStringLiteral("icon_label"));
    m_icon->setPixmap(HomeStyle::warningMark(s(16)));
    row2->addWidget(m_icon, 0, Qt::AlignTop);
    m_tip = new QLabel(background);
    m_tip->setObjectName(QStringLiteral("tip_label"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setWordWrap(true);
    RBoxLook::setRole(m_tip, RBoxLook::Role::Text);
    row2->addWidget(m_tip, 1);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row2);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row3 = new QHBoxLayout;
    row3->setObjectName(QStringLiteral("horizontalLayout_3"));
    row3->setSpacing(s(14));
    row3->setContentsMargins(s(20), 0, s(20), 0);
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_next = new QPushButton(background);
    m_next->setObjectName(QStringLiteral("btn_next"));
    RBoxLook::setRole(m_next, RBoxLook::Role::Outlined);
    row3->addWidget(m_next);
    m_reload = new QPushButton(background);
    m_reload->setObjectName(QStringLiteral("btn_reload"));
    RBoxLook::setRole(m_reload, RBoxLook::Role::Filled);
    row3->addWidget(m_reload);
    column->addLayout(row3);
    setWindowTitle(tr("Form"));

    // The kit's box look first; the skin's sheet after it fixes the size and
    // may recolour the acting button.
    const QString file =
        HomeStyle::styleFileForRatio(QStringLiteral(":/belvordtips/qss/%1/BelvordLoadFailedTip")
                                         .arg(Lomadex::getAppUiStyleQss()),
                                     m_ratio);
    setStyleSheet(RBoxLook::styleSheet(m_ratio) +
                  (file.isEmpty() ? QString() : HomeStyle::readStyleSheet(file)));
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    RWindow::setTranslucentWhenComposited(this);
    connect(m_next, &QPushButton::clicked, this, &QDialog::close);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_reload, &QPushButton::clicked, this,
            &BelvordLoadFailedTip::signals_addressbook_reLoad);
}

BelvordLoadFailedTip::~BelvordLoadFailedTip() = default;

void BelvordLoadFailedTip::setTitle(QString text)
{
    m_title->setText(text);
}

void BelvordLoadFailedTip::setTip(QString text)
{
    m_tip->setText(text);
}

void BelvordLoadFailedTip::setNextText(QString text)
{
    m_next->setText(text);
}

void BelvordLoadFailedTip::setReloadText(QString text)
{
    m_reload->setText(text);
}

QLabel *BelvordLoadFailedTip::tipLabel() const
{
    return m_tip;
}

QPushButton *BelvordLoadFailedTip::nextButton() const
{
    return m_next;
}

QPushButton *BelvordLoadFailedTip::reloadButton() const
{
    return m_reload;
}

QPushButton *BelvordLoadFailedTip::closeButton() const
{
    return m_close;
}
