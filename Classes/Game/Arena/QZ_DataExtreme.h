// The extreme challenge's data.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_DataExtreme : public QZ_ManagerSingleton<QZ_DataExtreme> {
public:
    static QZ_DataExtreme* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16801, no fields (reply 16802).
    void cs_extreme_info();

    // True while the mode cannot be entered. TODO: set by 16802's first byte.
    virtual bool getIsOpen() const { return m_isOpen; }
    virtual void setIsOpen(bool open) { m_isOpen = open; }

    // Request 16816: an extreme challenge fight's replay (reply 16817).
    void cs_extreme_replayView(uint64_t replayId);

private:
    friend class QZ_ManagerSingleton<QZ_DataExtreme>;
    QZ_DataExtreme();
    bool m_isOpen = false;
};
