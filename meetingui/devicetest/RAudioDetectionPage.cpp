/*
 * Builds a column of caption, device list and test button, and turns the user's actions on them
 * into signals. Changes that code makes to the list are kept silent, so signal_deviceSelected
 * stands for a user's pick. A click on the button only asks for the opposite of the current test
 * state; the state itself moves when setTestState is called.
 */
#include "meetingui/devicetest/RAudioDetectionPage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

RAudioDetectionPage::RAudioDetectionPage(const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    m_layout = new QVBoxLayout(this);
    // The page's caption above its device list, as the system page names
    // its rows; the page sets its text.
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("captionLabel"));
    m_layout->addWidget(m_caption);
    m_devices = new QComboBox(this);
    m_devices->setObjectName(QStringLiteral("deviceCombo"));
    m_layout->addWidget(m_devices);
    m_test = new QPushButton(this);
    m_test->setObjectName(QStringLiteral("testButton"));
    m_layout->addWidget(m_test);
    connect(m_devices, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int row) {
        if (row >= 0)
            Q_EMIT signal_deviceSelected(m_devices->itemText(row));
    });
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

void RAudioDetectionPage::setDevices(const QStringList &names)
{
    // clear() and addItems() move the current row, to -1 and then to 0, which would otherwise be
    // reported as a pick.
    const QSignalBlocker block(m_devices);
    const QString current = m_devices->currentText();
    m_devices->clear();
    m_devices->addItems(names);
    // With B chosen, a new list of A and B ends on row 1 again; if B is gone, the first device
    // stays current and no signal tells of it.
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
    // An unknown name leaves the selection as it was.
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
    // The click handler reads this: while it is true, the next click sends false.
    m_testing = testing;
    m_test->setEnabled(enabled);
    m_test->setText(testing ? stopText() : startText());
}
