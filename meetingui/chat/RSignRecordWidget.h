#pragma once

#include "meetingui/chat/RSignRecordData.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "mivarexwindow_export.h"

class QListView;
class QPushButton;
class RSignListDelegate;
class RSignListModel;
class RTipDialog;

// The sign-in panel's records page: one row per sign-in of the meeting and
// the export of every listed sign-in into a workbook, one sheet each.
class MIVAREXWINDOW_EXPORT RSignRecordWidget : public QWidget
{
    Q_OBJECT
public:
    struct MeetingFacts
    {
        std::function<QString()> roomName = [] { return QString(); };
        std::function<QString()> roomId = [] { return QString(); };
        std::function<QDate()> today = [] { return QDate::currentDate(); };
        // Asks where to save: (parent, caption, starting path, filter);
        // empty when the user cancels.
        std::function<QString(QWidget *, const QString &, const QString &, const QString &)>
            askSavePath;
    };

    explicit RSignRecordWidget(QWidget *parent = nullptr);
    ~RSignRecordWidget() override;

    void setMeetingFacts(MeetingFacts facts);
    const MeetingFacts &meetingFacts() const { return m_facts; }
    void setSignList(const RSignRecordList &list);
    const RSignRecordList &signList() const { return m_list; }

    RSignListModel *model() const { return m_model; }
    RSignListDelegate *delegate() const { return m_delegate; }
    QListView *listView() const { return m_view; }
    QPushButton *exportButton() const { return m_export; }
    RTipDialog *tipDialog() const;

Q_SIGNALS:
    void signal_signDetails(QString qstrSignId);
    void signal_SignListRequest();
    // The export ended: saved to that path, or not (the user was told).
    void signal_exported(bool saved, QString path);

public Q_SLOTS:
    void on_pushButton_exportAllRecord_clicked();

private:
    void tell(const QString &text, int level);

    RSignRecordList m_list;
    RSignListModel *m_model = nullptr;
    RSignListDelegate *m_delegate = nullptr;
    QListView *m_view = nullptr;
    QPushButton *m_export = nullptr;
    QPointer<RTipDialog> m_tip;
    MeetingFacts m_facts;
};
