// The player's role (the lord): its record, the server messages that keep it, its requests,
// tables, purchases and feature unlock levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Role/QZ_PayTemplete.h"
#include "Game/Role/QZ_RoleDataFields.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/Role/QZ_VipConfig.h"
#include "Game/Role/RebornTemplete.h"
#include "Game/Role/RebornUpTemplete.h"
#include "Common/QZ_LiveManagerCount.h"
#include "engine/Ref.h"

class ReplyReader;
class SerBuffer;
class SocketRequest;
namespace engine {
class Node;
}

// Process-wide, made on first use (the loading scene after login), filled by the role record
// 10102 and kept current by pushes; every screen reads it. It posts no notifications: screens read
// the accessors when they draw. Construction registers the role's 36 message numbers with the
// handler registry and reads its tables; destruction unregisters them. Main thread only.
class QZ_RoleData : public engine::Ref {
public:
    static QZ_RoleData* getInstance();
    static void destroyInstance();
    // True while a role exists (readers that must not make one ask first).
    static bool exists() { return s_instance != nullptr; }

    // --- accessor fields (virtual get/set pairs, in the order of QZ_RoleDataFields.h)
#define QZ_ROLE_ACCESSORS(type, name, init)                 \
    virtual type get##name() const { return m_##name; }     \
    virtual void set##name(type value) { m_##name = value; }
    QZ_ROLE_DATA_FIELDS(QZ_ROLE_ACCESSORS)
#undef QZ_ROLE_ACCESSORS

    // --- texts and lists
    void setName(const char* name) { m_name = name ? name : ""; }
    const char* getName() const { return m_name.c_str(); }
    void setDescription(const char* text) { m_description = text ? text : ""; }
    const char* getDescription() const { return m_description.c_str(); }
    // A null pointer leaves the number as it is.
    void setPhoneNumber(const char* number) {
        if (number) m_phoneNumber = number;
    }
    const char* getPhoneNumber() const { return m_phoneNumber.c_str(); }
    // The inviter's name of the invitation info (a single blank when none).
    void setInviterText(const char* text) { m_inviterText = text ? text : ""; }
    const char* getInviterText() const { return m_inviterText.c_str(); }
    // The settings codes of reply 10125 and how many are valid.
    const unsigned char* getSettings() const { return m_settings; }
    uint16_t getSettinglength() const { return m_settingLength; }
    static constexpr int kSettingsCapacity = 9;

    // Table rows in file order (each retained by the role).
    const std::vector<QZ_PayTemplete*>& getPayTempleteArray() const { return m_payRows; }
    void addPayTemplete(QZ_PayTemplete* row);
    const std::vector<QZ_VipConfig*>& getVipConfigArray() const { return m_vipRows; }
    const std::vector<RebornTemplete*>& getRebornTempleteArray() const { return m_rebornRows; }
    const std::vector<RebornUpTemplete*>& getRebornUpTempleteArray() const { return m_rebornUpRows; }
    // The pay table's description text, appended to the VIP message.
    const std::string& getPayDescription() const { return m_payDescription; }

    // --- dispatch and readers (each reads the fields after the message number)
    void onServerMsgRecv(engine::Node* node, void* response);
    int sc_role_info(SerBuffer* b);
    void sc_role_update_level(SerBuffer* b);
    void sc_role_update_exp(SerBuffer* b);
    void sc_role_update_coin(SerBuffer* b);
    void sc_role_update_reputation(SerBuffer* b);
    void sc_role_update_gold(SerBuffer* b);
    void sc_role_update_goldBonus(SerBuffer* b);
    void sc_role_update_vipLevel(SerBuffer* b);
    void sc_role_update_energy(SerBuffer* b);
    void sc_role_update_discoveryTimes(SerBuffer* b);
    void sc_role_update_pvpTimes(SerBuffer* b);
    void sc_role_update_plunderTimes(SerBuffer* b);
    void sc_role_update_randomPVPTimes(SerBuffer* b);
    void sc_role_update_singlePVPTimes(SerBuffer* b);
    void sc_role_update_title(SerBuffer* b);
    void sc_role_update_encounterFreeNum(SerBuffer* b);
    void sc_role_update_weiboCount(SerBuffer* b);
    void sc_role_buy_coin_value(SerBuffer* b);
    void sc_role_update_pay_info_id(SerBuffer* b);
    void sc_role_update_buyTimes(SerBuffer* b);
    void sc_role_base_config(SerBuffer* b);
    void sc_push_world_level(SerBuffer* b);
    void sc_role_update_challengegodtimes(SerBuffer* b);
    void sc_role_setting(SerBuffer* b);
    void sc_role_push_setting(SerBuffer* b);
    void sc_explore_free(SerBuffer* b);
    void sc_card_times(SerBuffer* b);
    void sc_invite_info(SerBuffer* b);
    void sc_monthVIP_info(SerBuffer* b);
    void sc_reincarnation_bang(SerBuffer* b);
    void sc_activity_rebate_changed(SerBuffer* b);
    void sc_role_pay_store(SerBuffer* b);
    void sc_role_pay_platform(SerBuffer* b);
    void sc_role_pay_sdk(SerBuffer* b);
    void sc_role_buy_energy(SerBuffer* b);

    // --- requests (return 1)
    int cs_role_info();
    int cs_role_challengegod_info();
    int cs_role_push_setting(unsigned char type, unsigned short value);
    int cs_role_setting();
    int cs_role_buy_coin_value();
    int cs_card_times();
    int cs_invite_info();
    int cs_reincarnation_bang();
    int cs_monthVIP_info();
    int cs_monthVIP_buy();
    int cs_monthVIP_get_gift();
    int cs_monthVIP_buy_reward();
    int cs_monthVIP_hron_pass();
    // 0 (and the recharge prompt) when gold plus bonus gold is below the price, else sends: 1.
    int cs_explore_free();
    int cs_role_buy_energy(unsigned char type);

    // --- shared operations
    int getCurrency(kmCurrency_Type type);
    const char* getNumChangeShow(int n);
    void checkIsNewUser();
    std::string showVipMessage(bool withDescription);
    // Screen jumps; the argument (a button or a message box) is ignored.
    void goCharge(engine::Ref* sender = nullptr);
    void goMain(engine::Ref* sender = nullptr);
    void goFirstCharge(engine::Ref* sender = nullptr);

    // --- tables
    int initPayTemplete();
    void initVipConfig();
    int initRebornTemplete();
    int initRebornUpTemplete();
    void loadLevelLimit();
    int getVipLevelUpPay();
    long long getExpByLevel(int level);
    int getLevelByExp(long long exp);
    int getExplorFreeNeedMonney();
    RebornUpTemplete* getRebornUpTemByNum();

    // --- purchases; the argument of the go* operations is ignored (button or message box)
    int getNowBuyLimit(kBuyTimesType kind);
    int getNeedGoldByTime(int kind);
    int getNeedGold() { return getNeedGoldByTime(kBuyTimesEnergy); }
    int getBuyTenNeedGold(unsigned short n);
    void goBuyEnergy(engine::Ref* sender = nullptr);
    void goBuyDiscoveryTimes(engine::Ref* sender = nullptr);
    void goBuyPvpTimes(engine::Ref* sender = nullptr);
    void goBuyPlunderTimes(engine::Ref* sender = nullptr);
    void goBuyCoin(engine::Ref* sender = nullptr);
    void buyEenergy(engine::Ref* sender = nullptr);
    void goBuyTenCoin(engine::Ref* sender = nullptr);
    void buyTen(engine::Ref* sender = nullptr);
    void goSecondTip(engine::Ref* sender = nullptr);
    void goFight(engine::Ref* sender = nullptr);
    void goDiscovery(engine::Ref* sender = nullptr);
    void goPvp(engine::Ref* sender = nullptr);
    void goPlunder(engine::Ref* sender = nullptr);
    void BagMaxGoEqu(engine::Ref* sender = nullptr);

    // The numbers the role registers, in registration order.
    static const std::vector<uint16_t>& registeredNumbers();

private:
    QZ_LiveManagerCount::Token m_liveToken{"QZ_RoleData"};  // counted among the managers the loading tears down
    QZ_RoleData();
    ~QZ_RoleData() override;

    void goBuyKind(int kind);
    void readPaymentResult(SerBuffer* b, bool storeReceipt);
    void showPayBoxes(ReplyReader& r);
    void updateCurrency(SerBuffer* b, int (QZ_RoleData::*get)() const, void (QZ_RoleData::*set)(int),
                        int achievementType);
    // Sums the prices of coin purchases first .. first + n - 1 with one read of the price file.
    int sumCoinPrices(unsigned short first, int n);
    void sendEmpty(uint16_t number);
    SocketRequest* beginRequest(uint16_t number);

    static QZ_RoleData* s_instance;

#define QZ_ROLE_MEMBER(type, name, init) type m_##name = init;
    QZ_ROLE_DATA_FIELDS(QZ_ROLE_MEMBER)
#undef QZ_ROLE_MEMBER

    std::string m_name;
    std::string m_description;
    std::vector<QZ_VipConfig*> m_vipRows;
    std::vector<QZ_PayTemplete*> m_payRows;
    std::string m_payDescription;
    std::string m_inviterText;
    unsigned char m_settings[kSettingsCapacity] = {};
    uint16_t m_settingLength = 0;
    std::string m_numberText;
    std::string m_phoneNumber;
    std::vector<RebornTemplete*> m_rebornRows;
    std::vector<RebornUpTemplete*> m_rebornUpRows;
};
