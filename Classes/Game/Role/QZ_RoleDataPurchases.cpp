// Purchases of energy, discovery, PvP and plunder counts and coins, with their prompts.
#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using R = QZ_RoleData;

namespace {

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }

// Task types the purchases count on.
constexpr int kTaskEnergy = 15;
constexpr int kTaskCoin = 7;
// The VIP level from which no higher VIP raises an allowance.
constexpr int kTopVip = 19;

// One purchase kind (1 to 5): its price rows and its prompts.
struct BuyKind {
    const char* group;     // price group of "xml/role_buyenergy.xml"
    const char* row;       // its rows
    uint16_t (QZ_RoleData::*made)() const;
    int (QZ_VipConfig::*allowance)() const;
    const char* poorTitle;  // not enough gold
    const char* poorText;
    const char* waitText;
    const char* usedTitle;  // allowance used up
    const char* usedText;
    const char* confirm;
    const char* cancel;
};

const BuyKind kKinds[] = {
    {"rolebuyenergy", "energybuy", &R::getEnergyBuyTimes, &QZ_VipConfig::getEnergyBuyLimit, "30000522", "30000521",
     "30000524", "30000522", "30000523", "30000472", "30000473"},
    {"rolebuydiscover", "discoverbug", &R::getDiscoveryBuyTimes, &QZ_VipConfig::getDiscoveryLimit, "30000525",
     "30000526", "30000529", "30000527", "30000528", "30000410", "30000411"},
    {"rolebuyPVPtime", "PVP", &R::getPvpBuyTimes, &QZ_VipConfig::getPvpLimit, "30000540", "30000541", "30000544",
     "30000542", "30000543", "30000410", "30000411"},
    {"rolebuyplunder", "plunderBuy", &R::getPlunderBuyTimes, &QZ_VipConfig::getPlunderLimit, "30000535", "30000536",
     "30000539", "30000537", "30000538", "30000410", "30000411"},
    {"rolebuycoin", "coinbug", &R::getCoinBuyTimes, &QZ_VipConfig::getCoinBuyLimit, "30000530", "30000531",
     "30000534", "30000532", "30000533", "30000410", "30000411"},
};

const BuyKind* kindOf(int kind) { return kind >= 1 && kind <= 5 ? &kKinds[kind - 1] : nullptr; }

// The price rows of a kind in "xml/role_buyenergy.xml": the first group of its name under the
// root; null when the file or the group is missing.
xmlNode* priceGroup(const QZ_XmlDoc& doc, const BuyKind& kind) {
    for (xmlNode* group : QZ_XmlElements(QZ_XmlReader::root(doc), kind.group)) return group;
    return nullptr;
}

// The "gold" of the first row whose first attribute is "times" with that count and whose second
// is "gold"; 0 when there is none.
int priceOf(xmlNode* group, const BuyKind& kind, int count) {
    for (xmlNode* row : QZ_XmlElements(group, kind.row)) {
        QZ_XmlAttrCursor c(row);
        int times = 0, gold = 0;
        if (!c.take("times", times) || times != count || !c.take("gold", gold)) continue;
        return gold;
    }
    return 0;
}

long long goldHeld(QZ_RoleData* role) { return static_cast<long long>(role->getGold()) + role->getGoldBoune(); }

}  // namespace

// The purchases of a kind the VIP level allows: the row of the VIP level, or the last row above
// the table. -1 for other kinds; 0 when the VIP table is empty (nothing to allow from).
int QZ_RoleData::getNowBuyLimit(kBuyTimesType kind) {
    const BuyKind* k = kindOf(kind);
    if (!k) return -1;
    if (m_vipRows.empty()) return 0;
    size_t v = std::min<size_t>(getVipLevel(), m_vipRows.size() - 1);
    return (m_vipRows[v]->*(k->allowance))();
}

// The gold price of the next purchase of kinds 1 to 5, by the purchases made; 0 for other kinds
// and when no row matches.
int QZ_RoleData::getNeedGoldByTime(int kind) {
    const BuyKind* k = kindOf(kind);
    if (!k) return 0;
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/role_buyenergy.xml");
    xmlNode* group = priceGroup(doc, *k);
    return group ? priceOf(group, *k, (this->*(k->made))()) : 0;
}

// The gold price of coin purchase number n.
int QZ_RoleData::getBuyTenNeedGold(unsigned short n) { return sumCoinPrices(n, 1); }

int QZ_RoleData::sumCoinPrices(unsigned short first, int n) {
    const BuyKind& coin = *kindOf(kBuyTimesCoin);
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/role_buyenergy.xml");
    xmlNode* group = priceGroup(doc, coin);
    int total = 0;
    for (int i = 0; group && i < n; ++i) total += priceOf(group, coin, static_cast<unsigned short>(first + i));
    return total;
}

// One purchase of a kind: the not-enough-gold prompt, else the request while the allowance lasts
// (with the wait mask), else the used-up prompt. Both prompts offer the recharge screen.
void QZ_RoleData::goBuyKind(int kind) {
    const BuyKind& k = *kindOf(kind);
    int price = getNeedGoldByTime(kind);
    if (goldHeld(this) < price) {
        message()->showMessage(text(k.poorTitle), text(k.poorText), text(k.confirm), text(k.cancel), this,
                               menu_selector(QZ_RoleData::goCharge),
                               kind == kBuyTimesPlunder ? menu_selector(QZ_RoleData::goSecondTip) : nullptr);
        return;
    }
    int made = (this->*(k.made))();
    int allowance = getNowBuyLimit(static_cast<kBuyTimesType>(kind));
    if (kind == kBuyTimesEnergy) engine::log("buyEnergy %d %d", made, allowance);
    if (made < allowance) {
        message()->showMessage(text(k.waitText), 600.0f);
        cs_role_buy_energy(static_cast<unsigned char>(kind));
        return;
    }
    message()->showMessage(text(k.usedTitle), text(k.usedText), text(k.confirm), text(k.cancel), this,
                           menu_selector(QZ_RoleData::goCharge), nullptr);
}

void QZ_RoleData::goBuyEnergy(engine::Ref*) { goBuyKind(kBuyTimesEnergy); }
void QZ_RoleData::goBuyDiscoveryTimes(engine::Ref*) { goBuyKind(kBuyTimesDiscovery); }
void QZ_RoleData::goBuyPvpTimes(engine::Ref*) { goBuyKind(kBuyTimesPvp); }
void QZ_RoleData::goBuyPlunderTimes(engine::Ref*) { goBuyKind(kBuyTimesPlunder); }
void QZ_RoleData::goBuyCoin(engine::Ref*) { goBuyKind(kBuyTimesCoin); }

// The energy button: full energy, an offer while purchases are left, else the top-VIP toast or
// the recharge offer.
void QZ_RoleData::buyEenergy(engine::Ref*) {
    if (getEnergy() >= getEnergyMax()) {
        message()->showMessage(text("30000506"), text("30000507"), text("30000369"));
        return;
    }
    if (getNowBuyLimit(kBuyTimesEnergy) - getEnergyBuyTimes() > 0) {
        std::string offer = QZ_Format::fillKey("30000511", getNeedGold(), getEnergyRecoveryTimes());
        message()->showMessage(text("30000512"), offer.c_str(), text("30000369"), text("30000370"), this,
                               menu_selector(QZ_RoleData::goBuyEnergy), menu_selector(QZ_RoleData::goSecondTip));
    } else if (getVipLevel() > kTopVip) {
        message()->showMessage(text("30000510"));
    } else {
        message()->showMessage(text("30000509"), text("30000508"), text("30000472"), text("30000473"), this,
                               menu_selector(QZ_RoleData::goCharge), nullptr);
    }
}

// Up to ten coin purchases at once: their summed price, the coins they bring, and a confirm that
// sends them (buyTen).
void QZ_RoleData::goBuyTenCoin(engine::Ref*) {
    int allowance = getNowBuyLimit(kBuyTimesCoin);
    int n = std::min(allowance - getCoinBuyTimes(), 10);
    int total = n > 0 ? sumCoinPrices(getCoinBuyTimes(), n) : 0;
    setbuyTime(static_cast<uint16_t>(std::max(n, 0)));
    engine::log("可以进行的招财次数 %d", getbuyTime());
    engine::log("需要消耗的元宝 %d", total);
    if (goldHeld(this) < total) {
        message()->showMessage(text("30000481"), text("10000110"), text("30000154"), text("30000013"), this,
                               menu_selector(QZ_RoleData::goCharge), nullptr);
        return;
    }
    if (getCoinBuyTimes() < allowance) {
        message()->showMessage(text("10000142"), 600.0f);
        int coins = n * (getLevel() * 500 + 10000);
        std::string offer = QZ_Format::fillKey("30000776", total, n, coins);
        engine::log("%s", offer.c_str());
        setTenCoin(coins);
        message()->showMessage(text("30000775"), offer.c_str(), text("30000139"), text("30000584"), this,
                               menu_selector(QZ_RoleData::buyTen), nullptr);
        return;
    }
    message()->showMessage(text("30000532"), text("30000489"), text("30000600"), text("30000584"), this,
                           menu_selector(QZ_RoleData::goCharge), nullptr);
}

void QZ_RoleData::buyTen(engine::Ref*) {
    message()->showMessage("", 60.0f);
    cs_role_buy_energy(kBuyTimesTenCoin);
}

// After a declined purchase: points to something else worth doing, by what is left and the level.
void QZ_RoleData::goSecondTip(engine::Ref*) {
    struct Tip {
        const char* title;
        const char* body;
        engine::SEL_MenuHandler jump;
    };
    int level = getLevel();
    Tip tip{};
    if (getEnergy() > 0) tip = {"30000513", "30000514", menu_selector(QZ_RoleData::goFight)};
    else if (level > 4 && getDiscoveryTimes() > 0) tip = {"30000515", "30000516", menu_selector(QZ_RoleData::goDiscovery)};
    else if (level > 9 && getPVPTimes() > 0) tip = {"30000517", "30000518", menu_selector(QZ_RoleData::goPvp)};
    else if (level > 19 && getPlunderTimes() > 0) tip = {"30000519", "30000520", menu_selector(QZ_RoleData::goPlunder)};
    else return;
    message()->showMessage(text(tip.title), text(tip.body), text("30000369"), text("30000370"), this, tip.jump, nullptr);
}

// The dungeon fights, or the bag-full box when the bag holds 800 items or more.
void QZ_RoleData::goFight(engine::Ref*) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    if (ItemManager::getInstance()->itemDataArray->count() >= ItemManager::kBagFull) {
        message()->showMessage("", text("60000038"), text("60000022"), this, menu_selector(QZ_RoleData::BagMaxGoEqu));
        return;
    }
    main->enterLayer(2, 17, false);
}

void QZ_RoleData::goDiscovery(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(2, 18, false);
}

void QZ_RoleData::goPvp(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 31, false);
}

void QZ_RoleData::goPlunder(engine::Ref*) {
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 32, false);
}

// The equipment bag: the main layer, then its equipment sub screen.
void QZ_RoleData::BagMaxGoEqu(engine::Ref*) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    main->enterLayer(1, 3, false);
    if (auto* layer = dynamic_cast<QZ_LayerMain*>(main->getLayerMain())) layer->enterSubLayer(3);
}

// 10106: u8 result; u8 kind; when the result is 1: u16 new counter; u16 new purchase count (a
// missing value reads 0). Other results are refusals: 2 not enough gold, 3 allowance used up,
// 4 a toast.
void QZ_RoleData::sc_role_buy_energy(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0, kind = 0;
    if (!r.read(result) || !r.read(kind)) return;
    if (result == 1) {
        message()->removeALLMessage();
        uint16_t counter = 0, made = 0;
        r.read(counter);
        r.read(made);
        switch (kind) {
            case kBuyTimesEnergy:
                setEnergy(counter);
                setEnergyBuyTimes(made);
                message()->showMessage(text("30000476"));
                QZ_TaskManager::getInstance()->addTime(kTaskEnergy, 1);
                break;
            case kBuyTimesDiscovery:
                setDiscoveryTimes(static_cast<uint8_t>(counter));
                setDiscoveryBuyTimes(made);
                message()->showMessage(text("30000477"));
                break;
            case kBuyTimesPvp:
                setPVPTimes(static_cast<uint8_t>(counter));
                setPvpBuyTimes(made);
                message()->showMessage(text("30000477"));
                break;
            case kBuyTimesPlunder:
                setPlunderTimes(static_cast<uint8_t>(counter));
                setPlunderBuyTimes(made);
                message()->showMessage(text("30000477"));
                break;
            case kBuyTimesCoin:
                setCoinBuyTimes(made);
                QZ_TaskManager::getInstance()->addTime(kTaskCoin, 1);
                break;
            case kBuyTimesTenCoin:
                setCoinBuyTimes(made);
                for (int i = 0; i < getbuyTime(); ++i) QZ_TaskManager::getInstance()->addTime(kTaskCoin, 1);
                break;
            default: break;
        }
        return;
    }
    engine::log("sc_rolebuy_energy errorcode:%d", result);
    message()->removeALLMessage();
    if (result == 2) {
        message()->showMessage(text("30000481"), text("30000478"), text("30000472"), text("30000473"), this,
                               menu_selector(QZ_RoleData::goCharge), nullptr);
    } else if (result == 3 && kind >= 1 && kind <= 5) {
        static const char* const kTitles[] = {"30000481", "30000485", "30000485", "30000485", "30000488"};
        static const char* const kTexts[] = {"30000482", "30000484", "30000486", "30000487", "30000489"};
        static const char* const kToasts[] = {"30000490", "30000491", "30000492", "30000493", "30000494"};
        if (getVipLevel() <= kTopVip) {
            message()->showMessage(text(kTitles[kind - 1]), text(kTexts[kind - 1]), text("30000479"),
                                   text("30000480"), this, menu_selector(QZ_RoleData::goCharge), nullptr);
        } else {
            message()->showMessage(text(kToasts[kind - 1]));
        }
    } else if (result == 4) {
        message()->showMessage(text("30000495"));
    }
}
