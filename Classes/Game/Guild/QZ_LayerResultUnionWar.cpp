/*
 * Shows how a guild war fight ended and handles the ways out of it. create hands both arguments to
 * init, which reads the layout, starts the "win" or "lose" timeline and writes the score; the
 * binding callbacks supply the nodes and button handlers while the layout is read. The back button
 * and the two entrance buttons all end in leave, which m_left lets through once. The compare
 * button only sends a request and leaves the screen open.
 */
#include "Game/Guild/QZ_LayerResultUnionWar.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

QZ_LayerResultUnionWar* QZ_LayerResultUnionWar::create(bool won, int table) {
    auto* screen = new QZ_LayerResultUnionWar();
    engine::log("QZ_LayerResultUnionWar::create");
    return engine::autoreleasedIfInit(screen, screen->init(won, table));
}

QZ_LayerResultUnionWar::~QZ_LayerResultUnionWar() {
    // These four are the pointers the screen gives up itself, so another bound member needs its
    // own line here.
    engine::safeRelease(m_animation);
    engine::safeRelease(fail);
    engine::safeRelease(fail1);
    engine::safeRelease(m_pScore);
}

bool QZ_LayerResultUnionWar::init(bool won, int table) {
    if (!QZ_LayerWindow::init()) return false;
    m_won = won;
    m_table = table;
    // Reading the layout is what fills m_animation and the bound nodes, so everything that uses
    // them has to come after this call.
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    if (m_animation) m_animation->runAnimationsForSequenceNamed(won ? "win" : "lose");
    // Only a win touches these two nodes; after a loss they stay as the layout and its timeline
    // show them.
    if (won) {
        GuildScreenKit::show(fail, false);
        GuildScreenKit::show(fail1, false);
    }
    GuildScreenKit::setText(m_pScore, QZ_Format::fill("%d", table));
    return true;
}

bool QZ_LayerResultUnionWar::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("fail", engine::Menu*, fail);
    QZ_BIND_MEMBER("fail1", engine::Node*, fail1);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultUnionWar::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    // These two handlers take only the sender, so they are looked up as menu handlers. The
    // handlers with an event argument belong in the control lookup below.
    QZ_BIND_MENU("onGerEntranceClick", QZ_LayerResultUnionWar::onGerEntranceClick);
    QZ_BIND_MENU("onEquiEntranceClick", QZ_LayerResultUnionWar::onEquiEntranceClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultUnionWar::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onFightClicked", QZ_LayerResultUnionWar::onFightClicked);
    QZ_BIND_CONTROL("onCompareClicked", QZ_LayerResultUnionWar::onCompareClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerResultUnionWar::onBackClicked);
    return nullptr;
}

void QZ_LayerResultUnionWar::onFightClicked(engine::Ref*, unsigned int) {}

// The line-up of the fighter attacked (request 10419: role id, the enemy guild's server as u16);
// nothing once the inspection has ended.
void QZ_LayerResultUnionWar::onCompareClicked(engine::Ref*, unsigned int) {
    QZ_UnionWarDataManager* war = QZ_UnionWarDataManager::getInstance();
    QZ_UnionFighter* fighter = war->getNowCheckFighter();
    QZ_FightUnionData* enemy = war->getUinionRight();
    if (!fighter || !enemy) return;
    QZ_TeamData::getInstance()->cs_ger_view_other(fighter->getRoleId(), static_cast<uint16_t>(enemy->getServerId()));
}

void QZ_LayerResultUnionWar::leave(int screenToShow) {
    // Set before the scene is popped, so a second press on any leaving button stops here. Without
    // it a second popScene would take away the scene below the fight.
    if (m_left) return;
    m_left = true;
    // With 0 the value already stored in the role data is left as it is, not cleared.
    if (screenToShow) QZ_RoleData::getInstance()->setWillShowLayer(static_cast<kSceneTipLayerType>(screenToShow));
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(),
                                            true);
    engine::Director::getInstance()->popScene();
    // Frames go before textures because a cached sprite frame holds on to its texture; in the
    // other order those textures would still count as used and stay in memory.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void QZ_LayerResultUnionWar::onBackClicked(engine::Ref*, unsigned int) { leave(kSceneTipNone); }
void QZ_LayerResultUnionWar::onGerEntranceClick(engine::Ref*) { leave(kSceneTipGerList); }
void QZ_LayerResultUnionWar::onEquiEntranceClick(engine::Ref*) { leave(kSceneTipEquipList); }
