/*
 * Gives the speaker and microphone pages a combo box of device names, a test button and a text
 * view for when there is no device. What the user does goes out as signal_deviceSelected and
 * signal_testClicked; the owner answers through setDevices(), setCurrentDevice() and
 * setTestState(), which change the page without announcing a choice. The combo box itself holds
 * the device names. A derived constructor supplies the texts and calls setTestState() so that the
 * button gets its label.
 */
#include "programkit/devicetest/RAudioDetectionPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

RAudioDetectionPage::RAudioDetectionPage(const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_views = new QStackedWidget(this);
    m_views->setObjectName(QStringLiteral("deviceStack"));
    outer->addWidget(m_views);
    auto *view = new QWidget(m_views);
    view->setObjectName(QStringLiteral("deviceView"));
    m_layout = new QVBoxLayout(view);
    // The page's caption above its device list, as the system page names
    // its rows; the page sets its text.
    m_caption = new QLabel(view);
    m_caption->setObjectName(QStringLiteral("captionLabel"));
    m_layout->addWidget(m_caption);
    m_devices = new QComboBox(view);
    m_devices->setObjectName(QStringLiteral("deviceCombo"));
    m_layout->addWidget(m_devices);
    m_empty = new QLabel(m_views);
    m_empty->setObjectName(QStringLiteral("emptyView"));
    m_empty->setAlignment(Qt::AlignCenter);
    // The order of adding fixes the indexes setDevices() switches between: 0 for the device view,
    // 1 for the empty one.
    m_views->addWidget(view);
    m_views->addWidget(m_empty);
    // No device until a list says otherwise.
    m_views->setCurrentWidget(m_empty);
    // No label yet: startText() is pure virtual here and has no override to call until the derived
    // constructor runs.
    m_test = new QPushButton(view);
    m_test->setObjectName(QStringLiteral("testButton"));
    m_layout->addWidget(m_test);
    connect(m_devices, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int row) {
        if (row >= 0)
            Q_EMIT signal_deviceSelected(m_devices->itemText(row));
    });
    // A click changes no state here: it asks for the opposite of m_testing, which moves when
    // setTestState() is called.
    connect(m_test, &QPushButton::clicked, this, [this] { Q_EMIT signal_testClicked(!m_testing); });
}

RAudioDetectionPage::~RAudioDetectionPage() = default;

void RAudioDetectionPage::setCaption(const QString &text)
{
    m_caption->setText(text);
}

QString RAudioDetectionPage::caption() const
{
    return m_caption->text();
}

void RAudioDetectionPage::setEmptyText(const QString &text)
{
    m_empty->setText(text);
}

bool RAudioDetectionPage::deviceViewShown() const
{
    return m_views->currentWidget() != m_empty;
}

void RAudioDetectionPage::setDevices(const QStringList &names)
{
    m_views->setCurrentIndex(names.isEmpty() ? 1 : 0);
    if (names.isEmpty())
        m_test->setEnabled(false);
    else if (!m_test->isEnabled() && !m_testing)
        m_test->setEnabled(true);
    // Clearing and refilling move the current index, which would otherwise be announced as a
    // choice. The old device is found again by name: with B current, a new list A, B keeps B; if B
    // is gone, the first entry becomes current, unannounced.
    const QSignalBlocker block(m_devices);
    const QString current = m_devices->currentText();
    m_devices->clear();
    m_devices->addItems(names);
    const int row = m_devices->findText(current);
    if (row >= 0)
        m_devices->setCurrentIndex(row);
}

QStringList RAudioDetectionPage::devices() const
{
    QStringList names;
    for (int i = 0; i < m_devices->count(); ++i)
        names << m_devices->itemText(i);
    return names;
}

void RAudioDetectionPage::setCurrentDevice(const QString &name)
{
    if (m_devices->currentText() == name)
        return;
    const int row = m_devices->findText(name);
    if (row < 0)
        return;
    const QSignalBlocker block(m_devices);
    m_devices->setCurrentIndex(row);
}

QString RAudioDetectionPage::currentDevice() const
{
    return m_devices->currentText();
}

void RAudioDetectionPage::setTestState(bool enabled, bool testing)
{
    m_testing = testing;
    // No device, no test.
    m_test->setEnabled(enabled && deviceViewShown());
    m_test->setText(testing ? stopText() : startText());
}
