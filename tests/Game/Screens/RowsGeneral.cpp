// Rows of the general views (Classes/Game/General): icon, card, list and rows, feeding list, slot
// node, detail popup, and the list's sale row (Classes/Game/Item).
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_LayerAidGerBatBox.h"
#include "Game/General/QZ_LayerAidGerBox.h"
#include "Game/General/QZ_LayerGerAidHelp.h"
#include "Game/General/QZ_LayerEqCompare.h"
#include "Game/General/QZ_LayerEqOther.h"
#include "Game/General/QZ_LayerEquipment.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerAssistant.h"
#include "Game/General/QZ_LayerGerAutoUpdate.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_layerGerAssisBackup.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerEnhanceSpecial.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerGerSell.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/General/QZ_LayerGerUniqueSkill.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_LayerStarGer.h"
#include "Game/General/QZ_LayerStarGerAuto.h"
#include "Game/General/QZ_GerStarDel.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/General/QZ_NodeGerSkillDetail.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/General/QZ_NodeUpdateGerList.h"
#include "Game/Item/QZ_NodeDivideUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/GerAssisPosData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/p_ger_lieu_info.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "engine/Scene.h"

namespace screentest {
namespace {

// A node drawn around its origin, put in the middle of the design area.
engine::Node* centred(Ctx& c, engine::Node* node) {
    // Only the move is guarded: a null node still goes to c.add, and the caller gets back whatever
    // that returns.
    if (node) node->setPosition(160, 240);
    return c.add(node);
}

// The star manager's current step: step 1001 for 50 repute and one star stone.
void starStep() {
    // The step is held by the autorelease pool until the manager's array takes it at the end of
    // this function.
    QZ_GerStarDel* step = engine::autoreleased(new QZ_GerStarDel());
    step->setOpenID(1001);
    step->setOpenCostRepu(50);
    // The item and its count go together with the repute cost. The confirm text expected of
    // QZ_LayerStarGer shows both amounts, 60000013*1 for the stone and 60000016*50 for the repute,
    // so changing a value here changes that row.
    step->setOpenNeedItem(21152);
    step->setOpenNeedItemNum(1);
    // The array belongs to the manager singleton, so the step must be added before a star screen
    // is created; both callers do so.
    QZ_StarGerManager::getInstance()->getStarArray()->addObject(step);
}

// A second general (9002, type 1002, outside the line-up) besides the fixture's 9001.
void secondGeneral() {
    // Each call adds a new record under the same ID, so a row should call it once. otherTeam and
    // listRow call it themselves, and the rows that use them must not do it again.
    GerData* g = GerData::create();
    g->setGerID(9002);
    g->setGerTypeID(1002);
    g->setGerQuallity(12);
    g->setGerLevel(20);
    // From here on getGerDataByUID(9002) can find the general, which is why callers run this
    // before any lookup or create that names 9002.
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
}

// A host screen pushed on a window, with the slot node of that type in a holder tagged 3.
engine::Node* onHost(Ctx& c, QZ_LayerWindow* host, QZ_NodeGerAid* node) {
    // The host must not be null, as it is used below without a check. The node may be null: the
    // host then stands with an empty holder and the row gets null.
    c.push(host);
    engine::Node* holder = engine::Node::create();
    holder->setTag(3);
    holder->setPosition(160, 240);
    host->addChild(holder);
    if (node) {
        // The index is set before the node joins the tree, so it is there when the node is first
        // shown.
        node->setIndex(1);
        holder->addChild(node);
    }
    // The slot node is returned and not its host, so the row covers onIconClick alone and the
    // host's own buttons stay out of it.
    return node;
}

// The row of general 9002 in a list of that layer type, pushed on the screen the list stands for.
engine::Node* listRow(Ctx& c, QZ_LayerWindow* opener, int layerType, int pos, int type) {
    // The general must exist before the list is built, because the search below looks for its
    // cell.
    secondGeneral();
    // The opener goes up first and then pushes the list itself, so a row that closes the list can
    // bring the opener back, as the rankup row expects with QZ_LayerGerEnhance.
    c.push(opener);
    QZ_NodeGerList* list = QZ_NodeGerList::create(layerType, pos, type);
    // On failure the opener stays pushed and the row has no node.
    if (!list) return nullptr;
    // With true the screen below is taken down while the list is up: going back is expected as a
    // plus for the screen and a minus for the list. The dialogs further down pass false and close
    // with a minus alone.
    opener->pushLayer(list, true);
    TableView* table = list->getTable();
    // The index runs over the whole table, not just the cells in view. A missing table, an empty
    // cell or a cell whose child is of another class, such as the sale row at the top of the main
    // list, is passed over without ending the search.
    for (unsigned i = 0; table && i < table->getCellCount(); ++i)
        if (TableViewCell* cell = table->cellAtIndex(i))
            if (auto* row = dynamic_cast<QZ_NodeGerUnit*>(cell->getChildByTag(1)))
                if (row->getData() == 9002) return row;
    // Reached when no cell shows 9002, for instance if the list type filters that general out.
    return nullptr;
}

// A general of type 1001 outside the line-up at that rank.
GerData* sameKind(uint64_t uid, uint16_t rank) {
    // The ID must be new among the generals, since lookups go by ID; the callers use 9003, 9004
    // and 9005. Type 1001 is that of the fixture's 9001, which makes the new general a second one
    // of the same kind.
    GerData* g = GerData::create();
    g->setGerID(uid);
    g->setGerTypeID(1001);
    // The rank is what the callers vary: 0 for a plain spare, 9 for a general whose next step is
    // the god one.
    g->setGerQuallity(rank);
    g->setGerLevel(1);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
    return g;
}

// Another player's team of generals 9001 (type 1001) and 9002 at positions 0 and 3, for the
// compare view; the records are let go once the view holds its own references.
QZ_LayerEqCompare* otherTeam() {
    // Adds 9002, which is looked up below for position 3.
    secondGeneral();
    TeamDataStruct records[9];
    TeamDataStruct* list[9];
    // Each of the nine pointers leads to a record, so the seven empty positions reach the view as
    // records without a general and not as null pointers.
    for (int i = 0; i < 9; ++i) list[i] = &records[i];
    records[0].setGer(QZ_GerManager::getInstance()->getGerDataByUID(9001));
    records[3].setGer(QZ_GerManager::getInstance()->getGerDataByUID(9002));
    // The array argument is empty but not null. The name and the two numbers are plain sample
    // values; the expected text does not depend on them.
    return QZ_LayerEqCompare::create(list, engine::Array::create(), 0, "Cao", 120, 340);
}

// The fragments tab's selectors of the general list's full layout.
#define kUnionParts "QZ_LayerGerUnion: OnClickPreson onSelectAllClick"

// The line-up page's frame, read again by the assistant pages: its tabs and buttons are the line-up
// page's.
#define kFrameOwner \
    "QZ_LayerGerTeam: onMainTeamClick onSpareTeam1Click onSpareTeam2Click onCoverSpareTeamClick onClickMajesty " \
    "onClickGerAssistant"
// Adjacent string literals join, so this stands in front of a row's own lines, and each line here
// must keep its newline. It names the same six selectors in the same order as kFrameOwner, and the
// two are used together: the text says whose the selector is, the owner string tells the table.
#define kFrameLines                                                                                          \
    "onMainTeamClick: QZ_LayerGerTeam's\n"                                                                    \
    "onSpareTeam1Click: QZ_LayerGerTeam's\n"                                                                  \
    "onSpareTeam2Click: QZ_LayerGerTeam's\n"                                                                  \
    "onCoverSpareTeamClick: QZ_LayerGerTeam's\n"                                                              \
    "onClickMajesty: QZ_LayerGerTeam's\n"                                                                     \
    "onClickGerAssistant: QZ_LayerGerTeam's\n"

}  // namespace

// Rows of one class are told apart by the second string. State that a create call does not take as
// an argument is put in the singletons first, so the order inside each function matters. A
// selector with #2 is the second control bound to the same name, and a selector marked with
// another class's name is handled there.
QZ_SCREEN_ROWS(general) = {
    {"QZ_LayerEqCompare", "", [](Ctx& c) { return c.push(otherTeam()); }, "onBackClicked: -QZ_LayerEqCompare\n"},
    {"QZ_LayerEquipment", "main", [](Ctx& c) {
         // Role level is global state, so it is set before the page is built. At 45 the row
         // expects the three onBao selectors to open the equipment list just as the weapon ones
         // do.
         QZ_RoleData::getInstance()->setLevel(45);
         // The mode decides the lower buttons: kMain offers level, quality and star, while
         // kLieutenant in the next row offers reset and add HP instead. Both offer onChangeClick.
         return c.push(QZ_LayerEquipment::create(9001, 0, QZ_LayerEquipment::kMain)); },
        "onCardClick: +QZ_LayerGerDetail\n"
        "onWeapon1Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onWeapon2Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onWeapon3Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onBao1Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onBao2Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onBao3Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onLevelUpClick: +QZ_LayerGerUpdate, -QZ_LayerEquipment\n"
        "onQualityUpClick: +QZ_LayerGerEnhance, -QZ_LayerEquipment\n"
        "onChangeClick: +QZ_NodeGerList, -QZ_LayerEquipment\n"
        "onSuperStarClick: +QZ_LayerStarGer, -QZ_LayerEquipment\n"},
    {"QZ_LayerEquipment", "lieutenant", [](Ctx& c) {
         // Must run before the next line, which looks 9002 up.
         secondGeneral();
         // Slot 1 here goes with the 1 passed to create; the page and the team data have to name
         // the same lieutenant.
         QZ_TeamData::getInstance()->getLieutenantData(1)->setGer(QZ_GerManager::getInstance()->getGerDataByUID(9002));
         return c.push(QZ_LayerEquipment::create(9002, 1, QZ_LayerEquipment::kLieutenant)); },
        "onCardClick: +QZ_LayerGerDetail\n"
        "onWeapon1Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onWeapon2Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onWeapon3Click: +QZ_LayerListEquipChange, -QZ_LayerEquipment\n"
        "onBao1Click: hidden\n"
        "onBao2Click: hidden\n"
        "onBao3Click: hidden\n"
        "onResetClick: +QZ_LayerAidGerBox, -QZ_LayerEquipment\n"
        "onAddHpClick: +QZ_LayerGerAidHelp\n"
        "onChangeClick: +QZ_NodeGerList, -QZ_LayerEquipment\n"},
    {"QZ_LayerGerAssistant", "", [](Ctx& c) -> engine::Node* {
         // Supplies the general who is put in team position 6 below.
         secondGeneral();
         QZ_TeamData* team = QZ_TeamData::getInstance();
         // Sets up the three assistant positions, one for each numbered group of selectors in the
         // expected text.
         for (int i = 0; i < 3; ++i) {
             team->getAssisPosData(i)->setLockLevel(1);
             // For i = 0 and 1 the flag is 1, for i = 2 it is 0, so the page is built with both
             // values. onLockClick is expected hidden in each of the three groups.
             team->getAssisPosData(i)->setLock(i < 2 ? 1 : 0);
         }
         // Done before the menu is created, since the page is made from the team data.
         team->getTeamPos(6)->setGer(QZ_GerManager::getInstance()->getGerDataByUID(9002));
         // The number picks the page inside the menu: 58 gives the assistant page, 51 the line-up
         // page and 52 the equipment page in the rows below.
         QZ_LayerGerCommand* menu = QZ_LayerGerCommand::create(58);
         c.push(menu);
         // The page is returned and not the menu around it, so the selectors compared are the
         // page's. A failed menu gives null.
         return menu ? menu->getSubLayer() : nullptr; },
        kFrameLines
        "onCloseClicked: +QZ_LayerGerTeam, -QZ_LayerGerAssistant\n"
        "onGerSelMenuClick1: hidden\n"
        "onLockClick1: hidden\n"
        "onGerSkillChooseClick1: +QZ_layerGerAssisBackup, -QZ_LayerGerAssistant\n"
        "onGerSelMenuClick2: disabled\n"
        "onLockClick2: hidden\n"
        "onGerSkillChooseClick2: +QZ_layerGerAssisBackup, -QZ_LayerGerAssistant\n"
        "onGerSelMenuClick3: hidden\n"
        "onLockClick3: hidden\n"
        "onGerSkillChooseClick3: +QZ_layerGerAssisBackup, -QZ_LayerGerAssistant\n"
        "onRefreshClick: send 15306, removeALLMessage, wait(20)\n", 1.5f, kFrameOwner},
    {"QZ_layerGerAssisBackup", "", [](Ctx& c) { return c.push(QZ_layerGerAssisBackup::create(0)); },
        kFrameLines
        "onCloseClicked: -QZ_layerGerAssisBackup\n"
        "onEquipChange: +QZ_LayerListEquipChange, -QZ_layerGerAssisBackup\n"
        "onItemEnhanceClick: toast(70000130)\n"
        "onCloseClicked#2: -QZ_layerGerAssisBackup\n", 1.5f, kFrameOwner},
    {"QZ_LayerAidGerBox", "", [](Ctx& c) { return c.push(QZ_LayerAidGerBox::create(0)); },
        "onLockSpecialClick: send 10463, removeALLMessage, wait(15)\n"
        "onLockAtkClick: send 10463, removeALLMessage, wait(15)\n"
        "onLockHpClick: send 10463, removeALLMessage, wait(15)\n"
        "onFreeRefreshClick: hidden\n"
        "onRefreshClick: send 10467, removeALLMessage, wait(15)\n"
        "onBatRefreshClick: toast(10000390)\n"
        "onBackClick: -QZ_LayerAidGerBox\n"},
    {"QZ_LayerAidGerBatBox", "", [](Ctx& c) { return c.push(QZ_LayerAidGerBatBox::create(0)); },
        "onLockSpecialRoleClick: send 10463, removeALLMessage, wait(60)\n"
        "onLockAtkClick: send 10463, removeALLMessage, wait(60)\n"
        "onLockHpClick: send 10463, removeALLMessage, wait(60)\n"
        "onUseThisAttr1: hidden\n"
        "onUseThisAttr2: hidden\n"
        "onUseThisAttr3: hidden\n"
        "onUseThisAttr4: hidden\n"
        "onUseThisAttr5: hidden\n"
        "onUseThisAttr6: hidden\n"
        "onUseThisAttr7: hidden\n"
        "onUseThisAttr8: hidden\n"
        "onUseThisAttr9: hidden\n"
        "onUseThisAttr10: hidden\n"
        "onBatRefreshClick: send 10467, removeALLMessage, wait(15)\n"
        "onSaveClick: toast(10000384)\n"
        "onBackClick: -QZ_LayerAidGerBatBox\n"},
    {"QZ_LayerAidGerBatBox", "candidates", [](Ctx& c) {
         // Five candidate sets of the first lieutenant wait: rows 1-5 show their pick buttons.
         QZ_TeamData* team = QZ_TeamData::getInstance();
         // The list is shared through the team singleton, so sets left in it would add to the five
         // made here and show more pick buttons.
         team->getBatRefreshData()->removeAllObjects();
         // Bounded by the view's own constant: with five rows shown, onUseThisAttr1 to 5 run and 6
         // to 10 stay hidden. Another value of the constant would need other expected lines.
         for (int n = 0; n < QZ_LayerAidGerBatBox::kShownRows; ++n) {
             p_ger_lieu_info* set = p_ger_lieu_info::create();
             // Position 0 matches the 0 passed to the box below; both name the first lieutenant.
             set->setPos(0);
             team->getBatRefreshData()->addObject(set);
         }
         // With sets waiting, refreshing and going back ask for a confirm first, where the row
         // above sends 10467 and closes at once.
         return c.push(QZ_LayerAidGerBatBox::create(0)); },
        "onLockSpecialRoleClick: send 10463, removeALLMessage, wait(60)\n"
        "onLockAtkClick: send 10463, removeALLMessage, wait(60)\n"
        "onLockHpClick: send 10463, removeALLMessage, wait(60)\n"
        "onUseThisAttr1: ran\n"
        "onUseThisAttr2: ran\n"
        "onUseThisAttr3: ran\n"
        "onUseThisAttr4: ran\n"
        "onUseThisAttr5: ran\n"
        "onUseThisAttr6: hidden\n"
        "onUseThisAttr7: hidden\n"
        "onUseThisAttr8: hidden\n"
        "onUseThisAttr9: hidden\n"
        "onUseThisAttr10: hidden\n"
        "onBatRefreshClick: removeALLMessage, confirm(10000316|10000379|10000381|10000382)\n"
        "onSaveClick: toast(10000385)\n"
        "onBackClick: removeALLMessage, confirm(10000316|70000012|10000372|10000373)\n"},
    {"QZ_LayerGerAidHelp", "", [](Ctx& c) { return c.push(QZ_LayerGerAidHelp::create(false)); },
        "onCloseClicked: -QZ_LayerGerAidHelp\n"},
    {"QZ_LayerGerUniqueSkill", "", [](Ctx& c) { return c.push(QZ_LayerGerUniqueSkill::create(1001)); },
        "onCloseClick: -QZ_LayerGerUniqueSkill\n"
        "onPicCompose1: ran\n"
        "onPicCompose2: ran\n"
        "onPicCompose3: ran\n"
        "onPicCompose4: ran\n"},
    {"QZ_LayerEqOther", "", [](Ctx& c) -> engine::Node* {
         // This view takes the array itself, not an array of pointers as QZ_LayerEqCompare does,
         // so it must be kRecords long. The records go away when this function returns, so the
         // view has to have taken what it needs by then.
         TeamDataStruct records[QZ_LayerEqOther::kRecords];
         // Only the first record has a general; the others stay as they were constructed.
         records[0].setGer(QZ_GerManager::getInstance()->getGerDataByUID(9001));
         return c.push(QZ_LayerEqOther::create(records, nullptr, 0, 0, 0)); },
        "onCardClick: ran\n"
        "onWeapon1Click: ran\n"
        "onWeapon2Click: ran\n"
        "onWeapon3Click: ran\n"
        "onBao1Click: ran\n"
        "onBao2Click: ran\n"
        "onBao3Click: ran\n"},
    {"QZ_NodeGer", "", [](Ctx& c) { return centred(c, QZ_NodeGer::create(1001, 5, 12)); },
        "onIconClick: disabled\n"},
    {"QZ_NodeGerCard", "type", [](Ctx& c) { return c.add(QZ_NodeGerCard::create(static_cast<short>(1001), 12)); },
        "(no selectors)\n"},
    {"QZ_NodeGerCard", "first", [](Ctx& c) { return c.add(QZ_NodeGerCard::createWithFirstType(1001)); },
        "(no selectors)\n"},
    {"QZ_NodeGerSkillDetail", "", [](Ctx& c) { return centred(c, QZ_NodeGerSkillDetail::create(2, 101, 5, 1001)); },
        "(no selectors)\n"},
    {"QZ_NodeGerList", "main", [](Ctx& c) { secondGeneral(); return c.push(QZ_NodeGerList::create(0, 0, 1)); },
        "onGerStarClick: ran\n"
        "onGerRankClick: ran\n"
        "onGerLevelClick: ran\n"
        "onListCloseClick: -QZ_NodeGerList\n"
        "OnClickPreson: QZ_LayerGerUnion's\n"
        "OnClickUnion: +QZ_LayerGerUnion, -QZ_NodeGerList\n"
        "onLevelUpClicked: ran\n"
        "onQualityUpClicked: ran\n"
        "onSoldClick: +QZ_LayerGerSell, -QZ_NodeGerList\n"
        "onSelectAllClick: QZ_LayerGerUnion's\n", 1.5f, kUnionParts},
    {"QZ_NodeGerList", "lineup", [](Ctx& c) { secondGeneral(); return c.push(QZ_NodeGerList::create(1, 1, 0)); },
        "onGerStarClick: ran\n"
        "onGerRankClick: ran\n"
        "onGerLevelClick: ran\n"
        "onListCloseClick: -QZ_NodeGerList\n"},
    {"QZ_NodeGerUnit", "main", [](Ctx& c) { return listRow(c, QZ_LayerWindow::create(), 0, 0, 1); },
        "onGerClick: +QZ_LayerGerDetail\n"
        "onEnhanceClick: +QZ_LayerGerEnhance, -QZ_NodeGerList\n"
        "onUpdateClick: +QZ_LayerGerUpdate, -QZ_NodeGerList\n"
        "onSoldClick: hidden\n"
        "onChangeClick: hidden\n"
        "onChooseClick: hidden\n"
        "onChooseNoneClick: hidden\n"
        "onIconClick: disabled\n", 1.5f, kUnionParts},
    {"QZ_NodeGerUnit", "lineup", [](Ctx& c) { return listRow(c, QZ_LayerGerTeam::create(1), 1, 1, 0); },
        "onGerClick: +QZ_LayerGerDetail\n"
        "onEnhanceClick: hidden\n"
        "onUpdateClick: hidden\n"
        "onSoldClick: hidden\n"
        "onChangeClick: send 10407, removeALLMessage, wait(15)\n"
        "onChooseClick: hidden\n"
        "onChooseNoneClick: hidden\n"
        "onIconClick: disabled\n"},
    {"QZ_NodeGerUnit", "rankup", [](Ctx& c) { return listRow(c, QZ_LayerGerEnhance::create(1, 9001), 3, 0, 0); },
        "onGerClick: ran\n"
        "onEnhanceClick: hidden\n"
        "onUpdateClick: hidden\n"
        "onSoldClick: hidden\n"
        "onChangeClick: hidden\n"
        "onChooseClick: hidden\n"
        "onChooseNoneClick: +QZ_LayerGerEnhance, -QZ_NodeGerList\n"
        "onIconClick: disabled\n"},
    {"QZ_NodeGerUnit", "sale", [](Ctx& c) {
         // The general must exist before the row is created from its ID.
         secondGeneral();
         QZ_LayerGerSell* sell = QZ_LayerGerSell::create();
         c.push(sell);
         // Built by hand and not with listRow: a sale row stands on QZ_LayerGerSell, not in a
         // QZ_NodeGerList.
         QZ_NodeGerUnit* r = QZ_NodeGerUnit::create(9002, false);
         if (r) {
             // The type decides which button the row shows. With 6 it is onSoldClick, and the
             // enhance, update, change and choose buttons are expected hidden.
             r->setUnitType(6);
             r->setPosition(160, 240);
             // Placed under the sell screen, so that onSoldClick runs with that screen above the
             // row.
             sell->addChild(r);
         }
         return r; },
        "onGerClick: +QZ_LayerGerDetail\n"
        "onEnhanceClick: hidden\n"
        "onUpdateClick: hidden\n"
        "onSoldClick: ran\n"
        "onChangeClick: hidden\n"
        "onChooseClick: hidden\n"
        "onChooseNoneClick: hidden\n"
        "onIconClick: disabled\n"},
    {"QZ_NodeUpdateGerList", "", [](Ctx& c) {
         // Gives the feeding list a general other than 9001, the one being levelled.
         secondGeneral();
         QZ_LayerGerUpdate* screen = QZ_LayerGerUpdate::create(9001);
         // The screen goes up before the list because the list is pushed through it.
         c.push(screen);
         // The list works on the screen's own chosen list and not on a copy made here, which ties
         // what is picked in it to the screen it returns to.
         QZ_NodeUpdateGerList* list = QZ_NodeUpdateGerList::create(screen->getChosenList(), 9001);
         // Pushed with true, so both ways of leaving the list are expected to bring
         // QZ_LayerGerUpdate back.
         if (list) screen->pushLayer(list, true);
         return list; },
        "onSoldClick: +QZ_LayerGerUpdate, -QZ_NodeUpdateGerList\n"
        "onListCloseClick: +QZ_LayerGerUpdate, -QZ_NodeUpdateGerList\n"},
    {"QZ_LayerGerDetail", "owned", [](Ctx& c) { return c.add(QZ_LayerGerDetail::createWithGerID(9001, 0)); },
        "onNodeSkillClick: ran\n"
        "onNodeDestinyClick: ran\n"
        "onNodeAttributeClick: send 10416, removeALLMessage, wait(600)\n"
        "onNodeDiscribeClick: ran\n"
        "onCloseClicked: -QZ_LayerGerDetail\n"},
    {"QZ_LayerGerDetail", "template", [](Ctx& c) { return c.add(QZ_LayerGerDetail::create(1002, 0)); },
        "onNodeSkillClick: ran\n"
        "onNodeDestinyClick: ran\n"
        "onNodeAttributeClick: ran\n"
        "onNodeDiscribeClick: ran\n"
        "onCloseClicked: -QZ_LayerGerDetail\n"},
    {"QZ_NodeGerAid", "general", [](Ctx& c) {
         // A slot holding general 9001, type 0: the tap is expected to leave the host in place.
         return onHost(c, QZ_LayerGerEquipment::create(9001), QZ_NodeGerAid::create(9001, 0, false)); },
        "onIconClick: ran\n"},
    {"QZ_NodeGerAid", "add", [](Ctx& c) {
         // An empty slot to fill, ID 0 and type 4. The tap replaces the host with the general
         // list, so it needs a screen that can push one; a node placed alone by centred would have
         // none.
         return onHost(c, QZ_LayerGerEquipment::create(9001), QZ_NodeGerAid::create(0, 4, false)); },
        "onIconClick: +QZ_NodeGerList, -QZ_LayerGerEquipment\n"},
    {"QZ_NodeGerAid", "locked", [](Ctx& c) { return centred(c, QZ_NodeGerAid::create(40, 3, false)); },
        "onIconClick: ran\n"},
    {"QZ_NodeGerAid", "untie", [](Ctx& c) { return centred(c, QZ_NodeGerAid::create(100, 5, false)); },
        "onIconClick: toast(10000153)\n"},
    {"QZ_NodeGerAid", "activation", [](Ctx& c) { return centred(c, QZ_NodeGerAid::create(9001, 10, false)); },
        "onIconClick: ran\n"},
    {"QZ_NodeGerAid", "assistant_locked", [](Ctx& c) { return centred(c, QZ_NodeGerAid::create(40, 11, false)); },
        "onIconClick: ran\n"},
    {"QZ_NodeGerAid", "assistant_add", [](Ctx& c) {
         // The assistant's add slot, type 12, stands on the line-up page instead, and that is the
         // screen the list is expected to replace.
         return onHost(c, QZ_LayerGerTeam::create(1), QZ_NodeGerAid::create(0, 12, false)); },
        "onIconClick: +QZ_NodeGerList, -QZ_LayerGerTeam\n"},
    {"QZ_NodeGerAid", "assistant_untie", [](Ctx& c) {
         // With reputation 500 the tap gets as far as the confirm. The untie row of type 5 sets no
         // reputation and expects a toast.
         QZ_RoleData::getInstance()->setReputation(500);
         return centred(c, QZ_NodeGerAid::create(100, 13, false)); },
        "onIconClick: removeALLMessage, confirm(10000155|10000154|10000155|30000013)\n"},
    {"QZ_NodeGerAid", "kind", [](Ctx& c) { return centred(c, QZ_NodeGerAid::createType(1001)); },
        "onIconClick: disabled\n"},
    {"QZ_NodeDivideUnit", "gerlist", [](Ctx& c) -> engine::Node* {
         // The same list as the main row of QZ_NodeGerList; its sale row has the first cell.
         QZ_NodeGerList* list = QZ_NodeGerList::create(0, 0, 1);
         c.push(list);
         // Guards both the list and its table, so a list that fails to build gives a null cell and
         // then a null row.
         TableViewCell* cell = list && list->getTable() ? list->getTable()->cellAtIndex(0) : nullptr;
         // Takes the first child of the cell without checking its class. If another kind of row
         // came to stand first, the selectors found would be that row's and the expected text
         // would no longer match.
         return cell && cell->getChildrenCount() ? static_cast<engine::Node*>(cell->getChildren()->objectAtIndex(0)) : nullptr; },
        "onDivideClick: +QZ_LayerGerSell, -QZ_NodeGerList\n", 1.5f, kUnionParts},
    {"QZ_LayerGerTeam", "", [](Ctx& c) -> engine::Node* {
         // The chosen index is kept in the team singleton, so it is put back to the first entry
         // before the page reads it.
         QZ_TeamData::getInstance()->setCurIndex(0);
         // Position 0 is given lock level 1 before the page is built; onClickGerAssistant is then
         // expected to open the assistant page and send 15301.
         QZ_TeamData::getInstance()->getAssisPosData(0)->setLockLevel(1);
         QZ_LayerGerCommand* menu = QZ_LayerGerCommand::create(51);
         c.push(menu);
         // Returns the line-up page inside the menu. Its onMainTeamClick rebuilds the strip: six
         // QZ_NodeGerAid and one QZ_NodeGerCard come up and as many go.
         return menu ? menu->getSubLayer() : nullptr; },
        "onMainTeamClick: +QZ_NodeGerAid, +QZ_NodeGerAid, +QZ_NodeGerAid, +QZ_NodeGerAid, +QZ_NodeGerAid, +QZ_NodeGerAid, "
        "+QZ_NodeGerCard, -QZ_NodeGerAid, -QZ_NodeGerAid, -QZ_NodeGerAid, -QZ_NodeGerAid, -QZ_NodeGerAid, -QZ_NodeGerAid, "
        "-QZ_NodeGerCard\n"
        "onSpareTeam1Click: ran\n"
        "onSpareTeam2Click: ran\n"
        "onCoverSpareTeamClick: ran\n"
        "onClickMajesty: send 15401, removeALLMessage, wait(5)\n"
        "onClickGerAssistant: +QZ_LayerGerAssistant, -QZ_LayerGerTeam, send 15301\n"
        "onCloseClicked: +QZ_LayerGerEquipment, -QZ_LayerGerTeam\n"
        "ger1Change: disabled\n"
        "ger2Change: disabled\n"
        "ger3Change: disabled\n"
        "ger4Change: disabled\n"
        "ger5Change: disabled\n"
        "ger6Change: disabled\n"
        "onGerClicked: +QZ_NodeGerList, -QZ_LayerGerTeam\n"
        "onDetailClicked: +QZ_LayerGerDetail\n"
        "onQualityClicked: +QZ_LayerGerEnhance, -QZ_LayerGerTeam\n"
        "onLevelClicked: +QZ_LayerGerUpdate, -QZ_LayerGerTeam\n"
        "onEquipClicked2: +QZ_LayerGerEquipment, -QZ_LayerGerTeam\n"},
    {"QZ_LayerGerEquipment", "", [](Ctx& c) -> engine::Node* {
         // As in the QZ_LayerEquipment row, level 45 goes with six equipment slots that open the
         // list.
         QZ_RoleData::getInstance()->setLevel(45);
         // Page 52, the equipment page. Going through the menu lets page changes such as
         // onTeamClick swap one page for another.
         QZ_LayerGerCommand* menu = QZ_LayerGerCommand::create(52);
         c.push(menu);
         return menu ? menu->getSubLayer() : nullptr; },
        "onCardClick: +QZ_LayerGerDetail\n"
        "onWeapon1Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onWeapon2Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onWeapon3Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onBao1Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onBao2Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onBao3Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onTeamClick: +QZ_LayerGerTeam, -QZ_LayerGerEquipment\n"
        "onLevelUpClick: +QZ_LayerGerUpdate, -QZ_LayerGerEquipment\n"
        "onQualityUpClick: +QZ_LayerGerEnhance, -QZ_LayerGerEquipment\n"
        "onChangeClick: +QZ_NodeGerList, -QZ_LayerGerEquipment\n"
        "onResetClick: hidden\n"
        "onAddHpClick: hidden\n"
        "onSuperGerClick: hidden\n"
        "onSuperStarClick: send 13801, removeALLMessage, wait(15)\n"
        "onRuneClick: +QZ_LayerRuneMain, -QZ_LayerGerEquipment, send 16901, send 16906\n"
        "onGerUniqueSkillClick: +QZ_LayerGerUniqueSkill, -QZ_LayerGerEquipment\n"},
    {"QZ_LayerGerEquipment", "lieutenant", [](Ctx& c) -> engine::Node* {
         QZ_RoleData::getInstance()->setLevel(45);
         // Comes before the lookup of 9002 in the next line.
         secondGeneral();
         // Lieutenant 0 is filled before the menu is created, so that the strip of heads has this
         // lieutenant when the page is built.
         QZ_TeamData::getInstance()->getLieutenantData(0)->setGer(QZ_GerManager::getInstance()->getGerDataByUID(9002));
         QZ_LayerGerCommand* menu = QZ_LayerGerCommand::create(52);
         c.push(menu);
         // The lieutenant's head, second in the strip, as a tap on it chooses it.
         auto* page = menu ? dynamic_cast<QZ_LayerGerEquipment*>(menu->getSubLayer()) : nullptr;
         // Index 0 is the head the page starts on and 1 is the lieutenant's. Without the move the
         // row would see the first general again, with the buttons of the row above: level,
         // quality and change shown, reset and add HP hidden.
         if (page) page->moveToIndex(1);
         // Null if the menu failed or its page is of another class, as the cast above then gives
         // null.
         return page; },
        "onCardClick: +QZ_LayerGerDetail\n"
        "onWeapon1Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onWeapon2Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onWeapon3Click: +QZ_LayerListEquipChange, -QZ_LayerGerEquipment\n"
        "onBao1Click: hidden\n"
        "onBao2Click: hidden\n"
        "onBao3Click: hidden\n"
        "onTeamClick: hidden\n"
        "onLevelUpClick: hidden\n"
        "onQualityUpClick: hidden\n"
        "onChangeClick: hidden\n"
        "onResetClick: +QZ_LayerAidGerBox, -QZ_LayerGerEquipment\n"
        "onAddHpClick: +QZ_LayerGerAidHelp\n"
        "onSuperGerClick: send 13801, removeALLMessage, wait(15)\n"
        "onSuperStarClick: send 13801, removeALLMessage, wait(15)\n"
        "onRuneClick: hidden\n"
        "onGerUniqueSkillClick: +QZ_LayerGerUniqueSkill, -QZ_LayerGerEquipment\n"},
    {"QZ_LayerGerEnhance", "", [](Ctx& c) {
         // A rank 0 general of 9001's own type, there to be used up in the rank-up. With it
         // present onCommitClicked is expected to send 10424.
         sameKind(9003, 0);
         return c.push(QZ_LayerGerEnhance::create(1, 9001)); },
        "onIconClick: disabled\n"
        "onChangeCostClicked: +QZ_NodeGerList, -QZ_LayerGerEnhance\n"
        "onChangeGerClicked: +QZ_NodeGerList, -QZ_LayerGerEnhance\n"
        "onCommitClicked: send 10424, removeALLMessage, wait(15)\n"
        "onGodClicked: hidden\n"
        "onSaintClicked: hidden\n"
        "onEmperorClicked: hidden\n"
        "onCloseClicked: -QZ_LayerGerEnhance\n"},
    {"QZ_LayerGerEnhance", "god", [](Ctx& c) {
         // At rank 9 the screen changes its button: onCommitClicked is hidden and onGodClicked
         // takes its place, while the saint and emperor ones stay hidden.
         sameKind(9004, 9);
         // Opened for 9004 itself, since the rank of the general shown is what picks the button.
         return c.push(QZ_LayerGerEnhance::create(1, 9004)); },
        "onIconClick: disabled\n"
        "onChangeCostClicked: +QZ_NodeGerList, -QZ_LayerGerEnhance\n"
        "onChangeGerClicked: +QZ_NodeGerList, -QZ_LayerGerEnhance\n"
        "onCommitClicked: hidden\n"
        "onGodClicked: +QZ_LayerGerEnhanceSpecial, -QZ_LayerGerEnhance\n"
        "onSaintClicked: hidden\n"
        "onEmperorClicked: hidden\n"
        "onCloseClicked: -QZ_LayerGerEnhance\n"},
    {"QZ_LayerGerEnhanceSpecial", "", [](Ctx& c) {
         // Again rank 9, so of the special steps only the god one is offered. The expected toast
         // shows that the tap stops before anything is sent.
         sameKind(9005, 9);
         return c.push(QZ_LayerGerEnhanceSpecial::create(9005)); },
        "on0DetailClick: +QZ_LayerItemDetail\n"
        "on1DetailClick: +QZ_LayerItemDetail\n"
        "on2DetailClick: ran\n"
        "on3DetailClick: ran\n"
        "onCloseClicked: -QZ_LayerGerEnhanceSpecial\n"
        "onRankClicked: hidden\n"
        "onGodClicked: toast(10000085)\n"
        "onSaintClicked: hidden\n"
        "onEmperorClicked: hidden\n"},
    {"QZ_LayerGerUpdate", "", [](Ctx& c) {
         // Supplies the general that is fed to 9001 below.
         secondGeneral();
         // The level cap is raised before the screen is created, so that 9001 has levels left to
         // gain.
         QZ_RoleData::getInstance()->setGerAndItemMaxLv(100);
         QZ_LayerGerUpdate* screen = QZ_LayerGerUpdate::create(9001);
         // Puts 9002 in the chosen list, as picking it in the feeding list would. The null checks
         // here let a failed create through to c.push.
         if (screen) screen->addData(QZ_GerManager::getInstance()->getGerDataByUID(9002));
         // The data was added after the screen was built, so the screen has to be filled again to
         // show it.
         if (screen) screen->reloadData();
         // The screen has two update and auto-update pairs. Here the second pair, marked #2,
         // answers and the first is hidden; the update asks for a confirm because of the general
         // chosen above.
         return c.push(screen); },
        "onIconClick: disabled\n"
        "onListClick: +QZ_NodeUpdateGerList, -QZ_LayerGerUpdate\n"
        "onChangeGer: +QZ_NodeGerList, -QZ_LayerGerUpdate\n"
        "onUpdateClick: hidden\n"
        "onAutoUpdateClick: hidden\n"
        "onUpdateClick#2: removeALLMessage, confirm(10000202|10000203|10000204|10000003)\n"
        "onAutoUpdateClick#2: removeALLMessage, wait(600), removeALLMessage, removeALLMessage, confirm(|60000012|60000010|60000011)\n"
        "onOneUpdateClick: +QZ_LayerGerAutoUpdate\n"
        "onCloseClick: -QZ_LayerGerUpdate\n"},
    {"QZ_LayerGerUpdate", "low", [](Ctx& c) {
         QZ_RoleData::getInstance()->setGerAndItemMaxLv(100);
         // With the limit at 99 the pairs change places: the first answers, #2 is hidden, and so
         // is onOneUpdateClick. No general is chosen, so onUpdateClick expects only a toast.
         QZ_RoleData::getInstance()->setGerLevelupLimit(99);
         return c.push(QZ_LayerGerUpdate::create(9001)); },
        "onListClick: +QZ_NodeUpdateGerList, -QZ_LayerGerUpdate\n"
        "onChangeGer: +QZ_NodeGerList, -QZ_LayerGerUpdate\n"
        "onUpdateClick: toast(10000200)\n"
        "onAutoUpdateClick: removeALLMessage, wait(600), removeALLMessage, removeALLMessage, confirm(|60000012|60000010|60000011)\n"
        "onUpdateClick#2: hidden\n"
        "onAutoUpdateClick#2: hidden\n"
        "onOneUpdateClick: hidden\n"
        "onCloseClick: -QZ_LayerGerUpdate\n"},
    {"QZ_LayerGerAutoUpdate", "", [](Ctx& c) {
         // Ensures there is a general to feed besides 9001 itself.
         secondGeneral();
         QZ_RoleData::getInstance()->setGerAndItemMaxLv(100);
         // The popup cannot stand alone: it takes its chosen list from this screen and is pushed
         // on it.
         QZ_LayerGerUpdate* screen = QZ_LayerGerUpdate::create(9001);
         c.push(screen);
         // The popup and the screen share one chosen list, so both must be made for the same
         // general, 9001.
         QZ_LayerGerAutoUpdate* popup = screen ? QZ_LayerGerAutoUpdate::create(9001, screen->getChosenList()) : nullptr;
         // False keeps the update screen up below the popup, so closing is expected to remove the
         // popup and bring nothing back.
         if (popup) screen->pushLayer(popup, false);
         return popup; },
        "onIconClick: disabled\n"
        "onDec10Click: ran\n"
        "onDec1Click: ran\n"
        "onAdd1Click: ran\n"
        "onAdd10Click: ran\n"
        "onAutoUpdateClick: send 10422, removeALLMessage, wait(600)\n"
        "onCloseClick: -QZ_LayerGerAutoUpdate\n"},
    {"QZ_LayerStarGer", "", [](Ctx& c) {
         // The screen asks for the manager's current step, so the step has to be there before
         // create.
         starStep();
         return c.push(QZ_LayerStarGer::create(9001)); },
        "onIconClick: disabled\n"
        "onBtClicked: removeALLMessage, confirm(|60000013*1 60000016*50 60000014|60000010|60000011)\n"
        "onDetailClicked: +QZ_LayerStarGerHelp, -QZ_LayerStarGer\n"
        "onCloseClick: -QZ_LayerStarGer\n"},
    {"QZ_LayerStarGerAuto", "", [](Ctx& c) {
         // Needed although the dialog is the node under test, because the star screen below it is
         // created first.
         starStep();
         QZ_LayerStarGer* screen = QZ_LayerStarGer::create(9001);
         c.push(screen);
         // Made only if the screen exists, since the screen is what pushes it.
         QZ_LayerStarGerAuto* dialog = screen ? QZ_LayerStarGerAuto::create() : nullptr;
         // Pushed over the star screen, which stays up; confirm and close are both expected to
         // remove just the dialog.
         if (dialog) screen->pushLayer(dialog, false);
         return dialog; },
        "onDec10Click: ran\n"
        "onDec1Click: ran\n"
        "onAdd1Click: ran\n"
        "onAdd10Click: ran\n"
        "onConfirmClick: -QZ_LayerStarGerAuto\n"
        "onCloseClick: -QZ_LayerStarGerAuto\n"},
    {"QZ_LayerGerSell", "", [](Ctx& c) {
         // The sell screen takes generals by ID, so 9002 must exist before addToSell.
         secondGeneral();
         QZ_LayerGerSell* sell = QZ_LayerGerSell::create();
         // Chosen before the push. With one general in the sale onCommitClicked sends 10414; the
         // auto row chooses none and expects toast 10000160.
         if (sell) sell->addToSell(9002);
         return c.push(sell); },
        "onSelectAllMenuClicked: ran\n"
        "onSelectThreeStarClicked: hidden\n"
        "onSelectFourStarClicked: hidden\n"
        "onAutoClicked: hidden\n"
        "onCommitClicked: send 10414, removeALLMessage, wait(600)\n"
        "onBackClicked: -QZ_LayerGerSell\n"},
    {"QZ_LayerGerSell", "auto", [](Ctx& c) {
         // Raising this limit to 99 turns the selection buttons round: onSelectAllMenuClicked is
         // hidden, and the three-star, four-star and auto buttons are shown.
         QZ_RoleData::getInstance()->setGerdeComposeLimit(99);
         return c.push(QZ_LayerGerSell::create()); },
        "onSelectAllMenuClicked: hidden\n"
        "onSelectThreeStarClicked: ran\n"
        "onSelectFourStarClicked: ran\n"
        "onAutoClicked: ran\n"
        "onCommitClicked: toast(10000160)\n"
        "onBackClicked: -QZ_LayerGerSell\n"},
};

// Each entry is a header of layout names with nothing to put on screen, so it has a reason in
// place of a row.
QZ_SCREEN_OMISSIONS(general) = {
    {"GeneralViewIds", "constants of the general views' layout names; not a class"},
    {"LineupIds", "constants of the line-up page's layout names; not a class"},
    {"EquipPageIds", "constants of the equipment page's layout name; not a class"},
    {"AssistantIds", "constants of the assistant pages' layout names; not a class"},
};

}  // namespace screentest
