#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QComboBox;

// The settings dialog's sharing page: the H.264 profile screen sharing
// encodes with (2 High Profile, 0 Base Line).
class MIVAREXWINDOW_EXPORT RPanelMeetingShareSetting : public QWidget
{
    Q_OBJECT
public:
    explicit RPanelMeetingShareSetting(QWidget *parent = nullptr);
    ~RPanelMeetingShareSetting() override;

    // 0 Base Line, 2 High Profile; other values change nothing.
    void setProfile(int profile);
    void setProtocolEnabled(const bool &enabled);
    QComboBox *profileBox() const { return m_box; }

Q_SIGNALS:
    void signal_profileChanged(int type);

private:
    QComboBox *m_box = nullptr;
};
