// The widgets over the plug-ins: item views, the category filter, the plug-in
// view with its confirmations, the details and the error views.
#include "extensionsystem/harpel/src/itemviews.h"
#include "extensionsystem/harpel/src/plugindetailsview.h"
#include "extensionsystem/harpel/src/pluginerrorview.h"
#include "extensionsystem/harpel/src/pluginview.h"
#include "extensionsystem/harpel/src/treemodel.h"

#include "extensionsystem/harpel/tests/HarpelFixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>

using namespace ZqBase::ExtensionSystem;
using namespace HarpelTest;

namespace {

// Answers whether the view kept the key to itself.
bool sendKey(QWidget *w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent() delivers at once, so the flag can be read right after it. A key event starts out
    // accepted, which means false here says that the handler called ignore(). The views passed in
    // have no parent that could take the event over.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &press);
    return press.isAccepted();
}

} // namespace

TEST(ItemViews, ActivationModeProperty)
{
    ListView view;
    // The property has three values over an enum: ActivationFalse and ActivationTrue read as a
    // bool variant, while ActivationUnset reads as an invalid variant rather than as false.
    EXPECT_EQ(view.activationMode(), ActivationUnset);
    view.setActivationMode(ActivationFalse);
    EXPECT_EQ(view.activationMode(), ActivationFalse);
    EXPECT_EQ(view.property("ActivationMode"), QVariant(false));
    view.setActivationMode(ActivationTrue);
    EXPECT_EQ(view.property("ActivationMode"), QVariant(true));
    view.setActivationMode(ActivationUnset);
    EXPECT_EQ(view.activationMode(), ActivationUnset);
    EXPECT_FALSE(view.property("ActivationMode").isValid());
    // This holds only if the class has its own meta-object; without Q_OBJECT the name of the base
    // class would come back.
    EXPECT_STREQ(TreeWidget().metaObject()->className(), "ZqBase::ExtensionSystem::TreeWidget");
    EXPECT_STREQ(TreeView().metaObject()->superClass()->className(), "QTreeView");
}

// Return or Enter without modifiers on a current item is activation, kept
// from the base view (one signal, event accepted); anything else goes to the
// base view's own handling, which passes the event on.
TEST(ItemViews, ReturnActivatesTheCurrentItemOnly)
{
    // state() and EditingState are protected in QAbstractItemView, so a subclass is needed to see
    // whether an editor is open.
    struct StateView : TreeView
    {
        bool editing() const { return state() == EditingState; }
    };
    QStandardItemModel model;
    StateView view;
    QSignalSpy activated(&view, &QAbstractItemView::activated);
    view.setModel(&model);
    EXPECT_FALSE(sendKey(&view, Qt::Key_Return)); // nothing current
    EXPECT_EQ(activated.count(), 0);
    // The row is added after the first key press, so that press met a view with a model but no
    // current index.
    model.appendRow(new QStandardItem("one"));
    view.setCurrentIndex(model.index(0, 0));
    EXPECT_TRUE(sendKey(&view, Qt::Key_Return));
    EXPECT_EQ(activated.count(), 1);
    EXPECT_TRUE(sendKey(&view, Qt::Key_Enter));
    EXPECT_EQ(activated.count(), 2);
    // These two presses are judged by the accepted flag alone. The keypad's own Enter key carries
    // KeypadModifier in Qt, so it counts as a press with a modifier.
    EXPECT_FALSE(sendKey(&view, Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_FALSE(sendKey(&view, Qt::Key_Enter, Qt::KeypadModifier));
    // The base view declines Return only when it is editing and has no focus. The test therefore
    // opens an editor first and then drops the focus; with just one of the two, the key could
    // still activate.
    view.show();
    view.edit(model.index(0, 0));
    ASSERT_TRUE(view.editing());
    view.clearFocus();
    // While editing without focus the base view does not activate either.
    const int before = activated.count();
    // The count is compared with the one taken just before and not with 2, because the base view
    // may have emitted activated() for the modified presses above.
    sendKey(&view, Qt::Key_Return);
    EXPECT_EQ(activated.count(), before);
}

TEST(ItemViews, CategoryFilterKeepsCategoriesWithMatchingEntries)
{
    QStandardItemModel source;
    // This gives the top level two columns. Fruit gets its two columns from the two-cell rows
    // appended to it, and "middle" holds a row of its own, which puts one "green" a level too deep
    // to count.
    source.setColumnCount(2);
    auto *fruit = new QStandardItem("Fruit");
    fruit->appendRow({new QStandardItem("apple"), new QStandardItem("red")});
    fruit->appendRow({new QStandardItem("pear"), new QStandardItem("green")});
    auto *deep = new QStandardItem("Deep");
    auto *middle = new QStandardItem("middle");
    middle->appendRow(new QStandardItem("green"));
    deep->appendRow(middle);
    auto *greenCategory = new QStandardItem("Greens");
    source.appendRow(fruit);
    source.appendRow(deep);
    source.appendRow(greenCategory);
    CategorySortFilterModel proxy;
    proxy.setSourceModel(&source);
    // -1 makes the filter look at every column. With the default column 0, "pear" could not match
    // through the "green" beside it.
    proxy.setFilterKeyColumn(-1);
    // The tester listens to the proxy and checks its consistency again on each change, the filter
    // change below included. In Warning mode a violation is logged and does not fail the test.
    QAbstractItemModelTester tester(&proxy,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    // Writes each category as its name, a colon and its entries, each followed by a comma. A
    // category without entries ends at the colon, as in "Greens:", so it can be told from one that
    // is hidden.
    auto shown = [&] {
        QStringList out;
        for (int r = 0; r < proxy.rowCount(); ++r) {
            const QModelIndex cat = proxy.index(r, 0);
            QString line = cat.data().toString() + ":";
            for (int c = 0; c < proxy.rowCount(cat); ++c)
                line += proxy.index(c, 0, cat).data().toString() + ",";
            out << line;
        }
        return out;
    };
    // An empty filter hides nothing, not even a category that has no entries.
    EXPECT_EQ(shown(), (QStringList{"Fruit:apple,pear,", "Deep:middle,", "Greens:"}));
    // "reen" occurs in both "green" and "Greens", so the result does not depend on case handling.
    proxy.setFilterFixedString("reen");
    // Pear matches in its second column; the grandchild of Deep does not count;
    // Greens matches by its own name and shows no entries.
    EXPECT_EQ(shown(), (QStringList{"Fruit:pear,", "Greens:"}));
}

class PluginViewTest : public HarpelFixture
{
protected:
    void SetUp() override
    {
        HarpelFixture::SetUp();
        // QSignalSpy keeps signal arguments as variants, so the pointer type must be known to the
        // meta-type system before a spy records it.
        qRegisterMetaType<PluginSpec *>();
        addPlugins({"Core", "Editor", "Tools", "Busy", "Quiet", "NotHere"});
        discover();
        // Stands in for the modal message box, which would block the test. The answer is read at
        // the time of the call, so a test can change m_answer between two clicks.
        Internal::setPluginViewQuestion([this](QWidget *, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons,
                                               QMessageBox::StandardButton) {
            m_questions << title + "|" + text;
            return m_answer;
        });
        // The view is built after discovery, so its first contents are the plug-ins added above.
        // Tree and model are borrowed from it and must not be used once m_view is reset.
        m_view = std::make_unique<PluginView>();
        m_tree = m_view->findChild<TreeView *>();
        m_model = m_tree->model();
    }
    void TearDown() override
    {
        // The view goes before the fixture's own teardown, the reverse of the order in SetUp().
        // The question handler captures this, so it has to be taken out before the test object
        // dies.
        m_view.reset();
        Internal::setPluginViewQuestion(nullptr);
        HarpelFixture::TearDown();
    }

    // Finds a row by its displayed text: the collection's row if no plug-in is named, otherwise
    // the plug-in's. The model is the one the tree shows, so a filtered-out row gives an invalid
    // index. Column 0 is the name, 1 Load, 2 the version, 3 the vendor. Indexes go stale when the
    // model changes, so look them up again after a change.
    QModelIndex row(const QString &collection, const QString &plugin = QString(), int column = 0)
    {
        for (int r = 0; r < m_model->rowCount(); ++r) {
            const QModelIndex cat = m_model->index(r, 0);
            if (cat.data().toString() != collection)
                continue;
            if (plugin.isEmpty())
                return m_model->index(r, column);
            for (int c = 0; c < m_model->rowCount(cat); ++c)
                if (m_model->index(c, 0, cat).data().toString() == plugin)
                    return m_model->index(c, column, cat);
        }
        return QModelIndex();
    }
    QStringList collections()
    {
        QStringList out;
        for (int r = 0; r < m_model->rowCount(); ++r)
            out << m_model->index(r, 0).data().toString();
        return out;
    }
    // QIcon has no equality operator, so both icons are drawn at 16 pixels and their images
    // compared.
    static bool sameIcon(const QVariant &v, const char *file)
    {
        return qvariant_cast<QIcon>(v).pixmap(16).toImage() ==
               QIcon(QString(":/extensionsystem/images/%1").arg(file)).pixmap(16).toImage();
    }

    std::unique_ptr<PluginView> m_view;
    TreeView *m_tree = nullptr;
    QAbstractItemModel *m_model = nullptr;
    QStringList m_questions;
    // Ok is the default, so a test that wants a refusal must set Cancel first.
    QMessageBox::StandardButton m_answer = QMessageBox::Ok;
};

TEST_F(PluginViewTest, RowsByCollection)
{
    QAbstractItemModelTester tester(m_model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(collections(), (QStringList{"Base", "Extras", "Utilities"}));
    // Tools has no component of its own, as the details view shows with "None", but it is still
    // listed under Utilities.
    EXPECT_TRUE(row("Utilities", "Tools").isValid());
    // The version comes first and the compatibility version follows in brackets.
    EXPECT_EQ(row("Base", "Core", 2).data().toString(), "1.2 (1.0)");
    EXPECT_EQ(row("Base", "Core", 3).data().toString(), "Quenlor");
    EXPECT_EQ(m_model->headerData(1, Qt::Horizontal).toString(), "Load");
    EXPECT_TRUE(m_tree->isExpanded(row("Base")));

    // Required: greyed, checked, not switchable.
    const QModelIndex busyLoad = row("Utilities", "Busy", 1);
    EXPECT_EQ(busyLoad.data(Qt::ToolTipRole).toString(), "Plugin is required.");
    EXPECT_EQ(busyLoad.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(busyLoad.flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(busyLoad.flags() & Qt::ItemIsUserCheckable);

    // Another platform: greyed, unchecked, said so.
    const QModelIndex notHere = row("Extras", "NotHere");
    // The name cell's tool tip starts with the path and gives the reason on a second line.
    EXPECT_EQ(notHere.data(Qt::ToolTipRole).toString(),
              "Path: " + QDir::toNativeSeparators(pluginInfo("NotHere")->filePath()) +
                  "\nPlugin is not available on this platform.");
    EXPECT_EQ(row("Extras", "NotHere", 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(notHere.flags() & Qt::ItemIsEnabled);

    // Not running yet: the not-loaded icon; Extras is partly on.
    EXPECT_TRUE(sameIcon(row("Base", "Core").data(Qt::DecorationRole), "notloaded.png"));
    EXPECT_EQ(row("Extras", QString(), 1).data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    EXPECT_EQ(row("Base", QString(), 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // The texts for a collection and for a plug-in differ in the capital S, and the comparison is
    // exact.
    EXPECT_EQ(row("Base", QString(), 1).data(Qt::ToolTipRole).toString(), "Load on Startup");
    EXPECT_EQ(row("Base", "Core", 1).data(Qt::ToolTipRole).toString(), "Load on startup");

    ASSERT_TRUE(loadAndWait());
    EXPECT_TRUE(sameIcon(row("Base", "Core").data(Qt::DecorationRole), "ok.png"));
    // The test asks for no refresh after this: the next read of the model must already show the
    // error. One faulty plug-in is enough to mark its whole collection, although Base also holds
    // Editor.
    priv(pluginInfo("Core"))->reportError("broken");
    EXPECT_TRUE(sameIcon(row("Base", "Core").data(Qt::DecorationRole), "error.png"));
    EXPECT_TRUE(sameIcon(row("Base").data(Qt::DecorationRole), "error.png"));
}

TEST_F(PluginViewTest, DisablingAskedAndTakesTheDependantsAlong)
{
    QSignalSpy changed(m_view.get(), &PluginView::pluginSettingsChanged);
    m_answer = QMessageBox::Cancel;
    // A refused question makes setData() return false, and neither the setting nor the signal
    // count may move.
    EXPECT_FALSE(m_model->setData(row("Base", "Core", 1), Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_EQ(m_questions.size(), 1);
    // The list follows the chain of requirements: Editor requires Core and Tools requires Editor,
    // so Tools is named although it does not require Core directly.
    EXPECT_EQ(m_questions[0], "Disabling Plugins|Disabling\nCore\nwill also disable the "
                              "following plugins:\n\nEditor\nTools");
    EXPECT_TRUE(pluginInfo("Core")->isEnabledBySettings());
    EXPECT_EQ(changed.count(), 0);

    m_answer = QMessageBox::Ok;
    EXPECT_TRUE(m_model->setData(row("Base", "Core", 1), Qt::Unchecked, Qt::CheckStateRole));
    // One signal for each plug-in switched: Core, Editor and Tools make 3, and the cancelled
    // attempt added none.
    EXPECT_EQ(changed.count(), 3);
    for (const char *name : {"Core", "Editor", "Tools"})
        EXPECT_FALSE(pluginInfo(name)->isEnabledBySettings()) << name;
    EXPECT_EQ(row("Base", QString(), 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // Switching Tools back on pulls in what it requires, after asking.
    m_questions.clear();
    // The same chain is followed the other way: Tools needs Editor, which needs Core. m_answer is
    // still Ok from above.
    EXPECT_TRUE(m_model->setData(row("Utilities", "Tools", 1), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_EQ(m_questions[0], "Enabling Plugins|Enabling\nTools\nwill also enable the following "
                              "plugins:\n\nCore\nEditor");
    EXPECT_TRUE(pluginInfo("Core")->isEnabledBySettings());
}

TEST_F(PluginViewTest, UncheckingWhatNothingRequiresAsksNothing)
{
    QSignalSpy changed(m_view.get(), &PluginView::pluginSettingsChanged);
    QSignalSpy cells(m_model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(m_model->setData(row("Utilities", "Tools", 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(m_questions.isEmpty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(pluginInfo("Tools")->isEnabledBySettings());
    // A lower bound, so that further refreshed cells do not break the test.
    EXPECT_GE(cells.count(), 2); // its Load cell and its collection's
    // A collection row hands only its switchable plug-ins on: Busy stays on.
    EXPECT_TRUE(
        m_model->setData(row("Utilities", QString(), 1), Qt::Unchecked, Qt::CheckStateRole));
    // Busy is required, so it cannot be switched through its collection either. Tools is already
    // off by now, and the call still reports success.
    EXPECT_TRUE(pluginInfo("Busy")->isEnabledBySettings());
}

TEST_F(PluginViewTest, CurrentAndActivatedRows)
{
    QSignalSpy current(m_view.get(), &PluginView::currentPluginChanged);
    QSignalSpy activated(m_view.get(), &PluginView::pluginActivated);
    // A collection row stands for no plug-in, so the view reports a null pointer, and receivers of
    // both signals must expect one.
    m_tree->setCurrentIndex(row("Base"));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].value<PluginSpec *>(), nullptr);
    EXPECT_EQ(m_view->currentPlugin(), nullptr);
    // The tree's signal is emitted by hand, which tests the forwarding without depending on the
    // platform's click or key settings.
    emit m_tree->activated(row("Base"));
    EXPECT_EQ(activated[0][0].value<PluginSpec *>(), nullptr);
    m_tree->setCurrentIndex(row("Base", "Editor"));
    EXPECT_EQ(m_view->currentPlugin(), pluginInfo("Editor"));
    EXPECT_EQ(current.last()[0].value<PluginSpec *>(), pluginInfo("Editor"));
}

TEST_F(PluginViewTest, FilterAndRebuild)
{
    m_view->setFilter("others"); // Tools' vendor, any case
    EXPECT_EQ(collections(), QStringList{"Utilities"});
    // Busy shares the collection but does not match, so Tools is the one row left.
    EXPECT_EQ(m_model->rowCount(row("Utilities")), 1);
    EXPECT_TRUE(row("Utilities", "Tools").isValid());
    EXPECT_TRUE(m_tree->isExpanded(row("Utilities")));
    m_view->setFilter(QString());
    // The spy is set up after the filter is cleared, so the row changes of the filter are not
    // counted. Rows being removed is the sign that the view was rebuilt.
    QSignalSpy reset(m_model, &QAbstractItemModel::rowsRemoved);
    // Nothing about the plug-ins has changed; the signal alone must trigger the rebuild and bring
    // all three collections back.
    emit m_manager->pluginsChanged();
    EXPECT_GE(reset.count(), 1);
    EXPECT_EQ(collections(), (QStringList{"Base", "Extras", "Utilities"}));
}

TEST_F(PluginViewTest, DetailsShowTheSpecsFields)
{
    PluginDetailsView details;
    EXPECT_EQ(details.objectName(), "ZqBase__ExtensionSystem__Internal__PluginDetailsView");
    // Looks labels up by object name. findChild() returns null for an unknown name, so renaming a
    // label in the view means changing it here too.
    auto label = [&](const char *name) { return details.findChild<QLabel *>(name)->text(); };
    // A view that was never given a plug-in shows an empty component, whereas a plug-in without
    // one shows "None" further down.
    EXPECT_TRUE(label("name").isEmpty());
    EXPECT_TRUE(label("component").isEmpty());
    details.update(pluginInfo("Core"));
    EXPECT_EQ(label("name"), "Core");
    EXPECT_EQ(label("version"), "1.2");
    EXPECT_EQ(label("compatVersion"), "1.0");
    EXPECT_EQ(label("vendor"), "Quenlor");
    EXPECT_EQ(label("component"), "Base");
    EXPECT_EQ(label("url"), "<a href=\"https://example.org/core\">https://example.org/core</a>");
    EXPECT_EQ(label("location"), QDir::toNativeSeparators(pluginInfo("Core")->filePath()));
    // A plug-in that names no platform shows "All"; one that does shows its pattern as written,
    // like "Windows.*" below. The current platform is part of the text, so the expected value
    // holds on Linux.
    EXPECT_EQ(label("platforms"), "All (current: \"Linux\")");
    EXPECT_EQ(label("copyright"), "(C) Quenlor");
    EXPECT_EQ(details.findChild<QTextEdit *>("license")->toPlainText(), "Test licence\nline two");

    PluginDetailsView editor;
    editor.update(pluginInfo("Editor"));
    QStringList deps;
    // This pointer is used again after the second update, so update() has to refill the same list
    // widget and not replace it.
    auto *list = editor.findChild<QListWidget *>("dependencies");
    for (int i = 0; i < list->count(); ++i)
        deps << list->item(i)->text();
    // A required dependency has just its version in brackets, other kinds add their type. Ghost
    // was never added to this test's plug-ins, so the list shows what the spec declares and not
    // what was found.
    EXPECT_EQ(deps, (QStringList{"Core (1.1)", "Ghost (1.0, optional)", "Quiet (1.0, test)"}));

    PluginDetailsView tools;
    tools.update(pluginInfo("NotHere"));
    EXPECT_EQ(tools.findChild<QLabel *>("platforms")->text(), "Windows.* (current: \"Linux\")");
    tools.update(pluginInfo("Tools"));
    EXPECT_EQ(tools.findChild<QLabel *>("component")->text(), "None");
    // A second update shows the second plug-in's dependencies only.
    editor.update(pluginInfo("Tools"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Editor (1.0)");
}

// Adds nothing to the fixture: each test picks its own plug-ins, because the errors depend on
// which ones are present.
class ErrorViewsTest : public HarpelFixture
{
};

TEST_F(ErrorViewsTest, ErrorViewShowsStateAndText)
{
    addPlugins({"Core"});
    discover();
    PluginErrorView view;
    EXPECT_EQ(view.objectName(), "ZqBase__ExtensionSystem__Internal__PluginErrorView");
    // The state is set directly, so the view can be tested without loading a library.
    priv(pluginInfo("Core"))->state = PluginSpec::Loaded;
    view.update(pluginInfo("Core"));
    auto *state = view.findChild<QLabel *>("state");
    EXPECT_EQ(state->text(), "Loaded");
    EXPECT_EQ(state->toolTip(), "Library is loaded.");
    EXPECT_TRUE(view.findChild<QTextEdit *>("errorString")->toPlainText().isEmpty());
    // A value the view has no text for must clear both texts, not leave "Loaded" from the update
    // before.
    priv(pluginInfo("Core"))->state = PluginSpec::State(8);
    view.update(pluginInfo("Core"));
    EXPECT_TRUE(state->text().isEmpty());
    EXPECT_TRUE(state->toolTip().isEmpty());
    // Replaces the made-up state before the fixture is torn down.
    priv(pluginInfo("Core"))->state = PluginSpec::Resolved;
}

TEST_F(ErrorViewsTest, OverviewListsEnabledPluginsWithErrors)
{
    // Core refused for its permissions, FailInit refused at initialisation,
    // a disabled plug-in with an error is left out.
    const QString folder = addPlugins({"Core", "FailInit", "NeedsFailInit", "Quiet", "Tools"});
    // setPermissions() replaces the whole set, so the present bits are read and the extra one is
    // added. Here it is Quiet's library that others may write to.
    QFile::setPermissions(folder + "/libharpeltest_Quiet.so",
                          QFile::permissions(folder + "/libharpeltest_Quiet.so") |
                              QFileDevice::WriteOther);
    discover();
    // Loading as a whole must succeed although single plug-ins end with errors.
    ASSERT_TRUE(loadAndWait());
    // Without an error on Quiet, its absence from the list below would prove nothing.
    ASSERT_TRUE(pluginInfo("Quiet")->hasError());
    PluginErrorOverview overview;
    EXPECT_EQ(overview.windowTitle(), "Velkarn - Plugin loader messages");
    EXPECT_FALSE(overview.windowFlags() & Qt::WindowContextHelpButtonHint);
    auto *list = overview.findChild<QListWidget *>("pluginList");
    auto *details = overview.findChild<QTextEdit *>("pluginError");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    // Tools requires Editor, which is not there.
    EXPECT_EQ(listed, (QStringList{"FailInit", "NeedsFailInit", "Tools"}));
    // The first entry is selected from the start, so the dialog opens with an error text already
    // showing.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(details->toPlainText(), pluginInfo("FailInit")->errorString());
    list->setCurrentRow(1);
    EXPECT_EQ(details->toPlainText(), pluginInfo("NeedsFailInit")->errorString());
    // With no current item the text has to be emptied, or the last error would stay without an
    // entry it belongs to.
    list->setCurrentItem(nullptr);
    EXPECT_TRUE(details->toPlainText().isEmpty());
    auto buttons = overview.findChild<QDialogButtonBox *>("buttonBox")->buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "Continue");
    QSignalSpy accepted(&overview, &QDialog::accepted);
    // click() works without the dialog being shown, and the single button must end it as accepted.
    buttons[0]->click();
    EXPECT_EQ(accepted.count(), 1);
}

TEST_F(ErrorViewsTest, RefusedLibraryShowsWhy)
{
    const QString folder = addPlugins({"Core"});
    // The group's write bit must be refused like that of others in the test above.
    QFile::setPermissions(folder + "/libharpeltest_Core.so",
                          QFile::permissions(folder + "/libharpeltest_Core.so") |
                              QFileDevice::WriteGroup);
    // Nothing is loaded in this test, so the refusal must already be recorded when discovery
    // finishes.
    discover();
    PluginErrorOverview overview;
    auto *details = overview.findChild<QTextEdit *>("pluginError");
    EXPECT_TRUE(details->toPlainText().contains("is writable by other users than its owner"))
        << qPrintable(details->toPlainText());
}

TEST_F(ErrorViewsTest, EmptyOverview)
{
    addPlugins({"Core"});
    discover();
    // Without errors there is no first row to select: the current row stays -1, and the dialog
    // must come up with an empty text.
    PluginErrorOverview overview;
    EXPECT_EQ(overview.findChild<QListWidget *>("pluginList")->count(), 0);
    EXPECT_EQ(overview.findChild<QListWidget *>("pluginList")->currentRow(), -1);
    EXPECT_TRUE(overview.findChild<QTextEdit *>("pluginError")->toPlainText().isEmpty());
}
