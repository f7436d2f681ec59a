#pragma once

#include "qtcore/views/RViewFacadeTypes.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <list>
#include <string>

#include "mivarexwindow_export.h"

class QLabel;
class RListView;

namespace Zq::RDaveVOView {

class RDeviceMenuDelegate;
class RDeviceMenuModel;

// The camera button's pop-up: the cameras, the current one marked. A row
// pressed reports the camera's id; the component asks the presenter. A
// frameless tool window without parent that hides when it loses the focus.
class MIVAREXWINDOW_EXPORT RVideoDeviceMenu : public QWidget
{
    Q_OBJECT
public:
    explicit RVideoDeviceMenu(QWidget *parent = nullptr);
    ~RVideoDeviceMenu() override;

    void setAnchorName(const QString &name);
    void setCurrentDeviceId(const std::string &id);
    void updateDeviceList(const std::list<rudvane::RVideoInfo> &list);
    void loadStyleSheet();

    QString anchorName() const { return m_anchorName; }
    std::string currentDeviceId() const { return m_currentId; }
    int widestName() const { return m_widest; }
    RDeviceMenuModel *model() const { return m_model; }
    RListView *listView() const { return m_list; }

Q_SIGNALS:
    void signal_itemClicked(QString data);

public Q_SLOTS:
    void slot_onItemClicked(QModelIndex current);

protected:
    void showEvent(QShowEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    RDeviceMenuModel *m_model = nullptr;
    RDeviceMenuDelegate *m_delegate = nullptr;
    std::list<rudvane::RVideoInfo> m_devices;
    std::string m_currentId;
    float m_ratio = 1.0f;
    int m_maxWidth = 260;
    int m_widest = 43;
    QString m_anchorName = QStringLiteral("btnVideoMore");
    QWidget *m_title = nullptr;
    QLabel *m_titleLabel = nullptr;
    RListView *m_list = nullptr;
};

} // namespace Zq::RDaveVOView
