/*
 * Builds a card's buff from a layout: addTo checks the tag, create runs init, and a failed init
 * leaves the card untouched.
 */
#include "Game/Fight/BuffEffect.h"

#include "Game/Fight/QZ_ActionManager.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/actions/FadeIn.h"

namespace {
constexpr float kFadeIn = 0.2f;
}

BuffEffect* BuffEffect::create(const char* name) {
    BuffEffect* buff = new BuffEffect();
    return engine::autoreleasedIfInit(buff, buff->init(name));
}

BuffEffect::~BuffEffect() { engine::safeRelease(m_pAnimationManager); }

bool BuffEffect::init(const char* name) {
    if (!name || !*name) return false;
    engine::Node* layout = QZ_ActionManager::readFileNode(std::string("ccbfiles/") + name, &m_pAnimationManager);
    if (!layout) return false;
    // front() on an empty list is undefined, so a layout without timelines is simply shown still.
    if (m_pAnimationManager && !m_pAnimationManager->getSequences().empty())
        m_pAnimationManager->runAnimationsForSequenceId(m_pAnimationManager->getSequences().front().id);
    addChild(layout);
    return true;
}

void BuffEffect::addTo(engine::Node* card, const char* name, int tag) {
    if (!card || card->getChildByTag(tag)) return;
    BuffEffect* buff = create(name);
    if (!buff) return;
    buff->setScale(1.0f);
    // Starts invisible so the fade rises from 0 and the buff does not flash at full strength
    // first.
    buff->setOpacity(0);
    buff->runAction(engine::FadeIn::create(kFadeIn));
    card->addChild(buff, 0, tag);
}
