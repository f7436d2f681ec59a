// The meeting client's device-detection page.
#include "platform/plugincore/RDaveVOClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QWidget>

namespace {

bool onGuiThread()
{
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void RDaveVOClient::setDevicePageMaker(DevicePageMaker maker)
{
    if (!onGuiThread()) {
        qDebug() << "RDaveVOClient::setDevicePageMaker refused off the GUI thread";
        return;
    }
    ZQ_RUN_ON(m_pageThread);
    m_devicePageMaker = std::move(maker);
}

QWidget *RDaveVOClient::deviceDetectionWidget()
{
    if (!onGuiThread())
        return nullptr;
    ZQ_RUN_ON(m_pageThread);
    if (!m_devicePage && m_devicePageMaker)
        m_devicePage = m_devicePageMaker();
    return m_devicePage.data();
}

void RDaveVOClient::destroyDevicePage()
{
    // A page left at the end of the application goes with it; the client
    // deletes only what it can on the thread that made it.
    if (!onGuiThread())
        return;
    ZQ_RUN_ON(m_pageThread);
    if (m_devicePage)
        delete m_devicePage.data();
    m_devicePageMaker = nullptr;
}
