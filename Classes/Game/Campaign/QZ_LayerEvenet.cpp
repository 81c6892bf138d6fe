/*
 * Builds a window from a layout file and puts three map places into the first three of its
 * numbered holder nodes. Reading the layout binds the holders by name, so it has to come before
 * the loop in init that fills them. A holder that stays null is passed over.
 */
#include "Game/Campaign/QZ_LayerEvenet.h"

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/UI/QZ_LayoutFile.h"

using namespace CampaignIds;

QZ_LayerEvenet* QZ_LayerEvenet::create() {
    auto* view = new QZ_LayerEvenet();
    return engine::autoreleasedIfInit(view, view->init());
}

QZ_LayerEvenet::~QZ_LayerEvenet() { QZ_RELEASE_MEMBER_ARRAY(m_chapter); }

bool QZ_LayerEvenet::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kEventsViewLayout, this);
    const int kinds[] = {kTypeFirstBoss, kTypeClimb, kTypeEventEncounter};
    for (int i = 0; i < 3; ++i)
        if (m_chapter[i])
            if (QZ_NodeDungeonCooinate* place = QZ_NodeDungeonCooinate::create(kinds[i])) m_chapter[i]->addChild(place);
    return true;
}

bool QZ_LayerEvenet::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // Names count from 1 and the array from 0, so "chapter1" lands in m_chapter[0].
    QZ_BIND_MEMBER_ARRAY("chapter%d", engine::Node*, m_chapter, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEvenet::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerEvenet::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
