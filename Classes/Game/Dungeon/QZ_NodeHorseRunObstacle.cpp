/*
 * Loads the track piece's layout and shows one of its two pictures according to the type and id it
 * was created with. Reading the layout fills the node members through the binding callback, so the
 * size and the picture are set only after it. Both steps tolerate a layout that lacks a node.
 */
#include "Game/Dungeon/QZ_NodeHorseRunObstacle.h"

#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/SideModeIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace SideModeIds;

QZ_NodeHorseRunObstacle* QZ_NodeHorseRunObstacle::create(int type, int id) {
    auto* node = new QZ_NodeHorseRunObstacle();
    return engine::autoreleasedIfInit(node, node->init(type, id));
}

QZ_NodeHorseRunObstacle::~QZ_NodeHorseRunObstacle() {
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pObstacle);
    engine::safeRelease(m_pBox);
}

bool QZ_NodeHorseRunObstacle::init(int type, int id) {
    if (!QZ_LayerWindow::init()) return false;
    // Both must be stored before onResetWnd, which picks the picture from them.
    m_type = type;
    m_id = id;
    QZ_LayoutFile::readInto(this, kHorseRunObstacleLayout, this);
    if (m_pNodeSize) setContentSize(m_pNodeSize->getContentSize());
    onResetWnd();
    return true;
}

bool QZ_NodeHorseRunObstacle::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pObstacle", engine::Sprite*, m_pObstacle);
    QZ_BIND_MEMBER("m_pBox", engine::Sprite*, m_pBox);
    return false;
}

engine::SEL_MenuHandler QZ_NodeHorseRunObstacle::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeHorseRunObstacle::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

float QZ_NodeHorseRunObstacle::getNodeHeight() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize().height : 0.0f;
}

// Starts by hiding both pictures, so it can run again after setObType or setObID; those setters
// alone leave the old picture on screen.
void QZ_NodeHorseRunObstacle::onResetWnd() {
    if (m_pObstacle) m_pObstacle->setVisible(false);
    if (m_pBox) m_pBox->setVisible(false);
    if (m_type == kBox) {
        if (m_pBox) m_pBox->setVisible(true);
        return;
    }
    if (m_pObstacle) m_pObstacle->setVisible(true);
    const stHorseRunObstacle* config = QZ_MiniGameData::getInstance()->getObStacleConfig(m_id);
    if (!config || !m_pObstacle) return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded before the lookup because the icon is found by frame name in the shared
    // cache; an unknown name leaves the layout's picture.
    cache->addSpriteFramesWithFile(kHorseRunSheet);
    if (engine::SpriteFrame* frame = cache->findSpriteFrame(config->icon)) m_pObstacle->setDisplayFrame(frame);
}
