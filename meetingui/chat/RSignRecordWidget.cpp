/*
 * Lays out the records page and exports its list to a workbook. setSignList puts the same records
 * into the model, which the view shows, and into m_list, which the export reads, so both change
 * together. A click on the export button asks the owner for a fresh list, gets the room's name,
 * its id, the day and a path through the callbacks in m_facts, then hands m_list to
 * RSignRecordExport. Failure raises a tip, and signal_exported reports either outcome unless the
 * user cancels.
 */
#include "meetingui/chat/RSignRecordWidget.h"

#include "meetingui/chat/RSignListDelegate.h"
#include "meetingui/chat/RSignListModel.h"
#include "meetingui/chat/RSignRecordExport.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTipDialog.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

RSignRecordWidget::RSignRecordWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RSignRecordWidget"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *head = new QFrame(this);
    head->setObjectName(QStringLiteral("frame_SignRecordHead"));
    auto *headRow = new QHBoxLayout(head);
    headRow->setSpacing(0);
    headRow->setContentsMargins(0, 0, 0, 0);
    auto *time = new QLabel(tr("Sign-in start time"), head);
    time->setObjectName(QStringLiteral("label_SignRecordTime"));
    auto *number = new QLabel(tr("Total number"), head);
    number->setObjectName(QStringLiteral("label_SignRecordNum"));
    auto *operation = new QLabel(tr("Operation"), head);
    operation->setObjectName(QStringLiteral("label_SignRecordOperation"));
    operation->setAlignment(Qt::AlignCenter);
    headRow->addWidget(time);
    headRow->addStretch(1);
    headRow->addWidget(number);
    headRow->addStretch(1);
    headRow->addWidget(operation);
    column->addWidget(head);
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("listView_SignRecordList"));
    column->addWidget(m_view);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->addStretch(1);
    m_export = new QPushButton(tr("Export all sign-in records"), this);
    m_export->setObjectName(QStringLiteral("pushButton_exportAllRecord"));
    buttonRow->addWidget(m_export);
    column->addLayout(buttonRow);

    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_model = new RSignListModel(this);
    m_delegate = new RSignListDelegate(m_model, this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->verticalScrollBar()->setSingleStep(5);
    m_view->setMouseTracking(true);
    connect(m_delegate, &RSignListDelegate::signal_signDetails, this,
            &RSignRecordWidget::signal_signDetails);
    connect(m_export, &QPushButton::clicked, this,
            &RSignRecordWidget::on_pushButton_exportAllRecord_clicked);
    // MeetingFacts leaves this callback empty by default, so the constructor supplies the real
    // file dialog. Callers can replace it to choose a path without one.
    m_facts.askSavePath = [](QWidget *parent, const QString &caption, const QString &start,
                             const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, start, filter);
    };
}

RSignRecordWidget::~RSignRecordWidget()
{
    // The tip is created without a parent, so Qt's child deletion does not reach it and it is
    // released here. The QPointer is null if no tip was ever needed.
    if (m_tip)
        m_tip->deleteLater();
}

void RSignRecordWidget::setMeetingFacts(MeetingFacts facts)
{
    // Facts given without a save prompt keep the present one. The other three callbacks are called
    // unchecked during an export, so they must not be set to empty functions.
    if (!facts.askSavePath)
        facts.askSavePath = m_facts.askSavePath;
    m_facts = std::move(facts);
}

RTipDialog *RSignRecordWidget::tipDialog() const
{
    return m_tip.data();
}

void RSignRecordWidget::setSignList(const RSignRecordList &list)
{
    // The list replaces the old rows instead of extending them.
    m_model->clear();
    for (const RSignRecord &r : list.records)
        m_model->addSign(r);
    m_list = list;
}

void RSignRecordWidget::tell(const QString &text, int level)
{
    if (!m_tip)
        m_tip = new RTipDialog(nullptr, 0);
    m_tip->setLevel(level);
    m_tip->setTipMessage(text);
    Wendrill::moveWidgetCenter(m_tip, this);
    m_tip->show();
}

void RSignRecordWidget::on_pushButton_exportAllRecord_clicked()
{
    // Goes out before m_list is read: a directly connected receiver can call setSignList at once,
    // and a list that arrives while the dialog is open is also used, since m_list is read after
    // the dialog closes.
    Q_EMIT signal_SignListRequest();
    const QString name =
        RSignRecordExport::suggestedFileName(m_facts.roomName(), m_facts.roomId(), m_facts.today());
    const QString start =
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/" + name;
    const QString chosen =
        m_facts.askSavePath(this, tr("Save Data"), start, QStringLiteral("(*.xlsx)"));
    // Cancelling is not a failed export, so there is neither a tip nor signal_exported.
    if (chosen.isEmpty())
        return;
    const QString path = RSignRecordExport::withExtension(chosen);
    QString why;
    const bool saved = RSignRecordExport::writeWorkbook(path, m_list, &why);
    if (saved) {
        rtraceLog(2, "RSignRecordWidget: {0} sign-ins exported", m_list.records.size());
    } else {
        rtraceLog(3, "RSignRecordWidget: the sign-in records were not saved: {0}",
                  why.toStdString());
        tell(tr("The sign-in records could not be saved"), 2);
    }
    Q_EMIT signal_exported(saved, path);
}
