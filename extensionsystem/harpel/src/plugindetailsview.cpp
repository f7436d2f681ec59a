/*
 * Shows the attributes of one plug-in in a two-column form, captions on the left and values on the
 * right. The form class in Internal builds the widgets and captions once, when the outer widget of
 * the same name is constructed; update() then fills in the values from a plug-in description. The
 * two meet in m_ui, a plain set of pointers, while Qt's parent links own the widgets. An update
 * does not keep the description, so a later change shows after the next update().
 */
#include "extensionsystem/harpel/src/plugindetailsview.h"

#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginspec.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ZqBase {
namespace ExtensionSystem {
namespace Internal {

// The details form: its widgets, their places and texts.
class PluginDetailsView
{
public:
    // These fields hold nothing until setupUi() has run; the widgets belong to the view that is
    // passed to it, not to this object.
    QGridLayout *gridLayout;
    QLabel *platforms;
    QVBoxLayout *vboxLayout;
    QLabel *label_8;
    QLabel *version;
    QLabel *label;
    QLabel *label_3;
    QTextEdit *license;
    QVBoxLayout *vboxLayout1;
    QLabel *label_10;
    QLabel *name;
    QLabel *label_2;
    QLabel *label_4;
    QListWidget *dependencies;
    QLabel *label_7;
    QLabel *location;
    QLabel *platformsDescriptionLabel;
    QLabel *label_6;
    QLabel *url;
    QLabel *vendor;
    QLabel *label_11;
    QLabel *compatVersion;
    QTextEdit *description;
    QLabel *label_5;
    QLabel *copyright;
    QVBoxLayout *vboxLayout2;
    QLabel *label_9;
    QLabel *component;

    // Grid rows run from 0 to 11, with the caption in column 0 and its value in column 1. The
    // calls below don't follow row order, so a new row needs a number that is free in both
    // columns.
    void setupUi(QWidget *view)
    {
        if (view->objectName().isEmpty())
            view->setObjectName(
                QString::fromUtf8("ZqBase__ExtensionSystem__Internal__PluginDetailsView"));
        view->resize(674, 505);
        const Qt::Alignment captionAlignment =
            Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;
        const Qt::TextInteractionFlags selectable =
            Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
        auto caption = [&](QLabel *l) {
            l->setAlignment(captionAlignment);
            l->setTextInteractionFlags(selectable);
        };
        // The parent given here makes the view delete the label; addWidget() only sets its place.
        auto make = [view](const char *objectName) {
            auto *l = new QLabel(view);
            l->setObjectName(QString::fromUtf8(objectName));
            return l;
        };
        gridLayout = new QGridLayout(view);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        gridLayout->setContentsMargins(2, 2, 2, 2);
        platforms = make("platforms");
        gridLayout->addWidget(platforms, 7, 1, 1, 1);
        vboxLayout = new QVBoxLayout();
        vboxLayout->setObjectName(QString::fromUtf8("vboxLayout"));
        label_8 = make("label_8");
        caption(label_8);
        vboxLayout->addWidget(label_8);
        // The stretch takes the spare height below the caption, so the caption stays level with
        // the top of the tall box beside it; the license and dependencies rows do the same.
        vboxLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        gridLayout->addLayout(vboxLayout, 8, 0, 1, 1);
        version = make("version");
        version->setTextInteractionFlags(selectable);
        gridLayout->addWidget(version, 1, 1, 1, 1);
        label = make("label");
        caption(label);
        gridLayout->addWidget(label, 0, 0, 1, 1);
        label_3 = make("label_3");
        caption(label_3);
        gridLayout->addWidget(label_3, 2, 0, 1, 1);
        license = new QTextEdit(view);
        license->setObjectName(QString::fromUtf8("license"));
        // Tab moves on to the next widget, since a read-only box has no use for the character.
        license->setTabChangesFocus(true);
        license->setReadOnly(true);
        gridLayout->addWidget(license, 10, 1, 1, 1);
        vboxLayout1 = new QVBoxLayout();
        vboxLayout1->setObjectName(QString::fromUtf8("vboxLayout1"));
        label_10 = make("label_10");
        caption(label_10);
        vboxLayout1->addWidget(label_10);
        vboxLayout1->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        gridLayout->addLayout(vboxLayout1, 11, 0, 1, 1);
        name = make("name");
        name->setTextInteractionFlags(selectable);
        gridLayout->addWidget(name, 0, 1, 1, 1);
        label_2 = make("label_2");
        caption(label_2);
        gridLayout->addWidget(label_2, 1, 0, 1, 1);
        label_4 = make("label_4");
        caption(label_4);
        gridLayout->addWidget(label_4, 3, 0, 1, 1);
        dependencies = new QListWidget(view);
        dependencies->setObjectName(QString::fromUtf8("dependencies"));
        gridLayout->addWidget(dependencies, 11, 1, 1, 1);
        label_7 = make("label_7");
        caption(label_7);
        gridLayout->addWidget(label_7, 6, 0, 1, 1);
        location = make("location");
        location->setWordWrap(false);
        location->setTextInteractionFlags(Qt::TextBrowserInteraction);
        gridLayout->addWidget(location, 6, 1, 1, 1);
        platformsDescriptionLabel = make("platformsDescriptionLabel");
        platformsDescriptionLabel->setAlignment(captionAlignment);
        gridLayout->addWidget(platformsDescriptionLabel, 7, 0, 1, 1);
        label_6 = make("label_6");
        caption(label_6);
        gridLayout->addWidget(label_6, 5, 0, 1, 1);
        url = make("url");
        // Clicks open the address outside the program; without this the label would only emit
        // linkActivated().
        url->setOpenExternalLinks(true);
        url->setTextInteractionFlags(Qt::TextBrowserInteraction);
        gridLayout->addWidget(url, 5, 1, 1, 1);
        vendor = make("vendor");
        vendor->setTextInteractionFlags(selectable);
        gridLayout->addWidget(vendor, 3, 1, 1, 1);
        label_11 = make("label_11");
        caption(label_11);
        gridLayout->addWidget(label_11, 4, 0, 1, 1);
        compatVersion = make("compatVersion");
        compatVersion->setTextInteractionFlags(selectable);
        gridLayout->addWidget(compatVersion, 2, 1, 1, 1);
        description = new QTextEdit(view);
        description->setObjectName(QString::fromUtf8("description"));
        description->setTabChangesFocus(true);
        description->setReadOnly(true);
        gridLayout->addWidget(description, 8, 1, 1, 1);
        label_5 = make("label_5");
        caption(label_5);
        gridLayout->addWidget(label_5, 9, 0, 1, 1);
        copyright = make("copyright");
        copyright->setTextInteractionFlags(selectable);
        gridLayout->addWidget(copyright, 9, 1, 1, 1);
        vboxLayout2 = new QVBoxLayout();
        vboxLayout2->setObjectName(QString::fromUtf8("vboxLayout2"));
        label_9 = make("label_9");
        caption(label_9);
        vboxLayout2->addWidget(label_9);
        vboxLayout2->addItem(new QSpacerItem(17, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
        gridLayout->addLayout(vboxLayout2, 10, 0, 1, 1);
        component = make("component");
        component->setTextInteractionFlags(selectable);
        gridLayout->addWidget(component, 4, 1, 1, 1);

        retranslateUi(view);
        // Matches slots to the children by object name, so it has to come after the children are
        // made and named.
        QMetaObject::connectSlotsByName(view);
    }

    // Sets the fixed captions and clears the group value, so after a call on a filled form the
    // group stays blank until the next update().
    void retranslateUi(QWidget *)
    {
        // Translations of the captions are looked up under this name; the texts in update() go
        // through tr() and so belong to the outer class's context.
        const char *context = "ZqBase::ExtensionSystem::Internal::PluginDetailsView";
        auto tr = [context](const char *text) {
            return QCoreApplication::translate(context, text);
        };
        label_8->setText(tr("Description:"));
        label->setText(tr("Name:"));
        label_3->setText(tr("Compatibility version:"));
        label_10->setText(tr("Dependencies:"));
        label_2->setText(tr("Version:"));
        label_4->setText(tr("Vendor:"));
        label_7->setText(tr("Location:"));
        platformsDescriptionLabel->setText(tr("Platforms:"));
        label_6->setText(tr("URL:"));
        label_11->setText(tr("Group:"));
        label_5->setText(tr("Copyright:"));
        label_9->setText(tr("License:"));
        component->setText(QString());
    }
};

} // namespace Internal

PluginDetailsView::PluginDetailsView(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Internal::PluginDetailsView)
{
    // update() writes through the fields, so the form has to be built before the constructor ends.
    m_ui->setupUi(this);
}

PluginDetailsView::~PluginDetailsView()
{
    // Frees the set of pointers; the widgets are children of this view and go later, in the
    // QWidget destructor.
    delete m_ui;
}

// Overwrites every value of the form, so nothing of the plug-in shown before remains. The
// description must not be null: it is read without a test. The name hides QWidget::update(), so a
// repaint request on this type has to name the base class.
void PluginDetailsView::update(PluginSpec *pluginInfo)
{
    m_ui->name->setText(pluginInfo->name());
    m_ui->version->setText(pluginInfo->version());
    m_ui->compatVersion->setText(pluginInfo->compatVersion());
    m_ui->vendor->setText(pluginInfo->vendor());
    // arg() fills both %1 places, so the address serves as the link's target and as its text.
    const QString link = QString::fromLatin1("<a href=\"%1\">%1</a>").arg(pluginInfo->url());
    m_ui->url->setText(link);
    // A plug-in without a category shows None here; the manager files it under the empty category
    // name.
    QString component = tr("None");
    if (!pluginInfo->category().isEmpty())
        component = pluginInfo->category();
    m_ui->component->setText(component);
    m_ui->location->setText(QDir::toNativeSeparators(pluginInfo->filePath()));
    m_ui->description->setText(pluginInfo->description());
    m_ui->copyright->setText(pluginInfo->copyright());
    m_ui->license->setText(pluginInfo->license());
    const QRegExp platforms = pluginInfo->platformSpecification();
    // An empty expression puts no limit on the platform and reads as All.
    const QString pluginPlatformString = platforms.isEmpty() ? tr("All") : platforms.pattern();
    // Both values go in with a single arg() call, so a %2 inside the pattern isn't taken for the
    // second place. An empty pattern on Linux gives: All (current: "Linux").
    const QString platformString =
        tr("%1 (current: \"%2\")").arg(pluginPlatformString, PluginManager::platformName());
    m_ui->platforms->setText(platformString);
    QStringList depStrings;
    for (const PluginDependency &dep : pluginInfo->dependencies()) {
        // A dependency Core of version 1.2 becomes Core (1.2), Core (1.2, optional) or Core (1.2,
        // test), depending on its type.
        QString depString = dep.name;
        depString += QLatin1String(" (");
        depString += dep.version;
        switch (dep.type) {
        case PluginDependency::Required:
            break;
        case PluginDependency::Optional:
            depString += QLatin1String(", optional");
            break;
        case PluginDependency::Test:
            depString += QLatin1String(", test");
            break;
        }
        depString += QLatin1Char(')');
        depStrings.append(depString);
    }
    // The rows of a plug-in shown before go: each update shows one plug-in.
    m_ui->dependencies->clear();
    m_ui->dependencies->addItems(depStrings);
}

} // namespace ExtensionSystem
} // namespace ZqBase
