/*
 * Shows one god dungeon as a cell with a name and a boss face, and opens its ready popup on a tap.
 * The layout read in initWithGerType binds the two nodes, then setGodUintType looks up the dungeon
 * and its boss to fill them. The stored dungeon ID is what a tap later sends.
 */
#include "Game/Campaign/QZ_NodeGodUint.h"

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_GodData.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

QZ_NodeGodUint* QZ_NodeGodUint::create(uint16_t pos, uint16_t dungeonID) {
    auto* cell = new QZ_NodeGodUint();
    return engine::autoreleasedIfInit(cell, cell->initWithGerType(pos, dungeonID));
}

QZ_NodeGodUint::~QZ_NodeGodUint() {
    engine::safeRelease(m_pGodIcon);
    engine::safeRelease(m_pGodName);
}

bool QZ_NodeGodUint::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("m_pGodIcon", engine::Node*, m_pGodIcon);
    QZ_BIND_MEMBER("m_pGodName", engine::Node*, m_pGodName);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGodUint::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("OnChallengeClick", QZ_NodeGodUint::OnChallengeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGodUint::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_NodeGodUint::initWithGerType(uint16_t pos, uint16_t dungeonID) {
    if (!engine::Node::init()) return false;
    QZ_LayoutFile::readInto(this, CampaignIds::kGodCellLayout, this);
    return setGodUintType(pos, dungeonID);
}

// Redraws the cell for a dungeon. setDungeonID, by contrast, changes only the ID a tap sends and
// leaves name and face as drawn.
bool QZ_NodeGodUint::setGodUintType(uint16_t pos, uint16_t dungeonID) {
    // A child with tag 0 shows that the layout was read; without it there is nothing to fill.
    if (!getChildByTag(0)) {
        engine::log("GodUint initWithGerType failed:No Template node");
        return false;
    }
    m_pos = pos;
    m_dungeonID = dungeonID;
    QZ_GodData* god = QZ_GodDataManager::getInstance()->getGodDataByDungeonID(dungeonID);
    if (!god) {
        engine::log("Init DungeonID:%d failed", dungeonID);
        return false;
    }
    CampaignText::setText(m_pGodName, god->getName());
    // The dungeon's icon number is a general's type ID, so the picture is that general's face and
    // not an image of the dungeon's own.
    GerTemplete* boss = QZ_GerManager::getInstance()->getGerTempleteByID(god->getDungeonIcon());
    if (!boss) {
        engine::log("GetGerTemplate:%d failed", god->getDungeonIcon());
        return false;
    }
    GerDisplay::showPicture(m_pGodIcon, boss->getGerFace());
    return true;
}

void QZ_NodeGodUint::OnChallengeClick(engine::Ref*) {
    // A cell outside the main screen finds no ancestor and ignores the tap.
    if (auto* main = engine::findAncestor<QZ_ChallengeGodMain>(this)) main->goChallengeReadyLayer(m_dungeonID);
}
