#include "Game/Arena/QZ_ArenaActionManager.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_FightListener.h"
#include "Game/Fight/QZ_NodeShowArena.h"
#include "Game/Fight/QZ_SceneArena.h"

QZ_ArenaActionManager* QZ_ArenaActionManager::create(QZ_NodeShowArena* card, QZ_SceneArena* scene) {
    QZ_ArenaActionManager* player = new QZ_ArenaActionManager();
    player->m_pCard = card;
    player->m_pScene = scene;
    return engine::autoreleased(player);
}

std::string QZ_ArenaActionManager::getBufDesByDiceNumber(int n) { return QZ_TextMgr::getText(std::to_string(70000162 + n)); }

void QZ_ArenaActionManager::playKillTheAnimation(p_action* action) {
    m_pList = action;
    if (!m_pCard || !action || !action->action) return;
    m_pCard->callAnimationByName(m_pCard->isSecondSide() && !action->action->actionFlipName.empty()
                                     ? action->action->actionFlipName
                                     : action->action->actionName);
    if (QZ_FightListener* l = QZ_FightListener::get()) l->onTemplatePlayed(m_pCard, action->action->actionID);
    if (action->addHp != 0) m_pCard->changeBoold(action->addHp);
    if (action->addSp != 0) m_pCard->changeSp(action->addSp);
    goPlay();
}

void QZ_ArenaActionManager::goPlay() {
    if (!m_pCard || !m_pScene || !m_pList) return;
    int id = m_pList->action ? m_pList->action->actionID : m_pList->actionID;
    if (id == fight::kActionStandUp) m_pScene->onGerAssistantStandUp(m_pCard, m_pList->targetPos[0]);
    if (m_pList->state & kFightStateDeath) {
        m_pCard->whenDead();
        if (QZ_FightListener* l = QZ_FightListener::get()) l->onDeath(m_pCard);
        m_pScene->onGerIsDead(m_pCard);
    }
    if (m_pList->diceList[0] != 0) {
        std::map<int, bool> buffs;
        int sum = 0;
        for (int i = 0; i < kFightMaxDice && m_pList->diceList[i] != 0; ++i) {
            m_pScene->setDiceNumber(i, m_pList->diceList[i]);
            sum += m_pList->diceList[i];
            buffs[m_pList->diceList[i]] = true;
        }
        m_pScene->showDiceBuff1(sum);
        m_pScene->showDiceBuff2(buffs);
    }
    m_pScene->onChangeBoold();
}
