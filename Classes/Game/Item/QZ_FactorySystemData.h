// The armament factory data: the productions on offer in three lists and the one under way.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Item/QZ_ArmamentConfig.h"
#include "engine/Array.h"

class ReplyReader;

// Sends the five factory requests and applies their replies (15002 to 15011); the factory screens
// read the lists and the running record after each reply.
class QZ_FactorySystemData : public QZ_ManagerSingleton<QZ_FactorySystemData> {
    QZ_PROPERTY(uint32_t, RewardArmamentID)  // never set
    QZ_PROPERTY(uint32_t, ExpediteArmamentID)
    QZ_PROPERTY(uint32_t, LevelLimit)
    QZ_PROPERTY(uint32_t, VipLimit)
    QZ_PROPERTY(bool, FactoryIsBegin)
    QZ_PROPERTY(uint32_t, ExtraNumLevel)
    QZ_PROPERTY(uint32_t, ExtraNumVip)
    QZ_PROPERTY(uint16_t, LimitVipLevel)

public:
    static constexpr int kLists = 3;

    static QZ_FactorySystemData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }
    static const std::vector<uint16_t>& registeredNumbers();

    // Request 15001, no fields (reply 15002); the VIP threshold is 100 until the reply.
    void cs_armament_info();
    // Requests 15004, 15006, 15008, 15010: u32 armamentID.
    void cs_armament_begin(uint32_t armamentID);
    void cs_armament_reward(uint32_t armamentID);
    void cs_armament_expedite(uint32_t armamentID);
    void cs_armament_interrupt(uint32_t armamentID);

    uint32_t getGerCount() const { return gerArmamentArray->count(); }
    uint32_t getItemCount() const { return itemArmamentArray->count(); }
    uint32_t getDaojuCount() const { return daojuArmamentArray->count(); }
    // The production with that id in the general, item, then prop list (the last match), or none.
    QZ_ArmamentConfig* getArmamentConfigByID(uint32_t id) const;
    // List 0 (generals), 1 (items), 2 (props) of QZ_ArmamentConfig, or none.
    engine::Array* getArmamentList(int index) const;
    // The running-production record, or none.
    QZ_ArmamentConfig* getCurArmament() const { return curArmament; }
    void setCurArmament(QZ_ArmamentConfig* record);
    // Server seconds at which the running production ends; 0 without a record.
    int64_t getFinishTime() const { return curArmament ? curArmament->getNeedTime() : 0; }

    // Recomputes the VIP threshold from the unmet requirements.
    void reorderVipList();
    void reorderGerList() {}
    void reorderEquipList() {}
    void reorderDaojuList() {}

    engine::Array* gerArmamentArray;
    engine::Array* itemArmamentArray;
    engine::Array* daojuArmamentArray;
    engine::Array* vipLimitArray;  // engine::Integer values
    QZ_ArmamentConfig* curArmament = nullptr;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_FactorySystemData>;
    QZ_FactorySystemData();
    ~QZ_FactorySystemData() override;

    void sendWithID(uint16_t number, uint32_t armamentID);
    void sc_armament_info(ReplyReader& r);
    void refreshArmamentConfig(ReplyReader& r);
    void refreshArmamentInfo(ReplyReader& r);
    void stopProduction(uint32_t armamentID);
};
