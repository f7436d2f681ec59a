#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QComboBox;
class QStyledItemDelegate;
class QVBoxLayout;

namespace Zq::RDaveVOView {

// The in-meeting settings page for sharing: the video profile shared
// content is sent with, "H.264 High Profile" (2) or "H.264 Base Line" (0),
// with a tip on when the base line helps. The settings dialog stores the
// choice, presets it and decides whether it may be changed.
class MIVAREXWINDOW_EXPORT RPanelMeetingShareSetting : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelMeetingShareSetting(QWidget *parent = nullptr);
    ~RPanelMeetingShareSetting() override;

    void setProfile(int profile);
    void setProfileEnabled(bool enabled);
    QComboBox *comboBox() const { return m_combo; }
    QVBoxLayout *mainLayout() const { return m_main; }

Q_SIGNALS:
    void signal_profileChanged(int type);

private Q_SLOTS:
    void slot_comboboxindexchanged(int type);

private:
    QStyledItemDelegate *m_delegate = nullptr;
    float m_ratio = 1.0f;
    QComboBox *m_combo = nullptr;
    QVBoxLayout *m_main = nullptr;
};

} // namespace Zq::RDaveVOView
