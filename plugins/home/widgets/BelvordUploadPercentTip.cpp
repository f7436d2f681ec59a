#include "plugins/home/widgets/BelvordUploadPercentTip.h"
#include "platform/corelib/RApp.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/guikit/RBoxLook.h"
#include "platform/guikit/RScaledLength.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/home/HomeStyle.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

BelvordUploadPercentTip::BelvordUploadPercentTip(QWidget *parent)
    : QDialog(parent)
    , m_ratio(Lomadex::displayRadio())
{
    // Lengths are written for ratio 1.0 and grown by the screen's ratio.
    const auto s = [this](int pixels) { return scaledLength(pixels, m_ratio); };
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BelvordUploadPercentTip"));
    resize(400, 174);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_5"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("backgroundwgt"));
    RBoxLook::setRole(background, RBoxLook::Role::Box);
    outer->addWidget(background);
    auto *column = new QVBoxLayout(background);
    column->setObjectName(QStringLiteral("verticalLayout"));
    // Tighter than the form's 15 and without its two spacers, so that the
    // English text, which wraps onto two lines, fits the fixed 174 pixels.
    // The caption row reaches to the close cross in the corner, as in the
    // kit's other boxes; the rows below keep the box's inner margins.
    column->setSpacing(s(10));
    column->setContentsMargins(1, 1, 1, s(20));

    auto *row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout"));
    row1->setSpacing(0);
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
    row2->setSpacing(0);
    row2->setContentsMargins(s(20), 0, s(20), 0);
    m_tip = new QLabel(background);
    m_tip->setObjectName(QStringLiteral("tip_label"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setWordWrap(true);
    RBoxLook::setRole(m_tip, RBoxLook::Role::Text);
    row2->addWidget(m_tip, 1);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row2);
    auto *row3 = new QHBoxLayout;
    row3->setObjectName(QStringLiteral("horizontalLayout_3"));
    row3->setContentsMargins(s(20), 0, s(20), 0);
    m_bar = new QProgressBar(background);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    row3->addWidget(m_bar);
    m_percent = new QLabel(background);
    m_percent->setObjectName(QStringLiteral("percent_label"));
    RBoxLook::setRole(m_percent, RBoxLook::Role::Text);
    row3->addWidget(m_percent);
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row3);
    auto *row4 = new QHBoxLayout;
    row4->setObjectName(QStringLiteral("horizontalLayout_4"));
    row4->setSpacing(0);
    row4->setContentsMargins(s(20), 0, s(20), 0);
    row4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_hide = new QPushButton(background);
    m_hide->setObjectName(QStringLiteral("btn_Hide"));
    RBoxLook::setRole(m_hide, RBoxLook::Role::Filled);
    row4->addWidget(m_hide);
    column->addLayout(row4);
    setWindowTitle(tr("Form"));

    // The kit's box look first; the skin's sheet after it fixes the size,
    // draws the bar and may recolour the button.
    const QString file =
        HomeStyle::styleFileForRatio(QStringLiteral(":/belvordtips/qss/%1/belvorduploadpercenttip")
                                         .arg(Lomadex::getAppUiStyleQss()),
                                     m_ratio);
    setStyleSheet(RBoxLook::styleSheet(m_ratio) +
                  (file.isEmpty() ? QString() : HomeStyle::readStyleSheet(file)));
    RWindow::setFramelessWindowHint(this);
    RWindow::setWindowStaysOnTopHint(this);
    RWindow::setTranslucentWhenComposited(this);

    if (RAppCustomConfig *custom = RAppCustomConfig::getInstance()) {
        const QString icon = QString::fromStdString(custom->getWindowIcon());
        if (!icon.isEmpty())
            setWindowIcon(
                QIcon(QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() + icon));
    }
    setPercent(0);
    // The cross only hides the tip, as its button does: the download goes on.
    connect(m_hide, &QPushButton::clicked, this, &BelvordUploadPercentTip::slot_onClose);
    connect(m_close, &QPushButton::clicked, this, &BelvordUploadPercentTip::slot_onClose);
}

BelvordUploadPercentTip::~BelvordUploadPercentTip() = default;

void BelvordUploadPercentTip::setTitle(QString text)
{
    m_title->setText(text);
}

void BelvordUploadPercentTip::setTip(QString text)
{
    m_tip->setText(text);
}

void BelvordUploadPercentTip::setHideText(QString text)
{
    m_hide->setText(text);
}

void BelvordUploadPercentTip::setPercent(const int &percent)
{
    m_bar->setValue(qBound(0, percent, 100));
    m_percent->setText(QString::number(percent) + QLatin1Char('%'));
}

QLabel *BelvordUploadPercentTip::titleLabel() const
{
    return m_title;
}

QLabel *BelvordUploadPercentTip::percentLabel() const
{
    return m_percent;
}

QProgressBar *BelvordUploadPercentTip::progressBar() const
{
    return m_bar;
}

QPushButton *BelvordUploadPercentTip::hideButton() const
{
    return m_hide;
}

QPushButton *BelvordUploadPercentTip::closeButton() const
{
    return m_close;
}

void BelvordUploadPercentTip::slot_onClose()
{
    close();
}
