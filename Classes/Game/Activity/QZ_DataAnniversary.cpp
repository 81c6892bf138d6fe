#include "Game/Activity/QZ_DataAnniversary.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Activity/ActivityTemplete.h"
#include "Game/Activity/RedPacketInfo.h"
#include "Game/Activity/RedPacketLevel.h"
#include "Game/Activity/WishActWishExchangeInfo.h"
#include "Game/Activity/WishActWishTreeInfo.h"
#include "Game/Activity/WishActWishwelfareInfo.h"
#include "Game/Activity/p_draw_ex.h"
#include "Game/Activity/p_draw_we.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

using namespace AnniversaryIds;

namespace {
// A level at least: u16 level, u32 opens today, u8 packets a time, u32 packets, an empty block.
constexpr uint32_t kLevelBytes = 2 + 4 + 1 + 4 + QZ_RewardData::kEmptyBlockBytes;
// A draw at least: u16 id, u8 left, u32 condition, u32 points (exchange) / u8 in all (welfare),
// u16 block count.
constexpr uint32_t kExchangeDrawBytes = 2 + 1 + 4 + 4 + 2;
constexpr uint32_t kWelfareDrawBytes = 2 + 1 + 1 + 4 + 2;

QZ_Message* prompts() { return QZ_Message::sharedQZ_Message(); }

template <class Fields>
void sendWaiting(uint16_t number, uint16_t reply, Fields write) {
    prompts()->showMessage("", kWait);
    sendRequestWith(number, write, reply);
}

// u16 count, count reward blocks appended to the array (or dropped without one); false when cut.
bool readBlocks(ReplyReader& r, engine::Array* into) {
    uint16_t count = 0;
    if (!r.u16(count)) return false;
    for (auto list = r.entries(count, QZ_RewardData::kEmptyBlockBytes); list.next();) {
        QZ_RewardData* block = QZ_RewardData::create(r);
        if (r.failed()) return false;
        if (into) into->addObject(block);
    }
    return !r.failed();
}
}  // namespace

QZ_DataAnniversary::QZ_DataAnniversary()
    : QZ_ManagerSingleton("QZ_DataAnniversary", {kPacketStateReply, kPacketInfoReply, kPacketOpenReply, kWishTreeReply,
                                                 kExchangeReply, kWelfareReply, kOpenPush, kWishOneReply, kWishTenReply,
                                                 kExDrawReply, kWelDrawReply, kUpdatePush}),
      redPacketInfo(RedPacketInfo::create()),
      activityArray(engine::Array::create()),
      wishTreeInfo(WishActWishTreeInfo::create()),
      wishExchangeInfo(WishActWishExchangeInfo::create()),
      wishWelfareInfo(WishActWishwelfareInfo::create()) {
    m_Tag1 = m_Tag2 = m_Tag3 = m_Tag4 = true;
    for (engine::Ref* r : {static_cast<engine::Ref*>(redPacketInfo), static_cast<engine::Ref*>(activityArray),
                           static_cast<engine::Ref*>(wishTreeInfo), static_cast<engine::Ref*>(wishExchangeInfo),
                           static_cast<engine::Ref*>(wishWelfareInfo)})
        r->retain();
}

QZ_DataAnniversary::~QZ_DataAnniversary() {
    redPacketInfo->release();
    activityArray->release();
    wishTreeInfo->release();
    wishExchangeInfo->release();
    wishWelfareInfo->release();
}

// Asked by the loading unseen: no wait mask, which would close other prompts.
void QZ_DataAnniversary::cs_anniversaryPacket_state() { sendEmptyRequest(kPacketState, kPacketStateReply); }

void QZ_DataAnniversary::cs_anniversaryPacket_info() {
    setTag4(false);
    sendWaiting(kPacketInfo, kPacketInfoReply, [](SerBuffer*) {});
}

void QZ_DataAnniversary::cs_anniversaryPacket_open(uint16_t level) {
    sendWaiting(kPacketOpen, kPacketOpenReply, [&](SerBuffer* b) { b->WriteUINT16(level); });
}

void QZ_DataAnniversary::cs_wishAct_wishTree() {
    setTag1(false);
    sendEmptyRequest(kWishTree, kWishTreeReply);
}

void QZ_DataAnniversary::cs_wishAct_exchange() {
    setTag2(false);
    sendEmptyRequest(kExchange, kExchangeReply);
}

void QZ_DataAnniversary::cs_wishAct_welfare() {
    setTag3(false);
    sendEmptyRequest(kWelfare, kWelfareReply);
}

void QZ_DataAnniversary::cs_wishAct_wishOne(uint8_t mode) {
    sendWaiting(kWishOne, kWishOneReply, [&](SerBuffer* b) { b->WriteUINT8(mode); });
}

void QZ_DataAnniversary::cs_wishAct_wishTen() { sendWaiting(kWishTen, kWishTenReply, [](SerBuffer*) {}); }

void QZ_DataAnniversary::cs_wishAct_exDraw(uint16_t drawID) {
    sendWaiting(kExDraw, kExDrawReply, [&](SerBuffer* b) { b->WriteUINT16(drawID); });
}

void QZ_DataAnniversary::cs_wishAct_welDraw(uint16_t drawID) {
    sendWaiting(kWelDraw, kWelDrawReply, [&](SerBuffer* b) { b->WriteUINT16(drawID); });
}

void QZ_DataAnniversary::refreshActivityArray() {
    activityArray->removeAllObjects();
    auto add = [this](int type) {
        ActivityTemplete* a = ActivityTemplete::create();
        a->setActivityType(type);
        a->setPos(static_cast<int32_t>(activityArray->count()));
        activityArray->addObject(a);
    };
    if (redPacketInfo->getpacketState() == 1) add(kAnniversaryRedPacket);
    if (wishTreeInfo->getIsOpen()) add(kAnniversaryWishTree);
    if (wishExchangeInfo->getIsOpen()) add(kAnniversaryWishExchange);
    if (wishWelfareInfo->getIsOpen()) add(kAnniversaryWishWelfare);
}

bool QZ_DataAnniversary::checkRedPackage() const {
    for (engine::Ref* o : *redPacketInfo->getLevels()) {
        auto* level = static_cast<RedPacketLevel*>(o);
        if (level->getPacketNum() != 0 && level->getTodayOpenTime() < redPacketInfo->getPacketMaxOpenTime()) return true;
    }
    return false;
}

bool QZ_DataAnniversary::isAnyOpen() const {
    return redPacketInfo->getpacketState() == 1 || wishTreeInfo->getIsOpen() || wishExchangeInfo->getIsOpen() ||
           wishWelfareInfo->getIsOpen();
}

void QZ_DataAnniversary::notify(const char* text) const { prompts()->showMessage(text); }

// Only the replies of requests that showed the wait mask end it: the others come unasked or to a
// request made unseen, and would close the player's prompts.
void QZ_DataAnniversary::onReply(uint16_t number, SerBuffer* buffer) {
    switch (number) {
        case kPacketInfoReply: case kPacketOpenReply: case kWishOneReply: case kWishTenReply: case kExDrawReply:
        case kWelDrawReply: prompts()->removeALLMessage(); break;
        default: break;
    }
    ReplyReader r(buffer);
    switch (number) {
        case kPacketStateReply: r.readSet<uint8_t>(redPacketInfo, &RedPacketInfo::setpacketState); break;
        case kPacketInfoReply: sc_packet_info(r); break;
        case kPacketOpenReply: {
            // 1 is the opening cell's: it reads the blocks.
            static const char* const kNotices[] = {"60000275", "60000276", "60000277", "60000285"};
            uint8_t result = 0;
            if (r.u8(result) && result >= 2 && result <= 5) notify(QZ_TextMgr::getText(kNotices[result - 2]).c_str());
            break;
        }
        case kWishTreeReply: sc_wish_tree(r); break;
        case kExchangeReply: sc_exchange(r); break;
        case kWelfareReply: sc_welfare(r); break;
        case kOpenPush: {
            // u8 activity (1 wish tree, 2 exchange, else welfare), u8 open (1).
            uint8_t activity = 0, open = 0;
            if (!r.u8(activity) || !r.u8(open)) break;
            if (activity == 1) wishTreeInfo->setIsOpen(open == 1);
            else if (activity == 2) wishExchangeInfo->setIsOpen(open == 1);
            else wishWelfareInfo->setIsOpen(open == 1);
            break;
        }
        case kWishOneReply: sc_wish(r, true); break;
        case kWishTenReply: sc_wish(r, false); break;
        case kExDrawReply: {
            static const char* const kNotices[] = {"福利未激活", "领取次数不足", "积分不足", "许愿活动已结束"};
            uint8_t result = 0;
            if (r.u8(result) && result >= 1 && result <= 4) notify(kNotices[result - 1]);
            break;
        }
        case kWelDrawReply: {
            static const char* const kNotices[] = {"福利未激活", "领取次数不足", "许愿活动已结束"};
            uint8_t result = 0;
            if (r.u8(result) && result >= 1 && result <= 3) notify(kNotices[result - 1]);
            break;
        }
        default: break;  // 17817 carries nothing
    }
}

// 17504: u32 end, u16 opens a day, str name, str icon (an empty one keeps the old), u16 n levels
// {u16 level, u32 opens today, u8 packets a time, u32 packets left, reward block}. Of the block
// only its gold is kept; it is read to its end so the next level stays aligned.
void QZ_DataAnniversary::sc_packet_info(ReplyReader& r) {
    setTag4(true);
    RedPacketInfo* info = redPacketInfo;
    if (!r.readSet<uint32_t>(info, &RedPacketInfo::setpacketEndTime) ||
        !r.readSet<uint16_t>(info, &RedPacketInfo::setPacketMaxOpenTime))
        return;
    std::string name, icon;
    if (!r.str(name)) return;
    engine::log("datastr ------------: %s", name.c_str());
    if (!name.empty()) info->setName(name);
    if (!r.str(icon)) return;
    engine::log("datastr ------------: %s", icon.c_str());
    if (!icon.empty()) info->setIconName(icon);
    uint16_t count = 0;
    if (!r.u16(count)) return;
    engine::Array* levels = info->getLevels();
    levels->removeAllObjects();
    for (auto list = r.entries(count, kLevelBytes); list.next();) {
        RedPacketLevel* level = RedPacketLevel::create();
        uint16_t key = 0;
        uint32_t today = 0, packets = 0;
        uint8_t each = 0;
        if (!r.u16(key) || !r.u32(today) || !r.u8(each) || !r.u32(packets)) break;
        QZ_RewardData* block = QZ_RewardData::create(r);
        if (r.failed()) break;
        level->setPacketLevel(key);
        level->setTodayOpenTime(today);
        level->setEachTImePacketNum(each);
        level->setPacketNum(packets);
        if (block->gold != 0) level->setGoldNum(block->gold);
        levels->addObject(level);
    }
}

// 17802: u8 result; 0: u32 begin, u32 end, u8 daily times, u32 paid gold, u8 free wishes, u16 one
// wish's cost, u16 ten's. Another result closes the tree.
void QZ_DataAnniversary::sc_wish_tree(ReplyReader& r) {
    setTag1(true);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    WishActWishTreeInfo* t = wishTreeInfo;
    t->setIsOpen(result == 0);
    if (result != 0) return;
    // A spent reader leaves the rest as they were.
    r.readSet<uint32_t>(t, &WishActWishTreeInfo::setBeginTime);
    r.readSet<uint32_t>(t, &WishActWishTreeInfo::setEndTime);
    r.readSet<uint8_t>(t, &WishActWishTreeInfo::setDailyTimes);
    r.readSet<uint32_t>(t, &WishActWishTreeInfo::setPaidGold);
    r.readSet<uint8_t>(t, &WishActWishTreeInfo::setFreeTime);
    r.readSet<uint16_t>(t, &WishActWishTreeInfo::setOneCost);
    r.readSet<uint16_t>(t, &WishActWishTreeInfo::setTenCost);
}

// 17804: u8 result; 0: u32 points, u32 begin, u32 end, u16 n draws {u16 id, u8 exchanges left,
// u32 paid gold needed, u32 points an exchange, u16 m, m reward blocks}.
void QZ_DataAnniversary::sc_exchange(ReplyReader& r) {
    setTag2(true);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    WishActWishExchangeInfo* ex = wishExchangeInfo;
    ex->setIsOpen(result == 0);
    if (result != 0) return;
    uint16_t count = 0;
    if (!r.readSet<uint32_t>(ex, &WishActWishExchangeInfo::setPoints) ||
        !r.readSet<uint32_t>(ex, &WishActWishExchangeInfo::setBeginTime) ||
        !r.readSet<uint32_t>(ex, &WishActWishExchangeInfo::setEndTime) || !r.u16(count))
        return;
    ex->getDraws()->removeAllObjects();
    for (auto list = r.entries(count, kExchangeDrawBytes); list.next();) {
        p_draw_ex* draw = p_draw_ex::create();
        if (!r.readSet<uint16_t>(draw, &p_draw_ex::setDrawID) || !r.readSet<uint8_t>(draw, &p_draw_ex::setCanDrawTime) ||
            !r.readSet<uint32_t>(draw, &p_draw_ex::setCondition) || !r.readSet<uint32_t>(draw, &p_draw_ex::setCostPoint) ||
            !readBlocks(r, draw->getRewards()))
            break;
        ex->getDraws()->addObject(draw);
    }
}

// 17806: u8 result; 0: u32 wishes made, u32 begin, u32 end, u16 n draws {u16 id, u8 collections
// left, u8 in all, u32 wishes needed, u16 m, m reward blocks}.
void QZ_DataAnniversary::sc_welfare(ReplyReader& r) {
    setTag3(true);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    WishActWishwelfareInfo* we = wishWelfareInfo;
    we->setIsOpen(result == 0);
    if (result != 0) return;
    uint16_t count = 0;
    if (!r.readSet<uint32_t>(we, &WishActWishwelfareInfo::setWishTime) ||
        !r.readSet<uint32_t>(we, &WishActWishwelfareInfo::setBeginTime) ||
        !r.readSet<uint32_t>(we, &WishActWishwelfareInfo::setEndTime) || !r.u16(count))
        return;
    we->getDraws()->removeAllObjects();
    for (auto list = r.entries(count, kWelfareDrawBytes); list.next();) {
        p_draw_we* draw = p_draw_we::create();
        if (!r.readSet<uint16_t>(draw, &p_draw_we::setDrawID) || !r.readSet<uint8_t>(draw, &p_draw_we::setCanDrawTime) ||
            !r.readSet<uint8_t>(draw, &p_draw_we::setMaxDrawTime) || !r.readSet<uint32_t>(draw, &p_draw_we::setCondition) ||
            !readBlocks(r, draw->getRewards()))
            break;
        we->getDraws()->addObject(draw);
    }
}

// 17810 / 17812: u8 result; 0: u16 n, n reward blocks (the screens show them), u32 wish points,
// u32 wishes made. A single wish lowers a positive free count whatever mode it was sent in.
void QZ_DataAnniversary::sc_wish(ReplyReader& r, bool single) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 0) {
        notify(result == 1 ? "许愿次数不足" : result == 2 ? "元宝不足" : "许愿活动已结束");
        return;
    }
    if (!readBlocks(r, nullptr)) return;
    if (!r.readSet<uint32_t>(wishExchangeInfo, &WishActWishExchangeInfo::setPoints) ||
        !r.readSet<uint32_t>(wishWelfareInfo, &WishActWishwelfareInfo::setWishTime))
        return;
    if (!single || wishTreeInfo->getFreeTime() == 0) return;
    engine::log("%d", wishTreeInfo->getFreeTime());
    wishTreeInfo->setFreeTime(static_cast<uint8_t>(wishTreeInfo->getFreeTime() - 1));
    engine::log("%d", wishTreeInfo->getFreeTime());
}
