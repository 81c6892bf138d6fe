// Rows of the general growth screens (Classes/Game/General): evolution, letters, fragments,
// recruitment and talents, with their cells and popups.
#include "Game/General/QZ_CallGeneralCard.h"
#include "Game/General/QZ_CallGeneralData.h"
#include "Game/General/QZ_CallGeneralMainView.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/General/QZ_LayerGerLetters.h"
#include "Game/General/QZ_LayerGerUnion.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/General/QZ_NodeTalentIcon.h"
#include "Game/General/QZ_NodeTalentTreeItem.h"
#include "Game/General/QZ_NodeEvolutionSureWindow.h"
#include "Game/General/QZ_NodeEvolutionUnit.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// The recruitment screen with the game in a state: six item cards, the first `taken` of them
// taken, shuffled (a draw allowed) or not; VIP 2 reaches the open-all button.
engine::Node* recruitment(Ctx& c, int taken, bool shuffled) {
    // The view takes no arguments and the recruitment state sits in this shared singleton, so a
    // state is produced by filling the singleton before the view exists.
    QZ_CallGeneralData* game = QZ_CallGeneralData::getInstance();
    // The array outlives a single call; without the clearing, a second deck would be appended to
    // the first and positions would repeat.
    game->getCardArray()->removeAllObjects();
    for (int pos = 0; pos < QZ_CallGeneralData::kCards; ++pos) {
        sCallGeneralCard* card = engine::autoreleased(new sCallGeneralCard());
        card->setPos(static_cast<uint8_t>(pos));
        // Every card gets the same item type and id, so the cards of a deck differ only in
        // position and in the taken flag.
        QZ_CallGeneralData::convertDataToCard(card, kmCardType_Item, 30001);
        // With taken = 2 the cards at positions 0 and 1 are taken and the rest stay open; 0 leaves
        // the whole deck open and 6 takes all of it.
        card->setIsTaked(pos < taken);
        game->getCardArray()->addObject(card);
    }
    // The flag is independent of the taken count: two taken cards give "between" with false and
    // "again" with true, and the two rows expect different buttons.
    game->setcanCallGeneral(shuffled);
    // Built last, once the deck and the flag are both final.
    return c.push(QZ_CallGeneralMainView::create());
}

// Each row holds a class, a state name, a builder and the expected outcome per selector; the state
// name tells rows of one class apart. On the recruitment screen the taken count and the flag
// decide which buttons show: (0, true) leaves open-all, (2, false) resume and give-up, (2, true)
// give-up and open-all, (6, false) reset. QZ_LayerGerUnion also names eight selectors that belong
// to QZ_NodeGerList; they are the same eight marked with that class in its expected text, so the
// two lists change together.
QZ_SCREEN_ROWS(generalgrowth) = {
    {"QZ_LayerTalentMain", "", [](Ctx& c) { return c.push(QZ_LayerTalentMain::create()); },
        "onTalentLevelUpClick: toast(70000288)\n"
        "onTalentResetClick: toast(70000278)\n"
        "onCloseClick: ran\n"},
    {"QZ_NodeTalentTreeItem", "", [](Ctx& c) -> engine::Node* {
         QZ_NodeTalentTreeItem* tab = QZ_NodeTalentTreeItem::create(1);
         // Only a created node is positioned; a null result goes on to c.add as it is.
         if (tab) tab->setPosition(160, 240);
         // Parts of a screen, such as this item, go in through c.add, while the full screens of
         // this table go through c.push.
         return c.add(tab); },
        "onTalentClick: ran\n"},
    {"QZ_NodeTalentIcon", "", [](Ctx& c) -> engine::Node* {
         QZ_NodeTalentIcon* icon = QZ_NodeTalentIcon::create(11);
         if (icon) icon->setPosition(160, 240);
         return c.add(icon); },
        "onUnitClick: ran\n"},
    {"QZ_CallGeneralMainView", "", [](Ctx& c) { return c.push(QZ_CallGeneralMainView::create()); },
        "onClickStart: removeALLMessage, wait(60)\n"
        "onClickResume: hidden\n"
        "onClickReset: hidden\n"
        "onClickRefresh: toast(60000287)\n"
        "onClickGiveUp: hidden\n"
        "onClickOpenall: hidden\n"},
    {"QZ_CallGeneralMainView", "shuffled", [](Ctx& c) { return recruitment(c, 0, true); },
        "onClickStart: hidden\n"
        "onClickResume: hidden\n"
        "onClickReset: hidden\n"
        "onClickRefresh: hidden\n"
        "onClickGiveUp: hidden\n"
        "onClickOpenall: toast(70000269)\n"},
    {"QZ_CallGeneralMainView", "between", [](Ctx& c) { return recruitment(c, 2, false); },
        "onClickStart: hidden\n"
        "onClickResume: removeALLMessage, wait(60)\n"
        "onClickReset: hidden\n"
        "onClickRefresh: hidden\n"
        "onClickGiveUp: toast(60000287)\n"
        "onClickOpenall: hidden\n"},
    {"QZ_CallGeneralMainView", "again", [](Ctx& c) { return recruitment(c, 2, true); },
        "onClickStart: hidden\n"
        "onClickResume: hidden\n"
        "onClickReset: hidden\n"
        "onClickRefresh: hidden\n"
        "onClickGiveUp: toast(60000287)\n"
        "onClickOpenall: toast(70000269)\n"},
    {"QZ_CallGeneralMainView", "alltaken", [](Ctx& c) { return recruitment(c, 6, false); },
        "onClickStart: hidden\n"
        "onClickResume: hidden\n"
        "onClickReset: toast(60000287)\n"
        "onClickRefresh: hidden\n"
        "onClickGiveUp: hidden\n"
        "onClickOpenall: hidden\n"},
    {"QZ_CallGeneralCard", "", [](Ctx& c) -> engine::Node* {
         // The card is made on its own, without the deck that recruitment() fills.
         QZ_CallGeneralCard* card = QZ_CallGeneralCard::create();
         if (card) card->setPosition(160, 240);
         return c.add(card); },
        "onClickCard: ran\n"},
    {"QZ_LayerGerUnion", "", [](Ctx& c) { return c.push(QZ_LayerGerUnion::create()); },
        "onGerStarClick: QZ_NodeGerList's\n"
        "onGerRankClick: QZ_NodeGerList's\n"
        "onGerLevelClick: QZ_NodeGerList's\n"
        "onListCloseClick: QZ_NodeGerList's\n"
        "OnClickPreson: +QZ_NodeGerList, -QZ_LayerGerUnion\n"
        "OnClickUnion: QZ_NodeGerList's\n"
        "onLevelUpClicked: QZ_NodeGerList's\n"
        "onQualityUpClicked: QZ_NodeGerList's\n"
        "onSoldClick: QZ_NodeGerList's\n"
        "onSelectAllClick: ran\n", 1.5f,
        "QZ_NodeGerList: onGerStarClick onGerRankClick onGerLevelClick onListCloseClick OnClickUnion "
        "onLevelUpClicked onQualityUpClicked onSoldClick"},
    {"QZ_LayerGerLetters", "", [](Ctx& c) {
         QZ_LayerGerLetters* screen = QZ_LayerGerLetters::create();
         // The id is handed over before the push, so the screen already has its general when it is
         // shown.
         if (screen) screen->resetGerID(9001);
         return c.push(screen); },
        "on0DetailClick: ran\n"
        "on1DetailClick: ran\n"
        "on2DetailClick: ran\n"
        "on3DetailClick: ran\n"
        "onChangeGer: +QZ_NodeGerList, -QZ_LayerGerLetters\n"
        "onCloseClicked: -QZ_LayerGerLetters\n"
        "onActionClicked: toast(70000045)\n"},
    {"QZ_LayerEvolution", "", [](Ctx& c) { return c.push(QZ_LayerEvolution::create()); },
        "onGerClicked: ran\n"
        "onItemClicked: +QZ_NodeEvolutionUnit, -QZ_NodeEvolutionUnit\n"
        "onLockClick: -QZ_NodeEvolutionUnit\n"
        "left: ran\n"
        "right: ran\n"
        "onChooseClick: +QZ_NodeGerList, -QZ_LayerEvolution\n"
        "onCloseClicked: -QZ_LayerEvolution\n"
        "onEvolutClick: disabled\n"},
    {"QZ_NodeEvolutionUnit", "", [](Ctx& c) -> engine::Node* {
         engine::Node* unit = QZ_NodeEvolutionUnit::create(1001, false);
         if (unit) unit->setPosition(160, 240);
         return c.add(unit); },
        "onIconClick: disabled\n"},
    {"QZ_NodeEvolutionSureWindow", "", [](Ctx& c) -> engine::Node* {
         // The popup needs a host, so this row builds two objects: the evolution screen goes up
         // first and the confirmation window is then laid over it.
         QZ_LayerEvolution* screen = QZ_LayerEvolution::create();
         c.push(screen);
         QZ_NodeEvolutionSureWindow* sure = QZ_NodeEvolutionSureWindow::create();
         // The window is attached through the screen and not through the context, which needs both
         // objects to exist.
         if (screen && sure) screen->pushLayer(sure, false);
         // The popup is returned, not its host, so the expected text covers the popup's two
         // buttons; each takes away the popup alone and leaves the evolution screen in place.
         return sure; },
        "onConfirmClick: -QZ_NodeEvolutionSureWindow\n"
        "onCancleClick: -QZ_NodeEvolutionSureWindow\n"},
};

// Names of this group that get no row, each with the reason.
QZ_SCREEN_OMISSIONS(generalgrowth) = {
    {"EvolutionIds", "constants of the evolution screen's layout names; not a class"},
};

}  // namespace
}  // namespace screentest
