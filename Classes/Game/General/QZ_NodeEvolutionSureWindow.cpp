/*
 * Tells the player how an evolution's cost splits between the material held and a substitute, then
 * carries the answer back. Reading the layout in init binds the labels and the two click handlers,
 * so setCostInfo has something to fill only after that; a label the layout lacks is skipped. Both
 * buttons close the window, and confirming first goes through the evolution screen found as logic
 * parent.
 */
#include "Game/General/QZ_NodeEvolutionSureWindow.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Game/General/EvolutionIds.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeEvolutionSureWindow* QZ_NodeEvolutionSureWindow::create() {
    auto* w = new QZ_NodeEvolutionSureWindow();
    return engine::autoreleasedIfInit(w, w->init());
}

QZ_NodeEvolutionSureWindow::~QZ_NodeEvolutionSureWindow() {
    engine::safeRelease(m_pLabelNewItemName);
    engine::safeRelease(m_pLabelNewItemNum);
    engine::safeRelease(m_pLabelOldItemNum);
}

bool QZ_NodeEvolutionSureWindow::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, evolution_ids::kSureLayout, this);
    return true;
}

bool QZ_NodeEvolutionSureWindow::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelNewItemName", engine::LabelTTF*, m_pLabelNewItemName);
    QZ_BIND_MEMBER("m_pLabelNewItemNum", engine::LabelTTF*, m_pLabelNewItemNum);
    QZ_BIND_MEMBER("m_pLabelOldItemNum", engine::LabelTTF*, m_pLabelOldItemNum);
    return false;
}

engine::SEL_MenuHandler QZ_NodeEvolutionSureWindow::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeEvolutionSureWindow::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClick", QZ_NodeEvolutionSureWindow::onConfirmClick);
    QZ_BIND_CONTROL("onCancleClick", QZ_NodeEvolutionSureWindow::onCancleClick);
    return nullptr;
}

void QZ_NodeEvolutionSureWindow::setCostInfo(uint32_t material, uint16_t number) {
    ItemManager* items = ItemManager::getInstance();
    ItemTemplete* t = items->findItemTemplete(material);
    // An unknown material leaves all three labels as they were.
    if (!t) return;
    const uint32_t held = items->getItemEntityCount(material);
    // Used is the smaller of held and number, so the subtraction below cannot wrap: with 5 needed,
    // 3 held gives 3 and 2, while 8 held gives 5 and 0.
    const uint32_t used = held >= number ? number : held;
    const uint32_t substitute = number - used;
    if (m_pLabelNewItemName) m_pLabelNewItemName->setString(QZ_Format::fillKey("60000264", t->getItemName()));
    if (m_pLabelNewItemNum) m_pLabelNewItemNum->setString(std::to_string(used));
    if (m_pLabelOldItemNum) m_pLabelOldItemNum->setString(std::to_string(substitute));
}

void QZ_NodeEvolutionSureWindow::onConfirmClick(engine::Ref*, unsigned int) {
    if (auto* screen = dynamic_cast<QZ_LayerEvolution*>(getLogicParent())) {
        // The flag is up only for the length of this call, so it does not stay set for a later
        // press on the screen. With a logic parent of another class the window just closes.
        screen->setIsTrueEvolut(true);
        screen->onEvolutClick(nullptr, 0);
        screen->setIsTrueEvolut(false);
    }
    popLayer(false);
}

void QZ_NodeEvolutionSureWindow::onCancleClick(engine::Ref*, unsigned int) { popLayer(false); }
