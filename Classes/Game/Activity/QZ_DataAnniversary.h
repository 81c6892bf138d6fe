// The anniversary events: packets and the wish tree.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_DataAnniversary : public QZ_ManagerSingleton<QZ_DataAnniversary> {
public:
    static QZ_DataAnniversary* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 17501, no fields (reply 17502).
    void cs_anniversaryPacket_state();

    // Request 17801, no fields (reply 17802).
    void cs_wishAct_wishTree();

    // Request 17803, no fields (reply 17804).
    void cs_wishAct_exchange();

    // Request 17805, no fields (reply 17806).
    void cs_wishAct_welfare();

private:
    friend class QZ_ManagerSingleton<QZ_DataAnniversary>;
    QZ_DataAnniversary();
};
