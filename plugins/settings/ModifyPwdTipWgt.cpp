/*
 * Builds and runs the window that lists the password rules. The constructor loads the translation
 * catalogue, lays out a title bar, heading, list and OK button, then applies the style sheet and
 * window flags. A caller fills the list with addRuleItems() and then shows the window. OK empties
 * the list and closes the window, and the same object can be filled again. The destructor takes
 * back the translator that the constructor installed.
 */
#include "plugins/settings/ModifyPwdTipWgt.h"

#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RPublicTitleBarWidget.h"
#include "platform/guikit/RWindow.h"
#include "platform/plugincore/RAppCustomConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>
#include <QVBoxLayout>

// The library's resources, also when it is linked statically.
static void registerSettingsResources()
{
    // Q_INIT_RESOURCE declares a function of its own, so it has to be expanded outside any
    // namespace. Moved into Acquen, it would look for a namespaced symbol and fail to link.
    Q_INIT_RESOURCE(settings);
}

namespace Acquen {

ModifyPwdTipWgt::ModifyPwdTipWgt(QWidget *parent)
    : QWidget(parent)
{
    // Comes before the ":/qss/..." file is opened below, since a resource that is not registered
    // cannot be found.
    registerSettingsResources();
    m_isChinese = Lomadex::getAppLanguageIsChinese(QStringLiteral("davevo.ini"));
    // Created without a parent, so the destructor deletes it.
    m_translator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_isChinese ? QStringLiteral("/translations/settingmodule.zh_CN.qm")
                                      : QStringLiteral("/translations/settingmodule.en_CN.qm"));
    if (m_translator->load(file)) {
        // Set only after a successful load. A non-empty path therefore doubles as the mark that
        // the translator is installed, which the destructor reads.
        m_translationFile = file;
        // Must happen before the tr() calls further down: they look a text up once, and nothing
        // here fetches it again later.
        QCoreApplication::installTranslator(m_translator);
    }

    setObjectName(QStringLiteral("ModifyPwdTipWgt"));
    resize(363, 320);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *back = new QWidget(this);
    back->setObjectName(QStringLiteral("pwdtip_bottomback"));
    outer->addWidget(back);
    auto *column = new QVBoxLayout(back);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_titleBar = new RPublicTitleBarWidget(back);
    m_titleBar->setObjectName(QStringLiteral("pwdTip_titleBar"));
    column->addWidget(m_titleBar);
    auto *body = new QWidget(back);
    body->setObjectName(QStringLiteral("widget_3"));
    column->addWidget(body);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    bodyColumn->setSpacing(6);
    bodyColumn->setContentsMargins(11, 11, 11, 11);
    auto *content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("verticalLayout_3"));
    content->setSpacing(0);
    // setContentsMargins() wants all four sides, so the right and bottom values are read back and
    // passed on unchanged while left and top get fixed ones.
    const QMargins styled = content->contentsMargins();
    content->setContentsMargins(24, 20, styled.right(), styled.bottom());
    bodyColumn->addLayout(content);
    auto *headingRow = new QHBoxLayout;
    headingRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    headingRow->setSpacing(0);
    const QMargins h = headingRow->contentsMargins();
    headingRow->setContentsMargins(h.left(), h.top(), h.right(), 10);
    m_heading = new QLabel(body);
    m_heading->setObjectName(QStringLiteral("LbTipTitle"));
    headingRow->addWidget(m_heading);
    content->addLayout(headingRow);
    m_list = new QListWidget(body);
    m_list->setObjectName(QStringLiteral("Listwidget_Content"));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWordWrap(true);
    content->addWidget(m_list);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(6);
    const QMargins b = buttonRow->contentsMargins();
    buttonRow->setContentsMargins(b.left(), 24, b.right(), 24);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QPushButton(body);
    m_ok->setObjectName(QStringLiteral("Btn_Ok"));
    buttonRow->addWidget(m_ok);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bodyColumn->addLayout(buttonRow);

    // 1.5 has an exact binary form, so comparing the float with == is reliable here. Any other
    // ratio takes the normal sheet.
    m_displayRatio = Lomadex::displayRadio();
    const QString skin = Lomadex::getAppUiStyleQss();
    QFile sheet(m_displayRatio == 1.5f ? QStringLiteral(":/qss/%1/systemsettingHD.qss").arg(skin)
                                       : QStringLiteral(":/qss/%1/systemsetting.qss").arg(skin));
    QString style;
    // If the sheet cannot be opened, style stays empty and the title icon rule below is still
    // applied on its own.
    if (sheet.open(QIODevice::ReadOnly))
        style = QString::fromUtf8(sheet.readAll());
    const RAppCustomConfig *custom = RAppCustomConfig::getInstance();
    const QString appFolder = QString::fromStdString(Zq::RApp::appDir());
    style +=
        QStringLiteral("\nQWidget#ModifyPwdTipWgt QWidget#pwdTip_titleBar QLabel#icoLabel{ "
                       "border-image: url(%1/%2); }")
            .arg(appFolder, custom ? QString::fromStdString(custom->getTitleIcon()) : QString());
    setStyleSheet(style);

    setWindowTitle(tr("Modify_Tip"));
    RWindow::setFramelessWindowHint(this);
    // The existing flags are combined with Qt::Tool, so that the hint set one line earlier is not
    // lost. setWindowFlags() also hides a visible widget, so this belongs before the first show.
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QIcon(appFolder + QDir::separator() +
                        (custom ? QString::fromStdString(custom->getWindowIcon()) : QString())));
    RWindow::setTranslucentWhenComposited(this);
    m_list->setAccessibleName(QStringLiteral("Listwidget_Content"));
    m_ok->setAccessibleName(QStringLiteral("Btn_Ok"));
    m_titleBar->setMinVisible(false);
    m_titleBar->setCloseVisible(false);
    m_titleBar->setRatioMargins(m_displayRatio, 10, 12, 0, 0);
    m_titleBar->setTitle(tr("Modify_Tip"));
    m_ok->setText(tr("Btn_Ok"));
    connect(m_ok, &QPushButton::clicked, this, &ModifyPwdTipWgt::slot_BtnOkClicked);
    m_heading->setWordWrap(true);
    m_heading->adjustSize();
    m_heading->setText(
        tr("To ensure the security of your account, please follow the following password rules:"));
}

ModifyPwdTipWgt::~ModifyPwdTipWgt()
{
    if (!m_translationFile.isEmpty())
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

void ModifyPwdTipWgt::addRuleItems(const QStringList &lines)
{
    // Each showing lists the rules once, however often it is asked for.
    m_list->clear();
    // One row per string. The strings arrive already wrapped, so a long rule takes several rows.
    m_list->addItems(lines);
}

// Reads the rows back in display order. It returns wrapped lines, not whole rules, and an empty
// list after OK.
QStringList ModifyPwdTipWgt::ruleItems() const
{
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i)
        lines << m_list->item(i)->text();
    return lines;
}

void ModifyPwdTipWgt::slot_BtnOkClicked(bool)
{
    m_list->clear();
    close();
}

} // namespace Acquen
