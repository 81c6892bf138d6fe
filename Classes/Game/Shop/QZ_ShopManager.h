// The shops' common data: purchase counts and the box shop.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_ShopManager : public QZ_ManagerSingleton<QZ_ShopManager> {
public:
    static QZ_ShopManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10701, no fields (reply 10702).
    void cs_shop_buy_num();

    // Request 12007, no fields (reply 12008).
    void cs_box_shop_info();

private:
    friend class QZ_ManagerSingleton<QZ_ShopManager>;
    QZ_ShopManager();
};
