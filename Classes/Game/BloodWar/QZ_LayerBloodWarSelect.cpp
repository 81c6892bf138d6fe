/*
 * Runs the picking phase: it shows what has been picked and the current offers, and sends the
 * player's choice. The manager's compete state decides whether the offers are generals or skills,
 * so one screen serves both steps. A tapped offer calls selelctOneGer or selelctOneSkill, which
 * just sends the pick; the successful reply marks the screen dirty and onResetWnd rebuilds the
 * slots from the manager's lists. No pick is remembered in the screen itself.
 */
#include "Game/BloodWar/QZ_LayerBloodWarSelect.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCard.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCardSelect.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkill.h"
#include "Game/BloodWar/QZ_NodeBloodWarSkillSelect.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

using namespace BloodWarIds;

QZ_LayerBloodWarSelect* QZ_LayerBloodWarSelect::create() {
    auto* screen = new QZ_LayerBloodWarSelect();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerBloodWarSelect::~QZ_LayerBloodWarSelect() {
    QZ_Replies::unregisterAll(this);
    // The animation manager was handed over by the layout read in init, not by member binding, so
    // it is released on its own.
    engine::safeRelease(m_animation);
    QZ_RELEASE_MEMBER_ARRAY(m_gerIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_skillIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_selectND);
    engine::safeRelease(m_titleGer);
    engine::safeRelease(m_titleSkill);
}

bool QZ_LayerBloodWarSelect::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kRandomGersReply, kChooseGerReply, kRandomSkillsReply, kChooseSkillReply},
                            callfuncND_selector(QZ_LayerBloodWarSelect::onServerMsgRecv));
    // Besides binding the slots, this read fills m_animation, which onHelpClick plays later. The
    // redraw below needs the slots and so comes after.
    QZ_LayoutFile::readInto(this, kPickLayout, this, m_animation);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarSelect::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_gerIcon%d", engine::Node*, m_gerIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_skillIcon%d", engine::Node*, m_skillIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_selectND%d", engine::Node*, m_selectND, 1);
    QZ_BIND_MEMBER("m_titleGer", engine::Node*, m_titleGer);
    QZ_BIND_MEMBER("m_titleSkill", engine::Node*, m_titleSkill);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarSelect::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarSelect::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onHelpClick", QZ_LayerBloodWarSelect::onHelpClick);
    return nullptr;
}

void QZ_LayerBloodWarSelect::onServerMsgRecv(engine::Node*, void* data) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    // The four registered replies need no telling apart: each leads to the same redraw, and the
    // compete state then picks what is drawn.
    if (QZ_Replies::result(data, result) && result == 1) dirty();
}

namespace {
// Emptying the slot first lets a redraw replace the old card instead of stacking a new one over
// it. Null content is allowed and leaves the slot empty.
void refill(engine::Node* slot, engine::Node* content) {
    if (!slot) return;
    slot->removeAllChildrenWithCleanup(true);
    if (content) slot->addChild(content);
}
}  // namespace

void QZ_LayerBloodWarSelect::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    for (int i = 0; i < kGers; ++i) {
        // All ten slots are visited whatever the number of picks; with 4 generals picked, slots 4
        // to 9 find no entry and are cleared.
        bloodWarGerProperty* ger = war->m_chooseGerArr.at(static_cast<size_t>(i));
        refill(m_gerIcon[i], ger ? QZ_NodeBloodWarGerCard::create(ger->getGerUID(), 0, 0) : nullptr);
    }
    for (int i = 0; i < kSkills; ++i) {
        // The vector's index operator does no range check, so the size is compared first; a slot
        // beyond the picks is cleared.
        bool has = i < static_cast<int>(war->m_chooseSkillVec.size());
        refill(m_skillIcon[i], has ? QZ_NodeBloodWarSkill::create(war->m_chooseSkillVec[static_cast<size_t>(i)]) : nullptr);
    }
    // The state is compared with layer ids, so the two numberings have to stay the same for the
    // title and the offers to appear. In any other state both titles are hidden and no offers are
    // built.
    int state = war->getCompeteState();
    engine::log("state:%d", state);
    BloodWarView::show(m_titleGer, state == kLayerPickGers);
    BloodWarView::show(m_titleSkill, state == kLayerPickSkills);
    if (state == kLayerPickGers) {
        engine::log("gerArr->count():%d", war->m_randomGerArr.count());
        // Bounded by the slots as well as by the list: 5 offers would fill 3 slots, and 2 offers
        // stop the loop after slot 1.
        for (int j = 0; j < kChoices && j < war->m_randomGerArr.count(); ++j) {
            QZ_NodeBloodWarGerCardSelect* card =
                QZ_NodeBloodWarGerCardSelect::create(war->m_randomGerArr.at(static_cast<size_t>(j))->getGerTypID());
            if (card)
                card->addCallBack(this, static_cast<QZ_NodeBloodWarGerCardSelect::Handler>(&QZ_LayerBloodWarSelect::selelctOneGer));
            refill(m_selectND[j], card);
        }
    } else if (state == kLayerPickSkills) {
        // Same scheme for skills, where the list holds plain ids that go straight into the cell.
        for (int j = 0; j < kChoices && j < static_cast<int>(war->m_randomSkillVec.size()); ++j) {
            QZ_NodeBloodWarSkillSelect* cell = QZ_NodeBloodWarSkillSelect::create(war->m_randomSkillVec[static_cast<size_t>(j)]);
            if (cell)
                cell->addCallBack(this, static_cast<QZ_NodeBloodWarSkillSelect::Handler>(&QZ_LayerBloodWarSelect::selelctOneSkill));
            refill(m_selectND[j], cell);
        }
    }
}

void QZ_LayerBloodWarSelect::selelctOneGer(int typeID) {
    // The request takes 16 bits, so the id must lie between 0 and 65535 to arrive unchanged.
    QZ_ManagerBloodWar::getInstance()->cs_blood_chooseGer(static_cast<uint16_t>(typeID));
}

void QZ_LayerBloodWarSelect::selelctOneSkill(int skillID) {
    QZ_ManagerBloodWar::getInstance()->cs_blood_chooseSkill(static_cast<uint16_t>(skillID));
}

void QZ_LayerBloodWarSelect::onHelpClick(engine::Ref*, unsigned int) {
    // Help replays the layout's own timeline, and does nothing if the layout supplied no animation
    // manager.
    if (m_animation) m_animation->runAnimationsForSequenceNamed("Default Timeline");
}
