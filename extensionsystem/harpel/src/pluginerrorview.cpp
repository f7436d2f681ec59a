/*
 * Provides two views of plug-in failures: a widget that shows the state and error text of one
 * plug-in, and a dialog that lists the plug-ins that failed and shows the error of the selected
 * one. Form classes in Internal build the widgets, and the outer classes of the same names fill
 * them through m_ui. The widget gets its plug-in through update(); the dialog collects its own
 * from PluginManager while it is constructed, so a manager has to exist by then and later failures
 * don't appear.
 */
#include "extensionsystem/harpel/src/pluginerrorview.h"

#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginspec.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ZqBase {
namespace ExtensionSystem {
namespace Internal {

// The form of the single plug-in view. The fields are unset until setupUi() has run, and the view
// passed to it owns the widgets.
class PluginErrorView
{
public:
    QGridLayout *gridLayout;
    QLabel *label;
    QLabel *state;
    QVBoxLayout *verticalLayout;
    QLabel *label_2;
    QTextEdit *errorString;

    void setupUi(QWidget *view)
    {
        if (view->objectName().isEmpty())
            view->setObjectName(
                QString::fromUtf8("ZqBase__ExtensionSystem__Internal__PluginErrorView"));
        view->resize(579, 342);
        gridLayout = new QGridLayout(view);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        gridLayout->setContentsMargins(2, 2, 2, 2);
        label = new QLabel(view);
        label->setObjectName(QString::fromUtf8("label"));
        label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        gridLayout->addWidget(label, 0, 0, 1, 1);
        state = new QLabel(view);
        state->setObjectName(QString::fromUtf8("state"));
        gridLayout->addWidget(state, 0, 1, 1, 1);
        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        label_2 = new QLabel(view);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        verticalLayout->addWidget(label_2);
        // Pushes the caption up to the first line of the error text.
        verticalLayout->addItem(
            new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        gridLayout->addLayout(verticalLayout, 1, 0, 1, 1);
        errorString = new QTextEdit(view);
        errorString->setObjectName(QString::fromUtf8("errorString"));
        errorString->setTabChangesFocus(true);
        errorString->setReadOnly(true);
        gridLayout->addWidget(errorString, 1, 1, 1, 1);
        retranslateUi(view);
        QMetaObject::connectSlotsByName(view);
    }

    // Sets the captions alone: the state and error text come from update() and survive a new
    // translation.
    void retranslateUi(QWidget *)
    {
        const char *context = "ZqBase::ExtensionSystem::Internal::PluginErrorView";
        label->setText(QCoreApplication::translate(context, "State:"));
        label_2->setText(QCoreApplication::translate(context, "Error message:"));
    }
};

// The form of the dialog. Its button box starts out empty; the outer constructor adds the button.
class PluginErrorOverview
{
public:
    QVBoxLayout *verticalLayout;
    QLabel *label;
    QListWidget *pluginList;
    QLabel *label_2;
    QTextEdit *pluginError;
    QDialogButtonBox *buttonBox;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(
                QString::fromUtf8("ZqBase__ExtensionSystem__Internal__PluginErrorOverview"));
        dialog->resize(434, 361);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        label = new QLabel(dialog);
        label->setObjectName(QString::fromUtf8("label"));
        label->setWordWrap(true);
        verticalLayout->addWidget(label);
        pluginList = new QListWidget(dialog);
        pluginList->setObjectName(QString::fromUtf8("pluginList"));
        verticalLayout->addWidget(pluginList);
        label_2 = new QLabel(dialog);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        verticalLayout->addWidget(label_2);
        pluginError = new QTextEdit(dialog);
        pluginError->setObjectName(QString::fromUtf8("pluginError"));
        pluginError->setReadOnly(true);
        verticalLayout->addWidget(pluginError);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QString::fromUtf8("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::NoButton);
        verticalLayout->addWidget(buttonBox);
        retranslateUi(dialog);
        // A button with the accept role closes the dialog through accept(), which covers the
        // Continue button added after setupUi().
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog *dialog)
    {
        const char *context = "ZqBase::ExtensionSystem::Internal::PluginErrorOverview";
        dialog->setWindowTitle(
            QCoreApplication::translate(context, "Velkarn - Plugin loader messages"));
        label->setText(QCoreApplication::translate(
            context, "The following plugins have errors and cannot be loaded:"));
        label_2->setText(QCoreApplication::translate(context, "Details:"));
    }
};

} // namespace Internal

PluginErrorView::PluginErrorView(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Internal::PluginErrorView)
{
    m_ui->setupUi(this);
}

PluginErrorView::~PluginErrorView()
{
    // The widgets themselves go with their parent.
    delete m_ui;
}

// Turns the state into a word and a tooltip and shows the error text. The description must not be
// null and isn't kept, so a later change of state shows after the next call. The name hides
// QWidget::update().
void PluginErrorView::update(PluginSpec *pluginInfo)
{
    QString text;
    QString tooltip;
    // The cases follow the plug-in's life cycle. There is no default, so a state added later shows
    // as an empty label until it gets a case.
    switch (pluginInfo->state()) {
    case PluginSpec::Invalid:
        text = tr("Invalid");
        tooltip = tr("Description file found, but error on read.");
        break;
    case PluginSpec::Read:
        text = tr("Read");
        tooltip = tr("Description successfully read.");
        break;
    case PluginSpec::Resolved:
        text = tr("Resolved");
        tooltip = tr("Dependencies are successfully resolved.");
        break;
    case PluginSpec::Loaded:
        text = tr("Loaded");
        tooltip = tr("Library is loaded.");
        break;
    case PluginSpec::Initialized:
        text = tr("Initialized");
        tooltip = tr("Plugin's initialization function succeeded.");
        break;
    case PluginSpec::Running:
        text = tr("Running");
        tooltip = tr("Plugin successfully loaded and running.");
        break;
    case PluginSpec::Stopped:
        text = tr("Stopped");
        tooltip = tr("Plugin was shut down.");
        break;
    case PluginSpec::Deleted:
        text = tr("Deleted");
        tooltip = tr("Plugin ended its life cycle and was deleted.");
        break;
    }
    m_ui->state->setText(text);
    m_ui->state->setToolTip(tooltip);
    // Set for every state, so an empty error text clears what the plug-in before left in the box.
    m_ui->errorString->setText(pluginInfo->errorString());
}

PluginErrorOverview::PluginErrorOverview(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Internal::PluginErrorOverview)
{
    // Drops the question mark button from the title bar; the other window flags stay as they are.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->setupUi(this);
    m_ui->buttonBox->addButton(tr("Continue"), QDialogButtonBox::AcceptRole);
    for (PluginSpec *pluginInfo : PluginManager::plugins()) {
        // The same test as in PluginManager::hasError(), so the list has a row whenever that
        // function answers true; errors of plug-ins that are switched off stay out.
        if (pluginInfo->hasError() && pluginInfo->isEffectivelyEnabled()) {
            auto *item = new QListWidgetItem(pluginInfo->name());
            // The item carries a bare pointer for showDetails(). A new plug-in search deletes the
            // descriptions, so none may run while the dialog is open.
            item->setData(Qt::UserRole, QVariant::fromValue(pluginInfo));
            m_ui->pluginList->addItem(item);
        }
    }
    // Connected before the first row is selected below: that selection emits currentItemChanged,
    // and showDetails() fills the error box from it.
    connect(m_ui->pluginList, &QListWidget::currentItemChanged, this,
            &PluginErrorOverview::showDetails);
    if (m_ui->pluginList->count() > 0)
        m_ui->pluginList->setCurrentRow(0);
}

PluginErrorOverview::~PluginErrorOverview()
{
    delete m_ui;
}

// Takes the first argument of currentItemChanged, the new item, and ignores the previous one. The
// item is null when no row is current, and the box is then emptied.
void PluginErrorOverview::showDetails(QListWidgetItem *item)
{
    if (item) {
        auto *pluginInfo = item->data(Qt::UserRole).value<PluginSpec *>();
        m_ui->pluginError->setText(pluginInfo->errorString());
    } else {
        m_ui->pluginError->clear();
    }
}

} // namespace ExtensionSystem
} // namespace ZqBase
