/*
 * Closes an arena replay by comparing the two sides and offering another viewing or the way back.
 * The outcome, names and first fighters are all read from the scene during init, after the layout
 * read has filled the node members through onAssignCCBMemberVariable. The scene pointer is kept
 * without a retain, because the replay button needs it later. Replaying removes only this layer,
 * while going back pops the whole scene.
 */
#include "Game/Arena/QZ_LayerResultArenaRepLay.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

QZ_LayerResultArenaRepLay* QZ_LayerResultArenaRepLay::create(QZ_SceneArena* scene) {
    auto* screen = new QZ_LayerResultArenaRepLay();
    return engine::autoreleasedIfInit(screen, screen->init(scene));
}

QZ_LayerResultArenaRepLay::~QZ_LayerResultArenaRepLay() {
    // The two array members and the six single ones released here are the same set that
    // onAssignCCBMemberVariable binds; keep both lists in step.
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerName);
    engine::safeRelease(m_pEnemyName);
    engine::safeRelease(m_pMyName);
    engine::safeRelease(m_pEnemyPos);
    engine::safeRelease(m_pMyPos);
    engine::safeRelease(m_pNodeSuccess);
    engine::safeRelease(m_pNodeFailed);
}

bool QZ_LayerResultArenaRepLay::init(QZ_SceneArena* scene) {
    if (!QZ_LayerWindow::init()) return false;
    m_scene = scene;
    QZ_LayoutFile::readInto(this, ArenaIds::kArenaCompareLayout, this);
    // Without a scene init still succeeds: the layout shows, but marks, names and cards stay as
    // laid out.
    if (!scene) return true;
    bool won = scene->getFightData() && scene->getFightData()->fightResult == 1;
    // The two marks get opposite visibility, and absent fight data counts as a loss.
    if (m_pNodeSuccess) m_pNodeSuccess->setVisible(won);
    if (m_pNodeFailed) m_pNodeFailed->setVisible(!won);
    // The defending side fills the "my" label and the attacking side the "enemy" label.
    if (m_pMyName) m_pMyName->setString(scene->getDefenceName());
    if (m_pEnemyName) m_pEnemyName->setString(scene->getAttackName());
    // Entry k picks the side shown in m_pGerName[k] and m_pNodeGer[k]: k = 0 asks for slot 0 of
    // type 1, k = 1 for slot 0 of type -1.
    const int sides[kSides] = {1, -1};
    for (int k = 0; k < kSides; ++k) {
        QZ_NodeShow* card = scene->getActorByindexAndType(0, sides[k]);
        const p_fighter* f = card ? card->getFighter() : nullptr;
        // This is a break, not a continue: a failure at k = 0 leaves both sides unfilled, while
        // one at k = 1 keeps the first. An absent actor or fighter ends the loop just as an absent
        // template does.
        if (!f || !QZ_GerManager::getInstance()->getGerTempleteByID(f->gerTypeID)) break;
        if (m_pGerName[k]) {
            m_pGerName[k]->setString(CampaignText::gerName(f->gerTypeID, f->gerRank));
            CampaignText::colourByQuality(m_pGerName[k], CampaignText::gerQualityKey(f->gerTypeID, f->gerRank));
        }
        if (m_pNodeGer[k])
            if (QZ_NodeGerCard* c = QZ_NodeGerCard::create(static_cast<int16_t>(f->gerTypeID), f->gerRank))
                m_pNodeGer[k]->addChild(c);
    }
    return true;
}

bool QZ_LayerResultArenaRepLay::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pNodeGer%d", engine::Node*, m_pNodeGer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerName%d", engine::LabelTTF*, m_pGerName, 1);
    QZ_BIND_MEMBER("enemy_role_name", engine::LabelTTF*, m_pEnemyName);
    QZ_BIND_MEMBER("my_role_name", engine::LabelTTF*, m_pMyName);
    QZ_BIND_MEMBER("enemy_pos", engine::Node*, m_pEnemyPos);
    QZ_BIND_MEMBER("my_pos", engine::Node*, m_pMyPos);
    QZ_BIND_MEMBER("m_pNodeSuccess", engine::Node*, m_pNodeSuccess);
    QZ_BIND_MEMBER("m_pNodeFailed", engine::Node*, m_pNodeFailed);
    return false;
}

engine::SEL_MenuHandler QZ_LayerResultArenaRepLay::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerResultArenaRepLay::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_CONTROL("onReplayClicked", QZ_LayerResultArenaRepLay::onReplayClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerResultArenaRepLay::onBackClicked);
    return nullptr;
}

void QZ_LayerResultArenaRepLay::onReplayClicked(engine::Ref*, unsigned int) {
    // Removal drops the parent's reference, which may be the last one, so this hold keeps the
    // object alive until the handler returns.
    engine::RetainScope hold(this);
    if (m_scene) m_scene->rePlay();
    removeFromParentAndCleanup(true);
}

void QZ_LayerResultArenaRepLay::onBackClicked(engine::Ref*, unsigned int) {
    if (m_leaving) return;
    m_leaving = true;
    // The path string lasts until the end of this statement, long enough for c_str() to be valid
    // during the call.
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(), true);
    engine::Director::getInstance()->popScene();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
