#include "plugins/addressbook/BelvordPages.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RNomalTitleBar.h"
#include "platform/guikit/RTitleButtons.h"
#include "platform/plugincore/RAppCustomConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

using Lomadex::displayRadio;
using Lomadex::getAppUiStyleQss;

RNomalTitleBar *makeBelvordTitleBar(QWidget *page)
{
    auto *bar = new RNomalTitleBar(page);
    bar->setObjectName(QStringLiteral("titlebar"));
    bar->setWindowIconVisible(false);
    bar->setBtnControlPowerIsByParent(true);
    // At the place every window of the program keeps its title buttons.
    placeTitleButtons(bar, {bar->minButton(), bar->closeButton()}, displayRadio());
    return bar;
}

BelvordBackGround::BelvordBackGround(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BelvordBackGround"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("wgtTitle"));
    auto *titleLayout = new QVBoxLayout(m_title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = makeBelvordTitleBar(m_title);
    titleLayout->addWidget(m_titleBar);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("lbbackground"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_tips = new QLabel(this);
    m_tips->setObjectName(QStringLiteral("lbtips"));
    m_tips->setTextFormat(Qt::PlainText);
    m_tips->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_tips->hide();
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_picture);
    layout->addWidget(m_tips);
    layout->addStretch(1);
}

BelvordBackGround::~BelvordBackGround() = default;

void BelvordBackGround::setTips(bool show, const QString &text)
{
    m_tips->setText(text);
    m_tips->setVisible(show);
}

void BelvordBackGround::hideTitleWidget()
{
    m_title->hide();
}

QString BelvordBackGround::tipText() const
{
    return m_tips->isVisibleTo(const_cast<BelvordBackGround *>(this)) ? m_tips->text() : QString();
}

BelvordLoadPercentTip::BelvordLoadPercentTip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BelvordLoadPercentTip"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lbpercent"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_reload = new QPushButton(tr("Reload"), this);
    m_reload->setObjectName(QStringLiteral("btnReload"));
    m_reload->hide();
    layout->addStretch(1);
    layout->addWidget(m_text);
    layout->addWidget(m_reload, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    connect(m_reload, &QPushButton::clicked, this, &BelvordLoadPercentTip::signal_reLoad);
    setPercent(0);
}

BelvordLoadPercentTip::~BelvordLoadPercentTip() = default;

void BelvordLoadPercentTip::setPercent(int percent)
{
    m_percent = qBound(0, percent, 100);
    if (!m_failed)
        m_text->setText(tr("Loading address book %1%").arg(m_percent));
}

void BelvordLoadPercentTip::setLoadFailed(bool failed)
{
    m_failed = failed;
    m_reload->setVisible(failed);
    if (failed)
        m_text->setText(tr("Failed to load the address book"));
    else
        setPercent(m_percent);
}

BelvordLoading::BelvordLoading(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BelvordLoading"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleBar = makeBelvordTitleBar(this);
    layout->addWidget(m_titleBar);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lbloading"));
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label, 1);
    m_path = animationPath(
        QString::fromStdString(Zq::RApp::appDir()),
        QString::fromStdString(RAppCustomConfig::getInstance()->getLoadingAnimation()),
        getAppUiStyleQss());
    if (!m_path.isEmpty()) {
        m_movie = new QMovie(m_path, QByteArray(), this);
        m_label->setMovie(m_movie);
        m_movie->start();
    } else {
        m_label->setText(tr("Loading..."));
    }
}

BelvordLoading::~BelvordLoading() = default;

QString BelvordLoading::animationPath(const QString &programDir, const QString &customPath,
                                      const QString &skin)
{
    if (!customPath.isEmpty() && !programDir.isEmpty()) {
        // Only a file inside the program folder: the configured text is not
        // allowed to reach elsewhere ("../", an absolute path, a folder).
        const QString root = QDir(programDir).canonicalPath();
        const QFileInfo info(QDir(programDir).filePath(customPath));
        const QString canonical = info.canonicalFilePath();
        if (info.isFile() && !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/')))
            return canonical;
    }
    const QString skinGif = QStringLiteral(":/images/%1/loading.gif").arg(skin);
    if (QFileInfo(skinGif).isFile())
        return skinGif;
    return QString();
}
