/*
 * Builds a floating damage number out of digit sprites and removes it when its timeline ends. The
 * init with damage and name reads the layout, hooks showOver to the timeline, turns the damage
 * into text and that text into frames, then lays the sprites out in a centred row. After that the
 * node needs no owner to take it down, as showOver detaches it.
 */
#include "Game/Dungeon/QZ_NodeHulaoDamage.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Game/Fight/QZ_NodeDamage.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_hulao_damage.ccbi";
}

QZ_NodeHulaoDamage* QZ_NodeHulaoDamage::create(uint64_t damage, const char* name) {
    auto* node = new QZ_NodeHulaoDamage();
    return engine::autoreleasedIfInit(node, node->init(damage, name));
}

QZ_NodeHulaoDamage::~QZ_NodeHulaoDamage() {
    // Cleared before the release, since another holder could keep the manager alive and let it
    // call a destroyed node.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pNumber);
    engine::safeRelease(m_pAttackName);
}

// The division drops the remainder: 25,000 gives "-2万" and 9,999 gives "-0万". After it even the
// largest uint64_t fits a long long, so the cast cannot turn negative.
std::string QZ_NodeHulaoDamage::textFor(uint64_t damage) {
    return QZ_Format::fill("-%lld", static_cast<long long>(damage / 10000)) + "\xE4\xB8\x87";  // 万
}

bool QZ_NodeHulaoDamage::init(uint64_t damage, const char* name) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    if (m_pAnimationManager)
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_NodeHulaoDamage::showOver));
    // The sheet must be in the cache before the loop, because the sprites are created by frame
    // name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    std::vector<engine::Sprite*> sprites;
    float total = 0.0f;
    for (const std::string& frame : QZ_NodeDamage::frameNamesFor(textFor(damage))) {
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
        // A character without a frame is left out and adds no width, so the row closes up without
        // a gap.
        if (!s) continue;
        total += s->getContentSize().width;
        sprites.push_back(s);
    }
    // The start depends on the full width, hence the second pass. Widths 20, 30 and 10 total 60,
    // so x starts at -30 and the sprites are placed at -20, 5 and 25.
    float x = -total / 2;
    for (engine::Sprite* s : sprites) {
        float w = s->getContentSize().width;
        s->setPosition(x + w / 2, 0.0f);
        x += w;
        if (m_pNumber) m_pNumber->addChild(s);
    }
    if (m_pAttackName) m_pAttackName->setString(name ? name : " ");
    return true;
}

bool QZ_NodeHulaoDamage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNumber", engine::Node*, m_pNumber);
    QZ_BIND_MEMBER("m_pAttackName", engine::LabelTTF*, m_pAttackName);
    return false;
}

engine::SEL_MenuHandler QZ_NodeHulaoDamage::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeHulaoDamage::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The timeline ended: the number goes.
void QZ_NodeHulaoDamage::showOver() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    // Leaving the parent may drop the last reference, so this hold keeps the node alive until the
    // method returns.
    engine::RetainScope hold(this);
    removeFromParentAndCleanup(true);
}
