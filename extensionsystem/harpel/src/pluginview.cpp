/*
 * Shows the plug-ins as a two-level tree, collections above plug-ins, and lets the user choose
 * what loads at start-up. updatePlugins builds the items from the manager's data; they point to
 * the plug-in descriptions and compute texts, icons and check states on request, so a change needs
 * just a signal to redraw. A click on a box travels through TreeModel::setData and the item's
 * setData to setPluginsEnabled, which finds the other plug-ins involved, asks the user and writes
 * the settings. View indexes belong to the sorting proxy and must be mapped back before an item is
 * looked up.
 */
#include "extensionsystem/harpel/src/pluginview.h"

#include "extensionsystem/harpel/src/itemviews.h"
#include "extensionsystem/harpel/src/plugincollection.h"
#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginmanager_p.h"
#include "extensionsystem/harpel/src/pluginspec.h"
#include "extensionsystem/harpel/src/pluginspec_p.h"
#include "extensionsystem/harpel/src/treemodel.h"

#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>

#include <algorithm>

namespace ZqBase {
namespace ExtensionSystem {

namespace {

// The values are column positions, so their order must match the titles given to setHeader in the
// PluginView constructor.
enum Columns { NameColumn, LoadedColumn, VersionColumn, VendorColumn };
// Indexes into the array in icon(); both orders must change together.
enum IconIndex { OkIcon, ErrorIcon, NotLoadedIcon };
// Sorting has its own role because the Load column has a check state but no display text; the
// items answer this role there with the check state.
const int kSortRole = Qt::UserRole + 1;

const QIcon &icon(int num)
{
    // Built on the first call and shared by later ones. num must be an IconIndex value, as it
    // indexes the array directly.
    static const QIcon icons[] = {QIcon(QLatin1String(":/extensionsystem/images/ok.png")),
                                  QIcon(QLatin1String(":/extensionsystem/images/error.png")),
                                  QIcon(QLatin1String(":/extensionsystem/images/notloaded.png"))};
    return icons[num];
}

// Hands out a reference to one function object shared by all views, so a replacement stored by
// setPluginViewQuestion is used for the next question in setPluginsEnabled.
Internal::PluginViewQuestion &questionHook()
{
    static Internal::PluginViewQuestion hook =
        [](QWidget *parent, const QString &title, const QString &text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
            return QMessageBox::question(parent, title, text, buttons, defaultButton);
        };
    return hook;
}

// Decides whether a plug-in's row is enabled and its box can be clicked. A required plug-in fails
// the test, so its box keeps a fixed state.
bool isSwitchable(const PluginSpec *pluginInfo)
{
    return pluginInfo->isAvailableForHostPlatform() && !pluginInfo->isRequired();
}

} // namespace

namespace Internal {

void setPluginViewQuestion(PluginViewQuestion question)
{
    // An empty function means going back to the message box. Stored as it is, it would throw
    // std::bad_function_call at the next question.
    if (question)
        questionHook() = std::move(question);
    else
        questionHook() = [](QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton) {
            return QMessageBox::question(parent, title, text, buttons, defaultButton);
        };
}

// One plug-in row, at level 2 of the tree. It owns neither of its pointers, so updatePlugins can
// drop the items without touching the descriptions.
class PluginItem : public TreeItem
{
public:
    PluginItem(PluginSpec *pluginInfo, PluginView *view)
        : m_pluginInfo(pluginInfo)
        , m_view(view)
    {}

    QVariant data(int column, int role) const override
    {
        switch (column) {
        case NameColumn:
            if (role == Qt::DisplayRole || role == kSortRole)
                return m_pluginInfo->name();
            if (role == Qt::ToolTipRole) {
                const QString path = QDir::toNativeSeparators(m_pluginInfo->filePath());
                // Just the first matching reason is shown: a force-enabled plug-in for another
                // platform gets the platform message.
                if (!m_pluginInfo->isAvailableForHostPlatform())
                    return PluginView::tr("Path: %1\nPlugin is not available on this platform.")
                        .arg(path);
                if (m_pluginInfo->isEnabledIndirectly())
                    return PluginView::tr(
                               "Path: %1\nPlugin is enabled as dependency of an enabled plugin.")
                        .arg(path);
                if (m_pluginInfo->isForceEnabled())
                    return PluginView::tr("Path: %1\nPlugin is enabled by command line argument.")
                        .arg(path);
                if (m_pluginInfo->isForceDisabled())
                    return PluginView::tr("Path: %1\nPlugin is disabled by command line argument.")
                        .arg(path);
                return PluginView::tr("Path: %1").arg(path);
            }
            if (role == Qt::DecorationRole) {
                // An error outranks the state, so a plug-in that failed shows the error icon
                // whatever state it reached.
                if (m_pluginInfo->hasError())
                    return icon(ErrorIcon);
                if (m_pluginInfo->state() != PluginSpec::Running)
                    return icon(NotLoadedIcon);
                return icon(OkIcon);
            }
            break;
        case LoadedColumn:
            // The saved setting is shown just for plug-ins the user can switch. Availability is
            // tested before the required flag, so a required plug-in for another platform appears
            // unchecked.
            if (!m_pluginInfo->isAvailableForHostPlatform()) {
                if (role == Qt::ToolTipRole)
                    return PluginView::tr("Plugin is not available on this platform.");
                if (role == Qt::CheckStateRole || role == kSortRole)
                    return Qt::Unchecked;
            } else if (m_pluginInfo->isRequired()) {
                if (role == Qt::ToolTipRole)
                    return PluginView::tr("Plugin is required.");
                if (role == Qt::CheckStateRole || role == kSortRole)
                    return Qt::Checked;
            } else {
                if (role == Qt::ToolTipRole)
                    return PluginView::tr("Load on startup");
                if (role == Qt::CheckStateRole || role == kSortRole)
                    return m_pluginInfo->isEnabledBySettings() ? Qt::Checked : Qt::Unchecked;
            }
            break;
        case VersionColumn:
            // Version 4.2.1 with compatibility version 4.0.0 reads "4.2.1 (4.0.0)". One arg call
            // with both strings keeps a percent sign in the first from being taken for a
            // placeholder.
            if (role == Qt::DisplayRole || role == kSortRole)
                return QString::fromLatin1("%1 (%2)").arg(m_pluginInfo->version(),
                                                          m_pluginInfo->compatVersion());
            break;
        case VendorColumn:
            if (role == Qt::DisplayRole || role == kSortRole)
                return m_pluginInfo->vendor();
            break;
        default:
            break;
        }
        return QVariant();
    }

    bool setData(int column, const QVariant &data, int role) override
    {
        // Check states arrive as 0 or 2, which toBool turns into off or on. If the user cancels,
        // the result is false and TreeModel::setData emits no dataChanged.
        if (column == LoadedColumn && role == Qt::CheckStateRole)
            return m_view->setPluginsEnabled({m_pluginInfo}, data.toBool());
        return false;
    }

    Qt::ItemFlags flags(int column) const override
    {
        Qt::ItemFlags ret = Qt::ItemIsSelectable;
        if (isSwitchable(m_pluginInfo)) {
            ret |= Qt::ItemIsEnabled;
            if (column == LoadedColumn)
                ret |= Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
        }
        return ret;
    }

    PluginSpec *m_pluginInfo;
    PluginView *m_view;
};

// One collection row, at level 1, whose box stands for its plug-ins as a group. The constructor
// fills m_plugins and the child items from the same list; data reads the first, setData walks the
// second.
class CollectionItem : public TreeItem
{
public:
    CollectionItem(const QString &name, const QList<PluginSpec *> &plugins, PluginView *view)
        : m_name(name)
        , m_plugins(plugins)
        , m_view(view)
    {
        // This item has no model yet, so nothing is announced here. The children receive the model
        // when updatePlugins attaches the collection to the root.
        for (PluginSpec *pluginInfo : plugins)
            appendChild(new PluginItem(pluginInfo, view));
    }

    QVariant data(int column, int role) const override
    {
        if (column == NameColumn) {
            if (role == Qt::DisplayRole || role == kSortRole)
                return m_name;
            if (role == Qt::DecorationRole) {
                // The first plug-in in list order that has an error or is switched off decides the
                // icon. The saved setting counts here, not the running state.
                for (PluginSpec *pluginInfo : m_plugins) {
                    if (pluginInfo->hasError())
                        return icon(ErrorIcon);
                    if (!pluginInfo->isEnabledBySettings())
                        return icon(NotLoadedIcon);
                }
                return icon(OkIcon);
            }
        }
        if (column == LoadedColumn) {
            if (role == Qt::ToolTipRole)
                return PluginView::tr("Load on Startup");
            if (role == Qt::CheckStateRole || role == kSortRole) {
                int checkedCount = 0;
                for (PluginSpec *pluginInfo : m_plugins)
                    if (pluginInfo->isEnabledBySettings())
                        ++checkedCount;
                // Tested before the full count, so an empty collection is unchecked although 0
                // equals its size. Of three plug-ins, two enabled give a partial check and three a
                // full one.
                if (checkedCount == 0)
                    return Qt::Unchecked;
                if (checkedCount == m_plugins.size())
                    return Qt::Checked;
                return Qt::PartiallyChecked;
            }
        }
        return QVariant();
    }

    bool setData(int column, const QVariant &data, int role) override
    {
        if (column == LoadedColumn && role == Qt::CheckStateRole) {
            QSet<PluginSpec *> affectedPlugins;
            for (TreeItem *child : children()) {
                // The cast holds because the constructor appends nothing but PluginItem objects.
                PluginSpec *pluginInfo = static_cast<PluginItem *>(child)->m_pluginInfo;
                // Required plug-ins are not for the user to switch. If none remain,
                // setPluginsEnabled gets an empty set, changes nothing and returns true.
                if (!pluginInfo->isRequired())
                    affectedPlugins.insert(pluginInfo);
            }
            if (m_view->setPluginsEnabled(affectedPlugins, data.toBool())) {
                // setPluginsEnabled announces just the Load column, but the icon in the Name
                // column depends on the settings too, so the full row is refreshed.
                update();
                return true;
            }
        }
        return false;
    }

    Qt::ItemFlags flags(int column) const override
    {
        Qt::ItemFlags ret = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (column == LoadedColumn)
            ret |= Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
        return ret;
    }

    QString m_name;
    QList<PluginSpec *> m_plugins;
    PluginView *m_view;
};

} // namespace Internal

using namespace Internal;

PluginView::PluginView(QWidget *parent)
    : QWidget(parent)
{
    m_categoryView = new TreeView(this);
    m_categoryView->setAlternatingRowColors(true);
    m_categoryView->setIndentation(20);
    m_categoryView->setUniformRowHeights(true);
    m_categoryView->setSortingEnabled(true);
    m_categoryView->setColumnWidth(LoadedColumn, 40);
    m_categoryView->header()->setDefaultSectionSize(120);
    m_categoryView->header()->setMinimumSectionSize(35);
    m_categoryView->header()->setSortIndicator(NameColumn, Qt::AscendingOrder);
    m_categoryView->setActivationMode(ActivationFalse);
    m_categoryView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_categoryView->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_model = new TreeModel(this);
    // This also sets the column count to four. setHeader emits no signal, so it runs before the
    // proxy and the view are attached.
    m_model->setHeader({tr("Name"), tr("Load"), tr("Version"), tr("Vendor")});

    m_sortModel = new CategorySortFilterModel(this);
    m_sortModel->setSourceModel(m_model);
    m_sortModel->setSortRole(kSortRole);
    m_sortModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // For Qt, -1 means that the filter looks at every column.
    m_sortModel->setFilterKeyColumn(-1);
    // Must precede the calls below: setSectionResizeMode needs existing sections, and setModel
    // gives the view a new selection model, so an earlier connection would stay with the old one.
    m_categoryView->setModel(m_sortModel);

    auto *gridLayout = new QGridLayout(this);
    gridLayout->setContentsMargins(2, 2, 2, 2);
    gridLayout->addWidget(m_categoryView, 1, 0, 1, 1);

    QHeaderView *header = m_categoryView->header();
    header->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(VersionColumn, QHeaderView::ResizeToContents);

    connect(PluginManager::instance(), &PluginManager::pluginsChanged, this,
            &PluginView::updatePlugins);
    // The plug-in passed on is null when the row is a collection; the same holds for
    // currentPluginChanged.
    connect(m_categoryView, &QAbstractItemView::activated, this,
            [this](const QModelIndex &idx) { emit pluginActivated(pluginForIndex(idx)); });
    connect(m_categoryView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &idx) { emit currentPluginChanged(pluginForIndex(idx)); });

    // The signal reports later changes, so the first fill has to be made by hand.
    updatePlugins();
}

PluginView::~PluginView() = default;

PluginSpec *PluginView::currentPlugin() const
{
    return pluginForIndex(m_categoryView->currentIndex());
}

// Maps a proxy index to its item. An invalid index leads to the root and a collection row to a
// CollectionItem; the dynamic_cast fails for both and the result is null.
PluginSpec *PluginView::pluginForIndex(const QModelIndex &index) const
{
    const QModelIndex &sourceIndex = m_sortModel->mapToSource(index);
    TreeItem *item = m_model->itemForIndex(sourceIndex);
    auto *pluginItem = dynamic_cast<PluginItem *>(item);
    return pluginItem ? pluginItem->m_pluginInfo : nullptr;
}

void PluginView::updatePlugins()
{
    // Deletes the old items, so no item pointer may be kept across an update.
    m_model->clear();

    const QHash<QString, PluginCollection *> collections = PluginManager::pluginCollections();
    QList<CollectionItem *> collectionItems;
    PluginCollection *defaultCollection = nullptr;
    for (PluginCollection *collection : collections) {
        if (collection->name().isEmpty() || collection->plugins().isEmpty()) {
            defaultCollection = collection;
            continue;
        }
        collectionItems.append(new CollectionItem(collection->name(), collection->plugins(), this));
    }
    // The collection without a name appears under a translated title. It joins before the sort, so
    // it takes its alphabetical place.
    if (defaultCollection && !defaultCollection->plugins().isEmpty())
        collectionItems.append(
            new CollectionItem(tr("Utilities"), defaultCollection->plugins(), this));

    // QString's operator compares case-sensitively, so "Zoom" comes before "editor". This is the
    // source order; the proxy sorts what is displayed.
    std::sort(
        collectionItems.begin(), collectionItems.end(),
        [](const CollectionItem *a, const CollectionItem *b) { return a->m_name < b->m_name; });
    for (CollectionItem *item : collectionItems)
        m_model->rootItem()->appendChild(item);

    emit m_model->layoutChanged();
    m_categoryView->expandAll();
}

// Switches the given plug-ins together with those their change drags along. If A requires B,
// enabling A also enables a B that is off, and disabling B also disables an A that is on. Returns
// false, with nothing changed, when the user declines.
bool PluginView::setPluginsEnabled(const QSet<PluginSpec *> &plugins, bool enable)
{
    QSet<PluginSpec *> additionalPlugins;
    if (enable) {
        for (PluginSpec *pluginInfo : plugins) {
            for (PluginSpec *other : PluginManager::pluginsRequiredByPlugin(pluginInfo)) {
                if (!other->isEnabledBySettings())
                    additionalPlugins.insert(other);
            }
        }
        // What the user picked is no side effect. Enabling a collection that holds both A and its
        // dependency B finds B as an addition, removes it here and asks nothing.
        additionalPlugins.subtract(plugins);
    } else {
        for (PluginSpec *pluginInfo : plugins) {
            for (PluginSpec *other : PluginManager::pluginsRequiringPlugin(pluginInfo)) {
                if (other->isEnabledBySettings())
                    additionalPlugins.insert(other);
            }
        }
        additionalPlugins.subtract(plugins);
    }
    if (!additionalPlugins.isEmpty()) {
        auto sortedNames = [](const QSet<PluginSpec *> &pluginInfos) {
            QStringList names;
            for (PluginSpec *pluginInfo : pluginInfos)
                names.append(pluginInfo->name());
            std::sort(names.begin(), names.end());
            return names.join(QLatin1Char('\n'));
        };
        const QString pluginsText = sortedNames(plugins);
        const QString additionalText = sortedNames(additionalPlugins);
        const QString title = enable ? tr("Enabling Plugins") : tr("Disabling Plugins");
        const QString text =
            enable ? tr("Enabling\n%1\nwill also enable the following plugins:\n\n%2")
                         .arg(pluginsText, additionalText)
                   : tr("Disabling\n%1\nwill also disable the following plugins:\n\n%2")
                         .arg(pluginsText, additionalText);
        // No setting has been written yet, so any answer but Ok leaves everything as it was.
        if (questionHook()(this, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Ok) != QMessageBox::Ok)
            return false;
    }
    const QSet<PluginSpec *> affectedPlugins = plugins + additionalPlugins;
    for (PluginSpec *pluginInfo : affectedPlugins) {
        // Collections are level 1 and plug-ins level 2. The search uses the source model, so a
        // plug-in hidden by the filter is found as well.
        PluginItem *item = m_model->findFirstAtLevel<PluginItem>(
            2, [pluginInfo](PluginItem *it) { return it->m_pluginInfo == pluginInfo; });
        if (!item) {
            writeAssertLocation("\"item\" in file harpel/src/pluginview, line 472");
            continue;
        }
        PluginManagerPrivate::privateSpec(pluginInfo)->setEnabledBySettings(enable);
        item->updateColumn(LoadedColumn);
        // The collection's box is computed from its plug-ins' settings, so it has to be redrawn
        // too.
        item->parent()->updateColumn(LoadedColumn);
        emit pluginSettingsChanged(pluginInfo);
    }
    return true;
}

// The text is matched literally, not as a pattern. Expanding again opens collections that a looser
// filter brings back.
void PluginView::setFilter(const QString &filter)
{
    m_sortModel->setFilterFixedString(filter);
    m_categoryView->expandAll();
}

} // namespace ExtensionSystem
} // namespace ZqBase
