#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The action panel: "Change", "Cancel" and the filter switch above an empty
// centre area. The switch's state is the panel's own; the buttons are
// reported by signals.
class CenterLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CenterLayoutWidget(QWidget *parent = nullptr);
    ~CenterLayoutWidget() override;

    void setFilterHoverState(int state);
    void setButtonRowMargins(int left, int top, int right, int bottom);
    void setButtonRowSpacing(int spacing);
    void setFilterRowMargins(int left, int top, int right, int bottom);
    void setButtonTexts(const QString &changeText, const QString &cancelText,
                        const QString &filterText);
    bool filterOn() const { return m_filter; }

Q_SIGNALS:
    void signal_change();
    void signal_cancel();

public Q_SLOTS:
    void slot_filteButtonClicked();

private:
    bool m_filter = false;
    QHBoxLayout *m_buttonRow = nullptr;
    QHBoxLayout *m_filterRow = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_filterButton = nullptr;
    QLabel *m_filterLabel = nullptr;
};
