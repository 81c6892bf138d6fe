/*
 * Shows the outcome of a fight on a layout whose named nodes are bound into member pointers while
 * the layout is read, so init fills names, heads and the win or loss node only after that. One
 * table of names and fields drives the binding, the report of missing nodes, the lookup by name
 * and the release. Two button handlers end the screen: one replays on the parent scene and removes
 * the screen, the other pops the whole scene.
 */
#include "Game/Fight/QZ_LayerResultRepLay.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Fight/QZ_NodeReplayGerUnite.h"
#include "Game/Fight/QZ_NodeShow.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {
constexpr int kHeadsPerSide = 6;
}

struct QZ_LayerResultRepLay::MemberTable {
    // A field without a row here would be neither bound by the layout nor released by the
    // destructor.
    static constexpr fight::MemberSlot<QZ_LayerResultRepLay> kSlots[] = {
        {"enemy_role_name", &QZ_LayerResultRepLay::m_pEnemyName}, {"my_role_name", &QZ_LayerResultRepLay::m_pMyName},
        {"enemy_pos", &QZ_LayerResultRepLay::m_pEnemyPos},        {"my_pos", &QZ_LayerResultRepLay::m_pMyPos},
        {"m_pNodeFailed", &QZ_LayerResultRepLay::m_pFailed},      {"m_pNodeSuccess", &QZ_LayerResultRepLay::m_pSuccess}};
};

QZ_LayerResultRepLay* QZ_LayerResultRepLay::create(QZ_SceneGame* scene) {
    QZ_LayerResultRepLay* screen = new QZ_LayerResultRepLay();
    return engine::autoreleasedIfInit(screen, screen->init(scene));
}

QZ_LayerResultRepLay::~QZ_LayerResultRepLay() { fight::releaseMembers(this, MemberTable::kSlots); }

bool QZ_LayerResultRepLay::onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    // Names not in the table still reach the base window, which may bind its own.
    if (target == this && fight::bindMember(this, MemberTable::kSlots, name, node)) return true;
    return QZ_LayerWindow::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_ControlHandler QZ_LayerResultRepLay::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return nullptr;
    if (name == "onReplayClicked") return control_selector(QZ_LayerResultRepLay::onReplayClicked);
    if (name == "onBackClicked") return control_selector(QZ_LayerResultRepLay::onBackClicked);
    return nullptr;
}

// Null means either an unknown name or a known one whose node was never bound.
engine::Node* QZ_LayerResultRepLay::getMember(const std::string& name) const {
    for (const auto& slot : MemberTable::kSlots)
        if (name == slot.name) return this->*slot.field;
    return nullptr;
}

// The layout, a head per card of each side (stacked downwards one column height apart, in card
// order), the win or loss node, and the names as the fight showed them.
bool QZ_LayerResultRepLay::init(QZ_SceneGame* scene) {
    if (!QZ_LayerWindow::init() || !scene) return false;
    engine::Node* root = fight::readLayout(kLayout, this, nullptr);
    // An unreadable layout does not fail init; addHeads then skips the columns left null.
    if (root) addChild(root);
    fight::reportMissingMembers(this, MemberTable::kSlots, kLayout);
    // Side 1 goes with my column and the defence name, side -1 with the enemy column and the
    // attack name.
    addHeads(scene, 1, m_pMyPos);
    addHeads(scene, -1, m_pEnemyPos);
    bool won = scene->getBattleResult();
    fight::showNode(m_pSuccess, won);
    fight::showNode(m_pFailed, !won);
    fight::setLabelText(m_pMyName, scene->getDefenceName());
    fight::setLabelText(m_pEnemyName, scene->getAttackName());
    return true;
}

void QZ_LayerResultRepLay::addHeads(QZ_SceneGame* scene, int side, engine::Node* column) {
    if (!column) return;
    const engine::Size& size = column->getContentSize();
    int placed = 0;
    for (int index = 0; index < kHeadsPerSide; ++index) {
        QZ_NodeShow* card = scene->getActorByindexAndType(index, side);
        if (!card) continue;
        const p_fighter* f = card->getFighter();
        QZ_NodeReplayGerUnite* head = QZ_NodeReplayGerUnite::create(f->gerTypeID, f->gerRank, 0, f->gerHp <= 0);
        if (!head) continue;
        // Counting placed heads rather than indexes closes the gaps: with cards at 0, 2 and 5 and
        // a column height of 100, the heads sit at y 50, -50 and -150.
        head->setPosition(size.width / 2, (0.5f - static_cast<float>(placed)) * size.height);
        column->addChild(head);
        ++placed;
    }
}

void QZ_LayerResultRepLay::onReplayClicked(engine::Ref*, unsigned int) {
    // Removal may drop the last reference, so the hold keeps this object alive until the handler
    // returns.
    engine::RetainScope hold(this);
    // The parent has to be fetched before the removal detaches the screen.
    if (auto* scene = dynamic_cast<QZ_SceneGame*>(getParent())) scene->rePlay();
    removeFromParentAndCleanup(true);
}

void QZ_LayerResultRepLay::onBackClicked(engine::Ref*, unsigned int) {
    // A second press would pop another scene.
    if (m_backPressed) return;
    m_backPressed = true;
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(), true);
    engine::Director::getInstance()->popScene();
    // Frames go before textures, because a cached frame keeps its texture in use.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
