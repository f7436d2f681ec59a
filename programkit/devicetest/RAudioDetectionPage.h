#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// What the speaker and microphone pages share: the device list and the test
// button, or, while the list is empty, the page's "none found" view (as the
// camera page has). Changes made from outside (the bus) are applied without
// running the page's own change handling.
class RAudioDetectionPage : public QWidget
{
    Q_OBJECT
public:
    explicit RAudioDetectionPage(const QString &objectName, QWidget *parent = nullptr);
    ~RAudioDetectionPage() override;

    // An empty list shows the "none found" view and disables the test.
    void setDevices(const QStringList &names);
    QStringList devices() const;
    bool deviceViewShown() const;
    // Selects the device of that name when it differs from the current one.
    void setCurrentDevice(const QString &name);
    QString currentDevice() const;
    // The test button: enabled by the first flag; "stop" while testing.
    void setTestState(bool enabled, bool testing);
    QPushButton *testButton() const { return m_test; }
    QString caption() const;

Q_SIGNALS:
    void signal_deviceSelected(const QString &name);
    void signal_testClicked(bool start);

protected:
    QVBoxLayout *pageLayout() const { return m_layout; }
    // Under the caption: the device list (row 1), then the test button.
    static constexpr int kLevelRow = 2;
    void setCaption(const QString &text);
    // Called by the page's constructor: the "none found" view's text.
    void setEmptyText(const QString &text);
    virtual QString startText() const = 0;
    virtual QString stopText() const = 0;

private:
    QStackedWidget *m_views = nullptr;
    QLabel *m_empty = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_caption = nullptr;
    QComboBox *m_devices = nullptr;
    QPushButton *m_test = nullptr;
    bool m_testing = false;
};
