/*
 * Asks the player to confirm hatching or feeding the current boss, sends the matching request and
 * closes on its reply. The mode given to create is kept in m_hatch and decides the texts, the
 * request and the reply to listen for. No message is registered until the player confirms, so a
 * cancelled popup has sent nothing.
 */
#include "Game/Guild/QZ_LayerUnionBossLvUp.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/UnionBossKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
QZ_UnionBossData* bosses() { return QZ_UnionBossData::getInstance(); }
}

QZ_LayerUnionBossLvUp* QZ_LayerUnionBossLvUp::create(bool hatch) {
    auto* popup = new QZ_LayerUnionBossLvUp();
    return engine::autoreleasedIfInit(popup, popup->init(hatch));
}

QZ_LayerUnionBossLvUp::~QZ_LayerUnionBossLvUp() {
    // Covers a popup closed after confirming but before its reply; otherwise the manager would
    // keep a pointer to a destroyed object.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    for (engine::Node* n :
         std::initializer_list<engine::Node*>{m_pLabelActive, m_pLabelLvUp, m_pLabelGet, m_pLabelTitle, m_pLabelDes})
        engine::safeRelease(n);
}

// Title and text of hatching ("80000057", "80000059") or feeding ("80000056", "80000058"), the
// text filled with (cost of the next level, boss name, boss name, next level); without a boss
// record the cost and level are 0 and the name "BOSS".
bool QZ_LayerUnionBossLvUp::init(bool hatch) {
    if (!QZ_LayerWindow::init()) return false;
    // Stored because onBtnConfirm needs the mode again, long after init has returned.
    m_hatch = hatch;
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    GuildScreenKit::setText(m_pLabelTitle, GuildPrompts::text(hatch ? "80000057" : "80000056"));
    int pos = bosses()->getCurBossPos();
    const QZ_UnionBossInfoUnit* boss = bosses()->GetUnionBossInfo(pos);
    int cost = 0, next = 0;
    std::string name = "BOSS";
    if (boss) {
        next = boss->level + 1;
        // A boss at level 4 takes the cost from the template of level 5. If that level has no
        // template the cost stays 0, while the text still names level 5.
        if (const QZ_UnionBossTemplete* t = bosses()->GetUnionBossTemplete(pos, next)) cost = t->getCost();
        name = UnionBossKit::bossName(pos, "BOSS");
    }
    GuildScreenKit::setText(m_pLabelDes, QZ_Format::fillKey(hatch ? "80000059" : "80000058", cost, name.c_str(),
                                                            name.c_str(), next));
    // One flag drives both nodes in opposite ways, so exactly one of the two captions is visible.
    GuildScreenKit::show(m_pLabelActive, hatch);
    GuildScreenKit::show(m_pLabelLvUp, !hatch);
    return true;
}

bool QZ_LayerUnionBossLvUp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelActive", engine::Node*, m_pLabelActive);
    QZ_BIND_MEMBER("m_pLabelLvUp", engine::Node*, m_pLabelLvUp);
    QZ_BIND_MEMBER("m_pLabelGet", engine::LabelTTF*, m_pLabelGet);
    QZ_BIND_MEMBER("m_pLabelTitle", engine::LabelTTF*, m_pLabelTitle);
    QZ_BIND_MEMBER("m_pLabelDes", engine::LabelTTF*, m_pLabelDes);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionBossLvUp::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionBossLvUp::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onBtnConfirm", QZ_LayerUnionBossLvUp::onBtnConfirm);
    QZ_BIND_CONTROL("onBtnCancel", QZ_LayerUnionBossLvUp::onBtnCancel);
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerUnionBossLvUp::onCloseClick);
    return nullptr;
}

void QZ_LayerUnionBossLvUp::onBtnConfirm(engine::Ref*, unsigned int) {
    GuildPrompts::wait(15);
    // Only the reply that belongs to the chosen request is registered, and before the request is
    // sent, so the answer finds its receiver.
    uint16_t reply = m_hatch ? UnionBossMsg::kHatchEggReply : UnionBossMsg::kFeedBossReply;
    SocketManager::getInstance()->registerResponseObject(
        reply, callfuncND_selector(QZ_LayerUnionBossLvUp::onServerMsgRecv), this);
    if (m_hatch) bosses()->cs_familyBoss_hatch_egg();
    else bosses()->cs_familyBoss_feed_boss();
}

void QZ_LayerUnionBossLvUp::onBtnCancel(engine::Ref*, unsigned int) { popLayer(false); }
void QZ_LayerUnionBossLvUp::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

// 14307 / 14309: u8 result; 1 asks for the boss state again, 2 to 9 show their texts (hatching
// has none for 9); the popup closes in every case.
void QZ_LayerUnionBossLvUp::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    GuildPrompts::removeAll();
    ReplyReader r(buffer);
    uint8_t result = 0;
    r.u8(result);
    // Both tables have eight entries for results 2 to 9, so one index fits either. The null fills
    // the place of the result that has no hatching text. Result 5 gives index 3: "80000076" for
    // hatching, "80000079" for feeding.
    static const char* const kHatch[] = {"80000068", "80000069", "80000070", "80000076",
                                         "80000095", "80000077", "80000078", nullptr};
    static const char* const kFeed[] = {"80000068", "80000069", "80000070", "80000079",
                                        "80000080", "80000073", "80000077", "80000078"};
    // The popup is not registered for the answer to this request; it updates the screens that
    // listen for the boss state, such as the battle screen.
    if (result == 1) bosses()->cs_familyBoss_base_info();
    else if (result >= 2 && result <= 9) {
        // The table is chosen by the number of the message received, not by m_hatch.
        const char* key = (number == UnionBossMsg::kHatchEggReply ? kHatch : kFeed)[result - 2];
        if (key) GuildPrompts::toast(key);
    }
    // Unregistered before the layer is popped, so a further reply cannot reach a popup that is
    // already closing. Results outside 1 to 9 come here too and close it without a text.
    SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    popLayer(false);
}
