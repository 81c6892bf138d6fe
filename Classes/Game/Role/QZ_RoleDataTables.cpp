// The role's tables: pay products, VIP levels, rebirths, and the look-ups read on demand.
#include <cstdlib>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Log.h"

namespace {

const char* const kPayTable = "xml/shop/pay.xml";
const char* const kVipTable = "xml/role_vip_config.xml";
const char* const kRebornTable = "xml/reborn_info.xml";
const char* const kRebornUpTable = "xml/reborn_up.xml";
const char* const kLevelExpTable = "xml/role_level_exp.xml";
const char* const kUnlockMoneyTable = "xml/role_unlock_money.xml";

// Takes an attribute into a setter of the row when the cursor stands on it.
template <class Field, class Row, class Arg>
void takeInto(QZ_XmlAttrCursor& c, const char* name, Row* row, void (Row::*set)(Arg)) {
    Field v{};
    if (c.take(name, v)) (row->*set)(v);
}

// Reads the "info" children of a rebirth table into rows; an "info" without attributes is logged
// and skipped. 0 when the file is missing.
template <class Row, class ReadRow>
int readInfoRows(const char* table, std::vector<Row*>& rows, ReadRow readRow) {
    QZ_XmlDoc doc = QZ_XmlReader::load(table);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return 0;
    for (xmlNode* element : QZ_XmlElements(root, "info")) {
        if (!QZ_XmlAttrCursor::hasAttributes(element)) {
            engine::log("Error: explore empty item in templete.");
            continue;
        }
        Row* row = new Row();
        QZ_XmlAttrCursor c(element);
        readRow(c, row);
        rows.push_back(row);
    }
    return 1;
}

}  // namespace

// "xml/shop/pay.xml": the "pay" and "firstPay" children of the root with attributes. One whose
// first attribute is "desc" gives the pay description (the last one wins); any other is a product,
// read by the ordered walk id, icon, gold, extreward, bonus, price. 0 when the file is missing.
int QZ_RoleData::initPayTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kPayTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return 0;
    for (xmlNode* row : QZ_XmlElements(root)) {
        if (!xmlStrEqual(row->name, BAD_CAST "pay") && !xmlStrEqual(row->name, BAD_CAST "firstPay")) continue;
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        QZ_XmlAttrCursor c(row);
        if (c.at("desc")) {
            m_payDescription = c.value();
            continue;
        }
        QZ_PayTemplete* pay = new QZ_PayTemplete();
        takeInto<uint32_t>(c, "id", pay, &QZ_PayTemplete::setID);
        c.take("icon", pay->m_Icon);
        takeInto<int>(c, "gold", pay, &QZ_PayTemplete::setGold);
        takeInto<int>(c, "extreward", pay, &QZ_PayTemplete::setExtreward);
        takeInto<int>(c, "bonus", pay, &QZ_PayTemplete::setBonus);
        takeInto<int>(c, "price", pay, &QZ_PayTemplete::setPrice);
        m_payRows.push_back(pay);
    }
    return 1;
}

// "xml/role_vip_config.xml": what one purchase brings from the root's attributes, then one row
// per "vip" child in file order (row k must be VIP level k); attributes in any order.
void QZ_RoleData::initVipConfig() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kVipTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return;
    QZ_XmlAttrCursor::find(root, "energyrecovery", m_EnergyRecoveryTimes);
    QZ_XmlAttrCursor::find(root, "dicoveryrecovery", m_DiscoveryRecoveryTimes);
    QZ_XmlAttrCursor::find(root, "pvprecovery", m_PvpRecoveryTimes);
    QZ_XmlAttrCursor::find(root, "plunderrecovery", m_PlunderRecoveryTimes);
    QZ_XmlAttrCursor::find(root, "coinrecovery", m_CoinRecoveryimes);
    for (xmlNode* row : QZ_XmlElements(root, "vip")) {
        QZ_VipConfig* vip = new QZ_VipConfig();
        short level = 0;
        int energy = 0, discovery = 0, pvp = 0, plunder = 0, coin = 0;
        int64_t pay = 0;
        QZ_XmlAttrCursor::find(row, "level", level);
        QZ_XmlAttrCursor::find(row, "energybuymax", energy);
        QZ_XmlAttrCursor::find(row, "dicoverybuymax", discovery);
        QZ_XmlAttrCursor::find(row, "pvpbuymax", pvp);
        QZ_XmlAttrCursor::find(row, "plunderbuymax", plunder);
        QZ_XmlAttrCursor::find(row, "coinbuymax", coin);
        QZ_XmlAttrCursor::find(row, "lvuppay", pay);
        vip->setlevel(level);
        vip->setEnergyBuyLimit(energy);
        vip->setDiscoveryLimit(discovery);
        vip->setPvpLimit(pvp);
        vip->setPlunderLimit(plunder);
        vip->setCoinBuyLimit(coin);
        vip->setLvuppay(pay);
        m_vipRows.push_back(vip);
    }
}

// "xml/reborn_info.xml": one row per "info" child, read by the ordered walk rebornnum, need,
// costid1, costnum1 ... costid8, costnum8, intro, frame. Each cost id taken fills the next free id
// place and each count the next free count place, so the k-th id pairs with the k-th count.
int QZ_RoleData::initRebornTemplete() {
    static const char* const kCostNames[] = {"costid1", "costnum1", "costid2", "costnum2", "costid3", "costnum3",
                                             "costid4", "costnum4", "costid5", "costnum5", "costid6", "costnum6",
                                             "costid7", "costnum7", "costid8", "costnum8"};
    return readInfoRows(kRebornTable, m_rebornRows, [](QZ_XmlAttrCursor& c, RebornTemplete* reborn) {
        takeInto<int>(c, "rebornnum", reborn, &RebornTemplete::setRebornNum);
        takeInto<std::string>(c, "need", reborn, &RebornTemplete::setRebornNeed);
        int ids = 0, counts = 0;
        for (int i = 0; i < 2 * RebornTemplete::kCostSlots; ++i) {
            int v = 0;
            if (!c.take(kCostNames[i], v)) continue;
            if (i % 2 == 0) reborn->CostId[ids++] = v;
            else reborn->CostNum[counts++] = v;
        }
        takeInto<std::string>(c, "intro", reborn, &RebornTemplete::setRebornIntro);
        takeInto<std::string>(c, "frame", reborn, &RebornTemplete::setFramePic);
    });
}

// "xml/reborn_up.xml": one row per "info" child, ordered walk rebornnum, pvpup, tittleup, morale.
int QZ_RoleData::initRebornUpTemplete() {
    return readInfoRows(kRebornUpTable, m_rebornUpRows, [](QZ_XmlAttrCursor& c, RebornUpTemplete* up) {
        takeInto<int>(c, "rebornnum", up, &RebornUpTemplete::setRebornNum);
        takeInto<int>(c, "pvpup", up, &RebornUpTemplete::setPvpUp);
        takeInto<int>(c, "tittleup", up, &RebornUpTemplete::setTitleUp);
        takeInto<int>(c, "morale", up, &RebornUpTemplete::setMoraleUp);
    });
}

// Gold still to recharge for the next VIP level: row v + 1's total minus the gold recharged;
// 0 above VIP 19, and 0 when the table has no row v + 1.
int QZ_RoleData::getVipLevelUpPay() {
    size_t v = getVipLevel();
    if (v > 19 || v + 1 >= m_vipRows.size()) return 0;
    return static_cast<int>(m_vipRows[v + 1]->getLvuppay() - getGoldPay());
}

// The "exp" of the first "level" row whose "value" is the level; 0 when there is none.
long long QZ_RoleData::getExpByLevel(int level) {
    QZ_XmlDoc doc = QZ_XmlReader::load(kLevelExpTable);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "level")) {
        int value = 0;
        QZ_XmlAttrCursor::find(row, "value", value);
        if (value != level) continue;
        int32_t exp = 0;
        QZ_XmlAttrCursor::find(row, "exp", exp);
        return exp;
    }
    return 0;
}

// Walks the "level" rows and their attributes in document order: a "value" sets the current
// level (1 before the first), an "exp" above exp answers it. 0 when no row qualifies.
int QZ_RoleData::getLevelByExp(long long exp) {
    QZ_XmlDoc doc = QZ_XmlReader::load(kLevelExpTable);
    int level = 1;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "level")) {
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            if (c.at("value")) {
                c.read(level);
            } else if (c.at("exp")) {
                int32_t rowExp = 0;
                c.read(rowExp);
                if (exp < rowExp) return level;
            }
        }
    }
    return 0;
}

// The "needmoney" of the "pos" row (attributes "value" then "needmoney") whose value is the
// encounter-free count + 1; -1 when none.
int QZ_RoleData::getExplorFreeNeedMonney() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kUnlockMoneyTable);
    int wanted = getEnCounterFreeNum() + 1;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "pos")) {
        QZ_XmlAttrCursor c(row);
        int value = 0, money = 0;
        if (!c.take("value", value) || !c.take("needmoney", money)) continue;
        if (value == wanted) return money;
    }
    return -1;
}

// The bonuses of the current rebirth count; null without rebirths or beyond the table.
RebornUpTemplete* QZ_RoleData::getRebornUpTemByNum() {
    size_t n = getRebornNum();
    if (n == 0 || n > m_rebornUpRows.size()) return nullptr;
    return m_rebornUpRows[n - 1];
}
