/*
 * Shows the rider of one kingdom and plays that kingdom's animation on request. init reads a
 * layout that holds the nodes of all three kingdoms and leaves just the matching one visible.
 * startPlayAnime later uses the same kingdom number to find the rider and the sequence, so the two
 * choices have to stay in step.
 */
#include "Game/CityWar/QZ_NodeQZWarHorse.h"

#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Sprite.h"

using GuildScreenKit::show;

QZ_NodeQZWarHorse* QZ_NodeQZWarHorse::create(int32_t kingdom) {
    auto* node = new QZ_NodeQZWarHorse();
    return engine::autoreleasedIfInit(node, node->init(kingdom));
}

QZ_NodeQZWarHorse::~QZ_NodeQZWarHorse() {
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pNodeWei);
    engine::safeRelease(m_pNodeShu);
    engine::safeRelease(m_pNodeWu);
}

bool QZ_NodeQZWarHorse::init(int32_t kingdom) {
    if (!QZ_LayerWindow::init()) return false;
    m_kingdom = kingdom;
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    // All three are hidden first, so a kingdom outside 1 to 3 leaves the node with no rider on
    // view.
    show(m_pNodeWei, false);
    show(m_pNodeShu, false);
    show(m_pNodeWu, false);
    show(kingdomNode(), true);
    return true;
}

// Goes through assignRetained because the destructor releases m_animation; a plain assignment
// would upset the reference count.
void QZ_NodeQZWarHorse::setAnimationManager(engine::LayoutAnimationManager* manager) {
    engine::assignRetained(m_animation, manager);
}

// Maps the kingdom number to its bound node, or null for an unknown number.
engine::Node* QZ_NodeQZWarHorse::kingdomNode() const {
    switch (m_kingdom) {
        case 1: return m_pNodeWei;
        case 2: return m_pNodeShu;
        case 3: return m_pNodeWu;
        default: return nullptr;
    }
}

void QZ_NodeQZWarHorse::startPlayAnime(bool flip) {
    static const char* const kSequences[] = {"blue", "red", "green"};
    // Guards the table index below: kingdom 2 reads kSequences[1], "red", while 0 would read
    // before the table.
    if (m_kingdom < 1 || m_kingdom > 3) return;
    // A missing child, or one that is not a sprite, only skips the flip; the sequence still runs.
    if (engine::Node* node = kingdomNode())
        if (auto* rider = dynamic_cast<engine::Sprite*>(node->getChildByTag(kRiderTag))) rider->setFlipX(flip);
    if (m_animation) m_animation->runAnimationsForSequenceNamed(kSequences[m_kingdom - 1]);
}

bool QZ_NodeQZWarHorse::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeWei", engine::Node*, m_pNodeWei);
    QZ_BIND_MEMBER("m_pNodeShu", engine::Node*, m_pNodeShu);
    QZ_BIND_MEMBER("m_pNodeWu", engine::Node*, m_pNodeWu);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarHorse::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarHorse::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
