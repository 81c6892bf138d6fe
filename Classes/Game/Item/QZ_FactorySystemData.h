// The factory (armament) data: its unlock levels, the armament lists and the production under way.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Item/QZ_ArmamentConfig.h"
#include "engine/Array.h"

// TODO: stand-in; its own subsystem reads its tables and the replies (15002) and adds the rest.
// Here: the registration of its first reply, the first request the loading sends, and the values
// the main layer reads, set by callers.
class QZ_FactorySystemData : public QZ_ManagerSingleton<QZ_FactorySystemData> {
    QZ_PROPERTY(int, LevelLimit)
    QZ_PROPERTY(int, VipLimit)
    QZ_PROPERTY(bool, FactoryIsBegin)
    QZ_PROPERTY(int64_t, FinishTime)  // server seconds at which the current production ends

public:
    static constexpr int kLists = 3;

    static QZ_FactorySystemData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Armament list 0 to 2 (QZ_ArmamentConfig), or none.
    engine::Array* getArmamentList(int index) const { return index >= 0 && index < kLists ? m_lists[index] : nullptr; }

    // Request 15001, no fields (reply 15002).
    void cs_armament_info();

private:
    friend class QZ_ManagerSingleton<QZ_FactorySystemData>;
    QZ_FactorySystemData();
    ~QZ_FactorySystemData() override;
    engine::Array* m_lists[kLists];
};
