// Rows of the armament factory (list, tile, production popup), the smelter (home, smelting screen,
// item cell, level-up popup, help) and the workshop (home, workshop screen, help).
#include "Game/Item/QZ_ArmamentConfig.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_LayerFactorySystem.h"
#include "Game/Item/QZ_LayerFactoryTip.h"
#include "Game/Item/QZ_LayerItemWorkshop.h"
#include "Game/Item/QZ_LayerItemWorkshopHome.h"
#include "Game/Item/QZ_LayerSmeltItem.h"
#include "Game/Item/QZ_LayerSmeltItemHome.h"
#include "Game/Item/QZ_LayerSmeltUpgradeLevel.h"
#include "Game/Item/QZ_NodeFactorySystem.h"
#include "Game/Item/QZ_NodeSmeltItem.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// A production offered in the generals' list.
QZ_ArmamentConfig* production(uint32_t id, bool begun) {
    // Fills the shared factory data as a side effect: each call appends one more entry to
    // gerArmamentArray and nothing here takes it out again, so a row should call this once.
    QZ_ArmamentConfig* p = QZ_ArmamentConfig::create();
    p->setArmamentID(id);
    p->setNeedTime(600);
    p->setIsBegin(begun);
    // The list gets the same pointer that is returned, so the tile or popup built from it and the
    // shared list speak of one object.
    QZ_FactorySystemData::getInstance()->gerArmamentArray->addObject(p);
    return p;
}

}  // namespace

// Each row gives a class, a variant label, a function that sets up state and brings the node up,
// and the expected outcome of each selector. In that text a plus names a class that comes up and a
// minus one that goes. A handler with no such effect reads as ran.
QZ_SCREEN_ROWS(factory) = {
    {"QZ_LayerFactorySystem", "", [](Ctx& c) {
         // The layer's create takes no production, so the entry has to be in the shared array
         // before the layer is built.
         production(10001, false);
         return c.push(QZ_LayerFactorySystem::create(1, true)); },
        "onGerClicked: ran\n"
        "onEquipClicked: -QZ_NodeFactorySystem, -QZ_NodeFactorySystem, -QZ_NodeFactorySystem\n"
        "onDaojvClicked: -QZ_NodeFactorySystem, -QZ_NodeFactorySystem, -QZ_NodeFactorySystem, -QZ_NodeFactorySystem\n"
        "onCloseClicked: -QZ_LayerFactorySystem\n"},
    {"QZ_NodeFactorySystem", "", [](Ctx& c) {
         // The tile is handed its production directly. The argument is evaluated before create
         // runs, so the shared list already has the entry by then.
         return c.push(QZ_NodeFactorySystem::create(production(10001, false), false, nullptr)); },
        "onItemClicked: ran\n"},
    {"QZ_LayerFactoryTip", "", [](Ctx& c) { return c.push(QZ_LayerFactoryTip::create(production(10001, false))); },
        "onBeginClicked: send 15004, removeALLMessage, wait(20)\n"
        "onAccelateClicked: hidden\n"
        "onCancelClicked: hidden\n"
        "onCloseClick: -QZ_LayerFactoryTip\n"
        "onDetailClicked: +QZ_LayerItemDetail\n"},
    {"QZ_LayerSmeltItemHome", "", [](Ctx& c) { return c.push(QZ_LayerSmeltItemHome::create()); },
        "onCloseClick: -QZ_LayerSmeltItemHome\n"
        "onUpgradeClick: +QZ_LayerSmeltUpgradeLevel\n"
        "onSmeltStoveClick: +QZ_LayerSmeltItem, -QZ_LayerSmeltItemHome\n"},
    {"QZ_LayerSmeltItem", "", [](Ctx& c) {
         // The level sits in the manager singleton, so it is set before the screen is created and
         // outlives this function.
         QZ_DataSmeltManager::getInstance()->getSmelter().m_level = 1;
         return c.push(QZ_LayerSmeltItem::create()); },
        "onSubOneClick: ran\n"
        "onAddOneClick: ran\n"
        "onMaxClick: ran\n"
        "onSmeltClick: toast(90000020)\n"
        "onHelpClick: +QZ_LayerSmeltItemHelp, -QZ_LayerSmeltItem\n"
        "onCloseClick: -QZ_LayerSmeltItem\n"
        "onUpgradeClick: +QZ_LayerSmeltUpgradeLevel\n"
        "onQuickenUpgradeClick: ran\n"
        "onCancelUpgradeClick: ran\n"},
    {"QZ_NodeSmeltItem", "", [](Ctx& c) { return c.push(QZ_NodeSmeltItem::create(1001, 2, 0, 0)); },
        "onDetailClicked: ran\n"},
    {"QZ_LayerSmeltUpgradeLevel", "", [](Ctx& c) {
         // Set again here so that this row does not lean on the smelting screen's row having run
         // first. The expected toast says the upgrade materials are short, so stocking them in the
         // fixture would change this row.
         QZ_DataSmeltManager::getInstance()->getSmelter().m_level = 1;
         return c.push(QZ_LayerSmeltUpgradeLevel::create(0)); },
        "onUpgradeClick: toast(升级材料不足)\n"
        "onCloseClick: -QZ_LayerSmeltUpgradeLevel\n"},
    {"QZ_LayerItemWorkshopHome", "", [](Ctx& c) { return c.push(QZ_LayerItemWorkshopHome::create()); },
        "onCloseClick: -QZ_LayerItemWorkshopHome\n"
        "onUpgradeClick: +QZ_LayerSmeltUpgradeLevel\n"
        "onForgeStoveClick: +QZ_LayerItemWorkshop, -QZ_LayerItemWorkshopHome\n"},
    {"QZ_LayerItemWorkshop", "", [](Ctx& c) {
         // The workshop's level is in the manager's getStore() record, apart from the getSmelter()
         // one used above. No item is put in a position, so the three forge selectors expect the
         // toast asking to choose an item first.
         QZ_DataSmeltManager::getInstance()->getStore().m_level = 1;
         return c.push(QZ_LayerItemWorkshop::create()); },
        "onSelectPosClick1: ran\n"
        "onSelectPosClick2: ran\n"
        "onSelectPosClick3: ran\n"
        "onForgeClick: toast(请先选择物品)\n"
        "onForgeClick2: toast(请先选择物品)\n"
        "onForgeClick3: toast(请先选择物品)\n"
        "onCancelForgeClick: ran\n"
        "onCancelForgeClick2: ran\n"
        "onCancelForgeClick3: ran\n"
        "onHelpClick: +QZ_LayerSmeltProduceHelp, -QZ_LayerItemWorkshop\n"
        "onCloseClick: -QZ_LayerItemWorkshop\n"},
};

}  // namespace screentest
