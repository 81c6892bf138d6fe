// The guild shop's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its replies (none known yet) and its life, which the loading counts.
class QZ_UnionShopData : public QZ_ManagerSingleton<QZ_UnionShopData> {
public:
    static QZ_UnionShopData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

private:
    friend class QZ_ManagerSingleton<QZ_UnionShopData>;
    QZ_UnionShopData();
};
