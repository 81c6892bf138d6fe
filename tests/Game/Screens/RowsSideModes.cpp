// Rows of the side modes: the divining screen with nothing waiting and with a result waiting, and
// the second divining screen; the horse run's entry with plays left.
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_LayerDivining.h"
#include "Game/Dungeon/QZ_LayerDiving.h"
#include "Game/Dungeon/QZ_LayerHorseRunMain.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// Two of five divinations used, alterations 1 of 3 at 40 gold; waiting: a result of 12 star souls.
void divining(bool waiting) {
    QZ_DiviningData* d = QZ_DiviningData::getInstance();
    d->setAugurTimesLimit(5);
    d->setAugurTimes(2);
    d->setAugurState(waiting ? 1 : 0);
    d->setAlterTimesLimit(3);
    d->setAlterTimes(1);
    d->setAlterCost(40);
    d->setStarSoul(waiting ? 12 : 0);
    d->setStarSoulTotal(900);
}

QZ_SCREEN_ROWS(sidemodes) = {
    {"QZ_LayerDivining", "idle", [](Ctx& c) {
         divining(false);
         return c.push(QZ_LayerDivining::create()); },
        "onDivineClick: send 13903\n"
        "onChaneLifeClick: hidden\n"
        "onCollectClick: hidden\n"
        "onDivineAutoClick: ran\n"
        "onDetailClicked: +QZ_LayerDiviningHelp\n"},
    {"QZ_LayerDivining", "waiting", [](Ctx& c) {
         divining(true);
         return c.push(QZ_LayerDivining::create()); },
        "onDivineClick: hidden\n"
        "onChaneLifeClick: send 13905\n"
        "onCollectClick: send 13907\n"
        "onDivineAutoClick: ran\n"
        "onDetailClicked: +QZ_LayerDiviningHelp\n"},
    {"QZ_LayerDiving", "", [](Ctx& c) { return c.push(QZ_LayerDiving::create()); },
        "onDivineClick: QZ_LayerDivining's\n"
        "onChaneLifeClick: ran\n"
        "onCollectClick: ran\n"
        "onDivineAutoClick: QZ_LayerDivining's\n"
        "onDetailClicked: ran\n",
        1.5f, "QZ_LayerDivining: onDivineClick onDivineAutoClick"},
    {"QZ_LayerHorseRunMain", "", [](Ctx& c) {
         QZ_MiniGameData::getInstance()->setHorseRunLeftCount(2);
         return c.push(QZ_LayerHorseRunMain::create()); },
        "onMatchClick: send 17103, removeALLMessage, wait(5)\n"
        "onCloseClick: ran\n"},
};

}  // namespace
}  // namespace screentest
