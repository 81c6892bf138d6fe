// The factory of the platform adapter.
#pragma once

#include "Common/QZ_SDKPlatform.h"

// Process-wide; holds the one platform object (a QZ_SDKManager), made on first use.
class QZ_SDKFactory {
public:
    static QZ_SDKFactory* getInstance();
    // Drops the factory and its platform (tests).
    static void destroyInstance();

    QZ_SDKPlatform* getSDKPlatform();
    // The platform held, or none; makes neither the factory nor a platform (for destructors).
    static QZ_SDKPlatform* heldPlatform() { return s_instance ? s_instance->m_platform : nullptr; }
    // Makes the platform when none is held; returns the held one.
    QZ_SDKPlatform* createSDKPlatform();
    // Destroys the held platform; the next getSDKPlatform makes a new one.
    void destroySDKPlatform();
    // Holds the given platform (retained) in place of the one held (tests and other shells).
    void setSDKPlatform(QZ_SDKPlatform* platform);

private:
    QZ_SDKFactory() = default;
    ~QZ_SDKFactory();
    static QZ_SDKFactory* s_instance;
    QZ_SDKPlatform* m_platform = nullptr;
};
