#include "Common/QZ_SDKFactory.h"

#include "Common/QZ_SDKManager.h"

QZ_SDKFactory* QZ_SDKFactory::s_instance = nullptr;

QZ_SDKFactory* QZ_SDKFactory::getInstance() {
    if (!s_instance) s_instance = new QZ_SDKFactory();
    return s_instance;
}

void QZ_SDKFactory::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

QZ_SDKFactory::~QZ_SDKFactory() { destroySDKPlatform(); }

QZ_SDKPlatform* QZ_SDKFactory::getSDKPlatform() { return m_platform ? m_platform : createSDKPlatform(); }

QZ_SDKPlatform* QZ_SDKFactory::createSDKPlatform() {
    if (!m_platform) m_platform = new QZ_SDKManager();
    return m_platform;
}

void QZ_SDKFactory::destroySDKPlatform() { engine::safeRelease(m_platform); }

void QZ_SDKFactory::setSDKPlatform(QZ_SDKPlatform* platform) {
    engine::safeRetain(platform);
    engine::safeRelease(m_platform);
    m_platform = platform;
}
