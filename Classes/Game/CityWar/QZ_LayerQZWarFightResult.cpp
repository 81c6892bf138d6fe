/*
 * Shows how one replayed war fight ended and then leaves the scene it was played in. init loads
 * the layout, makes the health bars and runs fill once, which joins the war data's record of the
 * current replay with the fighter list and the end health kept by the fight scene. Both click
 * handlers go through leave, which sets m_closing so that a second press or a late push does
 * nothing. The replay index lives in the war data, not here, and decides what the back button does
 * next.
 */
#include "Game/CityWar/QZ_LayerQZWarFightResult.h"

#include <cstdlib>

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {
// The manager only when it is alive: a result shown without one has no record to read.
QZ_QZWarData* war() { return QZ_QZWarData::exists() ? QZ_QZWarData::getInstance() : nullptr; }
// A layout member that was never bound stays null, so show and setLabel skip it.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setLabel(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
// A general's card at the centre of the holder, which is emptied first.
void putHead(engine::Node* holder, uint16_t type, uint8_t quality) {
    if (!holder) return;
    holder->removeAllChildrenWithCleanup(true);
    // When no card can be made the holder simply stays empty.
    if (QZ_NodeGer* card = QZ_NodeGer::create(type, 0, quality)) {
        engine::Size s = holder->getContentSize();
        // The middle in the holder's own coordinates: a holder of 100 by 80 puts the card at (50,
        // 40).
        card->setPosition(engine::Point(s.width / 2, s.height / 2));
        holder->addChild(card);
    }
}
}  // namespace

QZ_LayerQZWarFightResult* QZ_LayerQZWarFightResult::create(sc_fight* fight, QZ_SceneGame* scene) {
    auto* screen = new QZ_LayerQZWarFightResult();
    engine::log("QZ_LayerQZWarFightResult::create");
    return engine::autoreleasedIfInit(screen, screen->init(fight, scene));
}

QZ_LayerQZWarFightResult::QZ_LayerQZWarFightResult() {
    // Registered here and not in init, so the destructor's unregister has a match even when init
    // returns early.
    SocketManager::getInstance()->registerResponseObject(
        QZWarMsg::kStatePush, callfuncND_selector(QZ_LayerQZWarFightResult::onServerMsgRecv), this);
}

QZ_LayerQZWarFightResult::~QZ_LayerQZWarFightResult() {
    // At shutdown the socket singletons can be gone before this screen, so both are checked before
    // the manager is used.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(QZWarMsg::kStatePush, this);
    engine::safeRelease(m_animation);
    for (engine::Node*& n :
         {std::ref(m_pNodeSuccess), std::ref(m_pNodeFailed), std::ref(m_pNodeGer), std::ref(m_pHead),
          std::ref(m_pMaskDead), std::ref(m_pTextDead), std::ref(m_pNodeGerOther), std::ref(m_pHeadOther),
          std::ref(m_pMaskDeadOther), std::ref(m_pTextDeadOther), std::ref(m_pNodeUserInfo)})
        engine::safeRelease(n);
    for (engine::LabelTTF*& l : {std::ref(m_pKingdom), std::ref(m_pKingdomOther), std::ref(m_pName),
                                 std::ref(m_pFightNum), std::ref(m_pNameOther), std::ref(m_pFightNumOther)})
        engine::safeRelease(l);
    QZ_RELEASE_MEMBER_ARRAY(m_pGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerHead);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerMaskDead);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerTextDead);
    QZ_RELEASE_MEMBER_ARRAY(m_pBloodBar);
    QZ_RELEASE_MEMBER_ARRAY(m_bars);
}

bool QZ_LayerQZWarFightResult::init(sc_fight* fight, QZ_SceneGame* scene) {
    if (!QZ_LayerWindow::init()) return false;
    // Both pointers are borrowed: the destructor releases neither. fill reads them, so they must
    // be set before it runs.
    m_fight = fight;
    m_scene = scene;
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    // The bars need the sprites that readInto has just bound, and fill sets their percentages, so
    // they are made between the two. Each bar is retained here and released with the m_bars array
    // in the destructor; a slot without a sprite keeps a null bar.
    for (int i = 0; i < kSlots; ++i) {
        if (!m_pBloodBar[i]) continue;
        m_bars[i] = Util::createBloodBar(m_pBloodBar[i]);
        if (m_bars[i]) m_bars[i]->retain();
    }
    fill();
    return true;
}

// The names must match those in the layout file exactly. A name that matches nothing here ends at
// false and its node is not stored.
bool QZ_LayerQZWarFightResult::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSuccess", engine::Node*, m_pNodeSuccess);
    QZ_BIND_MEMBER("m_pNodeFailed", engine::Node*, m_pNodeFailed);
    QZ_BIND_MEMBER("m_pKingdom", engine::LabelTTF*, m_pKingdom);
    QZ_BIND_MEMBER("m_pKingdomOther", engine::LabelTTF*, m_pKingdomOther);
    QZ_BIND_MEMBER("m_pNodeGer", engine::Node*, m_pNodeGer);
    QZ_BIND_MEMBER("m_pHead", engine::Node*, m_pHead);
    QZ_BIND_MEMBER("m_pMaskDead", engine::Node*, m_pMaskDead);
    QZ_BIND_MEMBER("m_pTextDead", engine::Node*, m_pTextDead);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pFightNum", engine::LabelTTF*, m_pFightNum);
    QZ_BIND_MEMBER("m_pNodeGerOther", engine::Node*, m_pNodeGerOther);
    QZ_BIND_MEMBER("m_pHeadOther", engine::Node*, m_pHeadOther);
    QZ_BIND_MEMBER("m_pMaskDeadOther", engine::Node*, m_pMaskDeadOther);
    QZ_BIND_MEMBER("m_pTextDeadOther", engine::Node*, m_pTextDeadOther);
    QZ_BIND_MEMBER("m_pNameOther", engine::LabelTTF*, m_pNameOther);
    QZ_BIND_MEMBER("m_pFightNumOther", engine::LabelTTF*, m_pFightNumOther);
    QZ_BIND_MEMBER("m_pNodeUserInfo", engine::Node*, m_pNodeUserInfo);
    QZ_BIND_MEMBER_ARRAY("m_pGer%d", engine::Node*, m_pGer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerHead%d", engine::Node*, m_pGerHead, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerMaskDead%d", engine::Node*, m_pGerMaskDead, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerTextDead%d", engine::Node*, m_pGerTextDead, 1);
    QZ_BIND_MEMBER_ARRAY("m_pBloodBar%d", engine::Sprite*, m_pBloodBar, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarFightResult::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarFightResult::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    // The only selector wired here; onCloseClick is reached through closeLater instead, after a
    // state push.
    QZ_BIND_CONTROL("onBackClick", QZ_LayerQZWarFightResult::onBackClick);
    return nullptr;
}

float QZ_LayerQZWarFightResult::percentOf(int64_t hp, int64_t maxHp) {
    if (maxHp == 0) return 0.0f;
    // Converted to double before the multiplication, so hp * 100 cannot overflow 64 bits. 2500 of
    // 10000 gives 25.0.
    return static_cast<float>(static_cast<double>(hp) * 100.0 / static_cast<double>(maxHp));
}

float QZ_LayerQZWarFightResult::getBarPercent(int slot) const {
    return slot >= 0 && slot < kSlots && m_bars[slot] ? m_bars[slot]->getPercentage() : 0.0f;
}

void QZ_LayerQZWarFightResult::fill() {
    QZ_QZWarData* data = war();
    uint64_t id = data ? data->getCurReplayId() : 0;
    const p_alliance_fight_record* f = data ? data->getRecordInfo(id) : nullptr;
    const p_alliance_fight_result* battle = data ? data->getRecordFightResult(id, nullptr) : nullptr;
    // Names, powers and the winner come from the record, the two kingdoms from the fight result,
    // so both are needed. Without them the screen stays as the layout loaded it.
    if (!f || !battle) {
        engine::log("no record %llu ", static_cast<unsigned long long>(id));
        return;
    }
    // winner 2 is the attacker's win, shown as a success
    if (f->winner == 2 || f->winner == 1) {
        show(m_pNodeSuccess, f->winner == 2);
        show(m_pNodeFailed, f->winner == 1);
        if (m_animation) m_animation->runAnimationsForSequenceNamed(f->winner == 2 ? "win" : "lose");
    }
    // The dead marks on the two head cards follow the winner, not any health value: with winner 1
    // the attacker's card is marked and the defender's is clear.
    bool won = f->winner == 2;
    setLabel(m_pKingdom, QZ_QZWarData::getKingdomString(battle->atk_alliance));
    show(m_pNodeGer, true);
    putHead(m_pHead, f->atk_ger_type_id, f->atk_ger_quality);
    show(m_pMaskDead, !won);
    show(m_pTextDead, !won);
    setLabel(m_pName, f->atk_name);
    setLabel(m_pFightNum, std::to_string(f->atk_power));
    setLabel(m_pKingdomOther, QZ_QZWarData::getKingdomString(battle->def_alliance));
    show(m_pNodeGerOther, true);
    putHead(m_pHeadOther, f->def_ger_type_id, f->def_ger_quality);
    show(m_pMaskDeadOther, won);
    show(m_pTextDeadOther, won);
    setLabel(m_pNameOther, f->def_name);
    setLabel(m_pFightNumOther, std::to_string(f->def_power));
    // Hidden first, so a player who took no part sees just the two head cards and no row of
    // generals.
    show(m_pNodeUserInfo, false);
    for (engine::Node* slot : m_pGer) show(slot, false);
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    // 1 when the player attacked, -1 when the player defended, 0 for an onlooker. The sign is
    // compared with that of gerPos below.
    int side = own == f->atk_role_id ? 1 : own == f->def_role_id ? -1 : 0;
    if (side == 0 || !m_fight) return;
    show(m_pNodeUserInfo, true);
    int slot = 0;
    // Positive positions are the attacker's, negative ones the defender's; 0 and anything from 7
    // up in size are passed over. slot advances only for a general that is shown, so the row has
    // no gaps. For a defender, positions 3, -2, -8, -5 put -2 in slot 0 and -5 in slot 1.
    for (p_fighter* g = m_fight->fighterList; g && slot < kSlots; g = g->next) {
        if (std::abs(static_cast<int>(g->gerPos)) >= 7) {
            engine::log("filter ger assis");
            continue;
        }
        if ((side > 0) != (g->gerPos > 0) || g->gerPos == 0) continue;
        show(m_pGer[slot], true);
        putHead(m_pGerHead[slot], g->gerTypeID, g->gerRank);
        // Without a scene the end health counts as 0, so the general is shown as dead with an
        // empty bar.
        int64_t hp = m_scene ? m_scene->getGerEndHP(g->gerTypeID, side > 0) : 0;
        show(m_pGerMaskDead[slot], hp <= 0);
        show(m_pGerTextDead[slot], hp <= 0);
        if (m_bars[slot]) m_bars[slot]->setPercentage(hp > 0 ? percentOf(hp, g->gerHpMax) : 0.0f);
        ++slot;
    }
}

void QZ_LayerQZWarFightResult::leave() {
    // Set before anything else, because the handlers test it to avoid popping a second scene.
    m_closing = true;
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(),
                                            true);
    engine::Director::getInstance()->popScene();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Once only: a back press or an earlier push already left.
void QZ_LayerQZWarFightResult::onCloseClick(engine::Ref*) {
    if (m_closing) return;
    leave();
    // A negative index means no replay is current, so the run of replays ends here.
    if (QZ_QZWarData* data = war()) data->setCurReplayIndex(-1);
}

void QZ_LayerQZWarFightResult::onBackClick(engine::Ref*, unsigned int) {
    if (m_closing) return;
    // Leaving comes first, so the screen closes whatever the replay list holds.
    leave();
    QZ_QZWarData* data = war();
    if (!data) return;
    const auto& replays = data->getMyReplays();
    int32_t i = data->getCurReplayIndex();
    int32_t n = static_cast<int32_t>(replays.size());
    if (n == 0 || i < 0 || i >= n) return;
    // With three replays, index 0 moves to 1 and requests that replay; index 2 is the last, so the
    // index goes back to -1 and the map takes over.
    if (i < n - 1) {
        data->setCurReplayIndex(i + 1);
        data->cs_alliance_view_replay(replays[static_cast<size_t>(i + 1)].replay_id);
        return;
    }
    data->setCurReplayIndex(-1);
    // The cast gives null when there is no map layer or it is of another type, and then nothing
    // more is opened.
    if (auto* map = dynamic_cast<QZ_LayerQZWarMap*>(data->getLayerQZWarMap())) map->gotoAllResultView();
}

// 16319: closed on the next frame.
void QZ_LayerQZWarFightResult::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    // The delay keeps the scene pop, and the unregistering it can lead to, out of the running
    // message callback.
    scheduleOnce(schedule_selector(QZ_LayerQZWarFightResult::closeLater), 0);
}

void QZ_LayerQZWarFightResult::closeLater(float) { onCloseClick(nullptr); }
