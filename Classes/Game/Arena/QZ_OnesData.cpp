#include "Game/Arena/QZ_OnesData.h"

#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Arena/KingPrompts.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/String.h"

using namespace OnesIds;
using KingPrompts::toastKey;

namespace {
// u16 n + n x string into the list; an empty name is skipped.
void readNames(ReplyReader& r, engine::Array* list) {
    list->removeAllObjects();
    uint16_t n = r.get<uint16_t>();
    for (auto names = r.entries(n, 2); names.next();) {
        std::string name;
        if (!r.str(name)) break;
        if (!name.empty()) list->addObject(engine::String::create(name));
    }
}
}  // namespace

QZ_OnesData::QZ_OnesData()
    : QZ_ManagerSingleton("QZ_OnesData",
                          {kSignReply, kNewMatchPush, kInfoReply, kViewListReply, kSupportReply, kReplayReply}),
      m_matches(engine::Array::createRetained()),
      m_sky(engine::Array::createRetained()),
      m_earth(engine::Array::createRetained()) {}

QZ_OnesData::~QZ_OnesData() {
    engine::safeRelease(m_matches);
    engine::safeRelease(m_sky);
    engine::safeRelease(m_earth);
}

// --- requests

void QZ_OnesData::cs_cross_history(uint8_t type, uint16_t pos) {
    sendRequestWith(kHistory, [&](SerBuffer* b) {
        b->WriteUINT8(type);
        b->WriteUINT16(pos);
        b->WriteUINT16(kPageRows);
    });
    m_lastPos = pos;
}

void QZ_OnesData::cs_cross_replay(uint64_t replayId, uint8_t isPre) {
    KingPrompts::clearAll();
    m_isPre = isPre;
    m_nowReplayID = replayId;
    sendRequestWith(kReplay, [&](SerBuffer* b) {
        b->WriteUINT64(replayId);
        b->WriteUINT8(isPre);
    });
}

void QZ_OnesData::cs_cross_sign() { sendEmptyRequest(kSign); }

void QZ_OnesData::cs_cross_info(uint8_t type) { sendByteRequest(kInfo, type); }

// Nothing answers enter or leave; each request names itself as its reply.
void QZ_OnesData::cs_cross_enter(uint8_t type) {
    m_lastType = type;
    sendByteRequest(kEnter, type, kEnter);
}

void QZ_OnesData::cs_cross_leave() { sendEmptyRequest(kLeave, kLeave); }

void QZ_OnesData::cs_cross_view_list(uint8_t kind) { sendByteRequest(kViewList, kind); }

void QZ_OnesData::cs_cross_support(uint32_t roleID) {
    sendRequestWith(kSupport, [&](SerBuffer* b) {
        b->WriteUINT32(roleID);
        b->WriteUINT8(m_lastType);
    });
}

void QZ_OnesData::cs_cross_price_list(uint16_t start, uint16_t count, uint8_t type) {
    sendRequestWith(kPriceList, [&](SerBuffer* b) {
        b->WriteUINT16(start);
        b->WriteUINT16(count);
        b->WriteUINT8(type);
    });
}

// --- replies

void QZ_OnesData::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply: sc_cross_info(r); break;
        case kSignReply: sc_cross_sign(r); break;
        case kReplayReply: sc_cross_replay(r); break;
        default: break;  // the screens read the new match, the player list and the support result
    }
}

// 12921: u8 status, u32 stage end (server time, 0 none), u16 session, u8 signed up (1), u16 n +
// n match records, string supported name, u32 support paid, u32 supported player's server, u8
// group (0 sky, 1 earth), u8 preliminaries over (1), u8 every server ready (1), u16 n + n sky
// names, u16 n + n earth names. The state is replaced wholesale: what a cut reply did not carry
// reads 0 or empty.
void QZ_OnesData::sc_cross_info(ReplyReader& r) {
    KingPrompts::clearAll();
    m_status = r.get<uint8_t>();
    uint32_t end = r.get<uint32_t>();
    m_leftSeconds = end == 0 ? 0 : static_cast<int64_t>(end) + 1;
    m_sessionID = r.get<uint16_t>();
    m_isSign = r.get<uint8_t>();
    m_matches->removeAllObjects();
    uint16_t n = r.get<uint16_t>();
    for (auto list = r.entries(n, QZ_OnesRec::kMinBytes); list.next();) {
        QZ_OnesRec* rec = QZ_OnesRec::create(r);
        if (r.failed()) break;
        m_matches->addObject(rec);
    }
    m_supportName.clear();
    r.str(m_supportName);
    m_supportPrice = r.get<uint32_t>();
    m_supportServerID = r.get<uint32_t>();
    m_lastType = r.get<uint8_t>();
    m_isPreOver = r.get<uint8_t>();
    m_isAllServerOK = r.get<uint8_t>();
    readNames(r, m_sky);
    readNames(r, m_earth);
    loadSupportCosts();
}

// 12911: u8 code: 0 signed up; 1 to 8 "30000561" to "30000568"; any other only logged.
void QZ_OnesData::sc_cross_sign(ReplyReader& r) {
    KingPrompts::clearAll();
    uint8_t code = r.get<uint8_t>(255);
    engine::log("sign code %d", code);
    if (code == 0) {
        m_isSign = 1;
    } else if (code >= 1 && code <= 8) {
        std::string key = std::to_string(30000560 + code);
        toastKey(key.c_str());
    }
}

// 12906: u8 code; 1: a fight record, played as the replay of the fight last asked for (the
// second name attacks), replay mode 4, slid in from the right; any other "30000560".
void QZ_OnesData::sc_cross_replay(ReplyReader& r) {
    if (r.get<uint8_t>() != 1) {
        toastKey("30000560");
        return;
    }
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_OnesData::sc_cross_replay");
    if (!fight) return;
    fight->fightType = kFightType;
    engine::Scene* scene =
        QZ_SceneGame::scene(fight, m_replayNameTwo.c_str(), m_replayNameOne.c_str(), m_nowReplayID, 0, kReplayMode);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, kReplaySlideIn));
}

// The "item" rows in file order, their attributes in theirs: a "rolelevel" above the role's level
// ends the lookup, "moneysky" and "moneyearth" set the costs (signed 32-bit, widened).
void QZ_OnesData::loadSupportCosts() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kSupportTable);
    readSupportCosts(QZ_XmlReader::root(doc), QZ_RoleData::getInstance()->getLevel(), m_moneySky, m_moneyEarth);
}

void QZ_OnesData::readSupportCosts(xmlNode* root, int64_t level, uint64_t& sky, uint64_t& earth) {
    sky = 0;
    earth = 0;
    if (!root) return;
    for (xmlNode* item = root->children; item; item = item->next) {
        if (item->type != XML_ELEMENT_NODE || xmlStrcmp(item->name, BAD_CAST "item") != 0) continue;
        for (QZ_XmlAttrCursor c(item); !c.done(); c.next()) {
            int32_t v = 0;
            c.read(v);
            if (std::strcmp(c.name(), "rolelevel") == 0) {
                if (v > level) return;
            } else if (std::strcmp(c.name(), "moneysky") == 0) {
                sky = static_cast<uint64_t>(static_cast<int64_t>(v));
            } else if (std::strcmp(c.name(), "moneyearth") == 0) {
                earth = static_cast<uint64_t>(static_cast<int64_t>(v));
            }
        }
    }
}
