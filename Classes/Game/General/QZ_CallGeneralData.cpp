#include "Game/General/QZ_CallGeneralData.h"

#include <cstdlib>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/General/GeneralIds.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace general_ids;

namespace {

QZ_CallGeneralData* g_cards = nullptr;
const char* const kCostSection = "callgeneral_cost.xml";
const char* const kTakeResults = "callgeneral_take_result.xml";
const char* const kRefreshResults = "callgeneral_refresh_result.xml";
const char* const kGameInfo = "gameinfo.xml";

void addAchievement(int type, int64_t amount) {
    QZ_AchievementManager::getInstance()->addTime(static_cast<AchievementType>(type), amount);
}

// The name of an item type, "error" when it has no template.
std::string itemName(uint32_t tid) {
    ItemManager* items = ItemManager::getInstance();
    if (!items->getItemTempleteByID(static_cast<uint16_t>(tid))) return "error";
    return items->getItemNameByTid(tid);
}

}  // namespace

QZ_CallGeneralData* QZ_CallGeneralData::getInstance() {
    if (!g_cards) g_cards = new QZ_CallGeneralData();
    return g_cards;
}

void QZ_CallGeneralData::destroyInstance() { engine::safeRelease(g_cards); }

const std::vector<uint16_t>& QZ_CallGeneralData::replyNumbers() {
    static const std::vector<uint16_t> numbers = {kCardGetListReply, kCardDrawReply, kCardRefreshReply,
                                                  kCardOneKeyReply};
    return numbers;
}

QZ_CallGeneralData::QZ_CallGeneralData() : m_cards(engine::Array::create()) {
    m_cards->retain();
    for (uint16_t number : replyNumbers())
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_CallGeneralData::onServerMsgRecv), this);
}

QZ_CallGeneralData::~QZ_CallGeneralData() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    m_cards->release();
}

// ---------------------------------------------------------------- queries

sCallGeneralCard* QZ_CallGeneralData::queryCallGeneralCard(uint8_t pos) const {
    for (engine::Ref* r : *m_cards) {
        auto* card = static_cast<sCallGeneralCard*>(r);
        if (card->getPos() == pos) return card;
    }
    return nullptr;
}

int QZ_CallGeneralData::queryCurrentCallGeneralTurn() const {
    int taken = 0;
    for (engine::Ref* r : *m_cards) taken += static_cast<sCallGeneralCard*>(r)->getIsTaked() ? 1 : 0;
    return 1 + taken;
}

int QZ_CallGeneralData::queryCurrentCallGeneralState() const {
    int turn = queryCurrentCallGeneralTurn();
    if (turn >= 7) return 4;
    if (turn == 1) return m_canCallGeneral ? 1 : 0;
    return m_canCallGeneral ? 3 : 2;
}

bool QZ_CallGeneralData::readCostUnit(uint8_t row, CallGeneralCost& out) {
    DescriptionCommonUnit* unit = QZ_DescriptionCommonTable::getInstance()->getDesCommon(kCostSection, row);
    if (!unit) return false;
    out.costItem = static_cast<uint32_t>(std::atoi(unit->valueOf("costItem").c_str()));
    out.num = static_cast<uint32_t>(std::atoi(unit->valueOf("num").c_str()));
    out.costBackItem = static_cast<uint32_t>(std::atoi(unit->valueOf("costBackItem").c_str()));
    out.costRatio = static_cast<uint32_t>(std::atoi(unit->valueOf("costRatio").c_str()));
    return true;
}

CallGeneralCost QZ_CallGeneralData::queryCallGeneralCost(uint8_t row) {
    readCostUnit(row, m_cost);
    return m_cost;
}

uint32_t QZ_CallGeneralData::queryAllCallGeneralNumber(uint8_t turn) const {
    uint32_t total = 0;
    for (int row = turn; row <= kCards; ++row) {
        CallGeneralCost unit;
        if (readCostUnit(static_cast<uint8_t>(row), unit)) total += unit.num;
    }
    return total;
}

sCallGeneralCard* QZ_CallGeneralData::queryNextFreeCallGeneralCard() const {
    for (engine::Ref* r : *m_cards)
        if (static_cast<sCallGeneralCard*>(r)->getID() == 0) return static_cast<sCallGeneralCard*>(r);
    return nullptr;
}

sCallGeneralCard* QZ_CallGeneralData::queryNextUnTakedCallGeneralCard() const {
    for (engine::Ref* r : *m_cards)
        if (!static_cast<sCallGeneralCard*>(r)->getIsTaked()) return static_cast<sCallGeneralCard*>(r);
    return nullptr;
}

// Fewer tokens held than the current turn asks.
bool QZ_CallGeneralData::queryCanPopupCostTip() {
    CallGeneralCost cost = queryCallGeneralCost(static_cast<uint8_t>(queryCurrentCallGeneralTurn()));
    return ItemManager::getInstance()->getItemEntityCount(cost.costItem) < cost.num;
}

// The current turn's price: description 18 of "gameinfo.xml" with (tokens, token name) when
// enough are held, with (stand-ins, stand-in name) when none are; description 19 with (held,
// token name, stand-ins for the rest, stand-in name) between. Empty without the turn's unit.
std::string QZ_CallGeneralData::queryCallGeneralTakeTip() {
    CallGeneralCost cost;
    if (!readCostUnit(static_cast<uint8_t>(queryCurrentCallGeneralTurn()), cost)) return std::string();
    m_cost = cost;
    uint32_t held = ItemManager::getInstance()->getItemEntityCount(cost.costItem);
    if (held >= cost.num)
        return QZ_Format::fill(QZ_GameInfo::GetDescription(kGameInfo, 18), cost.num, itemName(cost.costItem));
    if (held == 0)
        return QZ_Format::fill(QZ_GameInfo::GetDescription(kGameInfo, 18), cost.num * cost.costRatio,
                               itemName(cost.costBackItem));
    return QZ_Format::fill(QZ_GameInfo::GetDescription(kGameInfo, 19), held, itemName(cost.costItem),
                           cost.costRatio * (cost.num - held), itemName(cost.costBackItem));
}

// Codes 1 and 2: a general or item card of that id, one of it; 3, 4, 5: an item card of gold,
// coin or reputation with the value as its number; other codes leave the card as it is.
void QZ_CallGeneralData::convertDataToCard(sCallGeneralCard* card, kmCardType code, uint32_t value) {
    if (!card) return;
    switch (code) {
        case kmCardType_General:
        case kmCardType_Item:
            card->setType(code);
            card->setID(value);
            card->setNum(1);
            break;
        case kmCardType_Gold:
        case kmCardType_Coin:
        case kmCardType_Reputation:
            card->setType(kmCardType_Item);
            card->setID(code == kmCardType_Gold ? kItemGold : code == kmCardType_Coin ? kItemCoin : kItemReputation);
            card->setNum(value);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- requests

void QZ_CallGeneralData::cs_card_get_list() {
    SocketClient::getInstance()->sendRequest(SocketClient::getInstance()->newRequest(kCardGetList));
}

void QZ_CallGeneralData::cs_card_draw(uint8_t pos) {
    SocketRequest* r = SocketClient::getInstance()->newRequest(kCardDraw);
    r->getBuffer()->WriteUINT8(pos);
    SocketClient::getInstance()->sendRequest(r);
    m_takePos = pos;
    QZ_Message::sharedQZ_Message()->showMessage("", 60.0f);
}

// Needs a refresh left ("60000287" otherwise, nothing sent).
void QZ_CallGeneralData::cs_card_refresh() {
    if (QZ_RoleData::getInstance()->getRefreshTimes() <= 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("60000287").c_str());
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(" ", 60.0f);
    SocketClient::getInstance()->sendRequest(SocketClient::getInstance()->newRequest(kCardRefresh));
}

void QZ_CallGeneralData::cs_card_onekey() {
    SocketClient::getInstance()->sendRequest(SocketClient::getInstance()->newRequest(kCardOneKey));
    QZ_Message::sharedQZ_Message()->showMessage(QZ_GameInfo::GetDescription(kGameInfo, 0).c_str(), 15.0f);
}

// ---------------------------------------------------------------- replies

void QZ_CallGeneralData::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    switch (number) {
        case kCardGetListReply: sc_card_get_list(b); break;
        case kCardDrawReply: sc_card_draw(b); break;
        case kCardRefreshReply: sc_card_refresh(b); break;
        case kCardOneKeyReply: sc_card_onekey(b); break;
        default: break;
    }
}

void QZ_CallGeneralData::dealEmptyCards() {
    m_cards->removeAllObjects();
    for (int pos = 0; pos < kCards; ++pos) {
        sCallGeneralCard* card = new sCallGeneralCard();
        card->setPos(static_cast<uint8_t>(pos));
        m_cards->addObject(card);
        card->release();
    }
}

void QZ_CallGeneralData::fillFreeCards(ReplyReader& r) {
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, 5); each.next();) {
        uint8_t code = 0;
        uint32_t value = 0;
        if (!r.read(code) || !r.read(value)) break;
        if (sCallGeneralCard* card = queryNextFreeCallGeneralCard())
            convertDataToCard(card, static_cast<kmCardType>(code), value);
    }
}

// 11102: six empty cards; u16 count, count {u8 pos, u8 code, u32 value}: taken cards; then u16
// count, count {u8 code, u32 value} filling the next free cards. Entries without a card are
// read and dropped.
void QZ_CallGeneralData::sc_card_get_list(SerBuffer* b) {
    ReplyReader r(b);
    dealEmptyCards();
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, 6); each.next();) {
        uint8_t pos = 0, code = 0;
        uint32_t value = 0;
        if (!r.read(pos) || !r.read(code) || !r.read(value)) break;
        if (sCallGeneralCard* card = queryCallGeneralCard(pos)) {
            card->setIsTaked(true);
            convertDataToCard(card, static_cast<kmCardType>(code), value);
        }
    }
    fillFreeCards(r);
    m_canCallGeneral = false;
}

// Removes tokens (unit 1's item) from the local bag; the count is kept whole.
void QZ_CallGeneralData::removeTokens(uint32_t count) const {
    CallGeneralCost unit1;
    if (count == 0 || !readCostUnit(1, unit1)) return;
    ItemManager::getInstance()->removeItemByTypeID(static_cast<uint16_t>(unit1.costItem), count);
}

// u8 pos P, u16 n, and for n >= 1 one {u8 code, u32 value}. The drawn card N (taken, at P)
// replaces the first card with the same reward, whose place goes to the card that lay at P; with
// no such card the table stays. The tokens of the turn being drawn (its unit, read before the
// reply changes the table) are deducted unless the drawn reward is the token itself.
void QZ_CallGeneralData::applyDraw(ReplyReader& r) {
    addAchievement(kAchieveCardDraw, 1);
    CallGeneralCost price;
    bool priced = readCostUnit(static_cast<uint8_t>(queryCurrentCallGeneralTurn()), price);
    CallGeneralCost unit1;
    bool haveToken = readCostUnit(1, unit1);
    uint8_t pos = 0;
    uint16_t n = 0;
    r.read(pos);
    r.read(n);
    bool deduct = true;
    uint8_t code = 0;
    uint32_t value = 0;
    if (n >= 1 && r.read(code) && r.read(value)) {
        sCallGeneralCard* drawn = new sCallGeneralCard();
        drawn->setPos(pos);
        convertDataToCard(drawn, static_cast<kmCardType>(code), value);
        drawn->setIsTaked(true);
        sCallGeneralCard* atPos = queryCallGeneralCard(pos);
        for (unsigned i = 0; i < m_cards->count(); ++i) {
            auto* match = static_cast<sCallGeneralCard*>(m_cards->objectAtIndex(i));
            if (!match->sameReward(*drawn)) continue;
            if (atPos) atPos->setPos(match->getPos());
            m_cards->removeObjectAtIndex(i);
            m_cards->addObject(drawn);
            if (haveToken && drawn->getID() == unit1.costItem) deduct = false;
            break;
        }
        drawn->release();
    }
    if (deduct && priced) removeTokens(price.num);
    m_canCallGeneral = false;
}

// 11106: u8 result; 1 the drawn card (applyDraw); 2 the pay dialog; others their tip.
void QZ_CallGeneralData::sc_card_draw(SerBuffer* b) {
    ReplyReader r(b);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    if (result == 1)
        applyDraw(r);
    else if (result == 2)
        showPayDialog();
    else
        QZ_GameInfo::ShowWndTip(kTakeResults, result, QZ_TextMgr::getText("10000005"));
}

// 11108: u8 result; 1: six empty cards filled by u16 count, count {u8 code, u32 value}; 2 the
// shortage notice (sub-type 12); others their tip.
void QZ_CallGeneralData::sc_card_refresh(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result == 1) {
        dealEmptyCards();
        fillFreeCards(r);
        m_canCallGeneral = false;
    } else if (result == 2) {
        WarningManager::getInstance()->GoNoticeWarning(nullptr, 12, 0);
    } else {
        QZ_GameInfo::ShowWndTip(kRefreshResults, result, QZ_TextMgr::getText("10000005"));
    }
}

// 11121: u8 result; 1: u16 n, n {u8 pos, u8 code, u32 value}, each card taken and filled; the
// tokens of every remaining turn are deducted unless a drawn card is the token itself.
void QZ_CallGeneralData::sc_card_onekey(SerBuffer* b) {
    ReplyReader r(b);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    if (result == 2) {
        showPayDialog();
        return;
    }
    if (result != 1) {
        QZ_GameInfo::ShowWndTip(kTakeResults, result, QZ_TextMgr::getText("10000005"));
        return;
    }
    uint32_t total = queryAllCallGeneralNumber(static_cast<uint8_t>(queryCurrentCallGeneralTurn()));
    CallGeneralCost unit1;
    bool haveToken = readCostUnit(1, unit1);
    uint16_t count = 0;
    r.read(count);
    uint32_t n = r.bounded(count, 6);
    addAchievement(kAchieveCardDraw, n);
    bool drewToken = false;
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t pos = 0, code = 0;
        uint32_t value = 0;
        if (!r.read(pos) || !r.read(code) || !r.read(value)) break;
        sCallGeneralCard* card = queryCallGeneralCard(pos);
        if (!card) continue;
        card->setIsTaked(true);
        convertDataToCard(card, static_cast<kmCardType>(code), value);
        if (haveToken && card->getID() == unit1.costItem) drewToken = true;
    }
    if (!drewToken) removeTokens(total);
    m_canCallGeneral = false;
}

// A two-button box: title "gameinfo.xml" 23, text "callgeneral_take_result.xml" 2, confirm
// caption "gameinfo.xml" 30, cancel caption 15.
void QZ_CallGeneralData::showPayDialog() {
    std::string title = QZ_GameInfo::GetDescription(kGameInfo, 23);
    std::string text = QZ_GameInfo::GetDescription(kTakeResults, 2);
    std::string confirm = QZ_GameInfo::GetDescription(kGameInfo, 30);
    std::string cancel = QZ_GameInfo::GetDescription(kGameInfo, 15);
    QZ_Message::sharedQZ_Message()->showMessage(title.c_str(), text.c_str(), confirm.c_str(), cancel.c_str(), this,
                                                menu_selector(QZ_CallGeneralData::onConfirmPay), nullptr);
}

void QZ_CallGeneralData::onConfirmPay(engine::Ref*) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    auto* main = scene ? dynamic_cast<QZ_SceneMain*>(scene->getChildByTag(QZ_SceneMain::kTag)) : nullptr;
    if (main) main->enterLayer(5, 62, 0);
}
