/*
 * Shows the outcome of a series of fights, either the live one or a stored replay, as chosen by
 * m_kind. onResetWnd takes the fights from the manager through fightsOf, puts a general card into
 * each filled slot with place, and sets the marks per fight and for the series. getOutcome
 * supplies the series result. How the screen closes depends on where it lives: onConfirmClick pops
 * a scene, or posts a notification that makes the main screen swap this layer for another.
 */
#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/BloodWar/QZ_NodeBloodWarGerCard.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/Integer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"

using namespace BloodWarIds;

namespace {
// The first slot of each fight.
constexpr int kFirstSlot[kSeriesFights] = {0, 1, 4};

// Returns a reference to a list the manager side owns, so nothing is copied and the list must
// outlive the redraw. For kind 1 the replay item has to be set before the screen is made, because
// it is read straight through its pointer.
const BWList<bwFightStruct>& fightsOf(int kind) {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    return kind == 1 ? war->getReplayItem()->m_fightArr : war->m_fightArr;
}

// Empties the slot before adding the card, so a second onResetWnd replaces the cards instead of
// stacking them. If no card can be made, the slot stays empty.
void place(engine::Node* slot, uint64_t uid, int kind, int type) {
    if (!slot) return;
    slot->removeAllChildrenWithCleanup(true);
    QZ_NodeBloodWarGerCard* card = QZ_NodeBloodWarGerCard::create(uid, kind, 0);
    if (!card) return;
    card->setType(type);
    slot->addChild(card);
}
}  // namespace

QZ_LayerBloodWarFightResult* QZ_LayerBloodWarFightResult::create(int kind) {
    auto* screen = new QZ_LayerBloodWarFightResult();
    return engine::autoreleasedIfInit(screen, screen->init(kind));
}

// Wraps the result in a new scene and sets m_ownScene, which is what lets onConfirmClick pop it
// although the parent is no QZ_SceneGame. Returns null when the layer cannot be made, so the
// caller must check before running the scene.
engine::Scene* QZ_LayerBloodWarFightResult::scene(int kind) {
    QZ_LayerBloodWarFightResult* result = create(kind);
    if (!result) return nullptr;
    result->m_ownScene = true;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(result);
    return scene;
}

QZ_LayerBloodWarFightResult::~QZ_LayerBloodWarFightResult() {
    engine::safeRelease(m_resultFailed);
    engine::safeRelease(m_resultSuccess);
    engine::safeRelease(m_selfNameLab);
    engine::safeRelease(m_otherNameLab);
    QZ_RELEASE_MEMBER_ARRAY(m_selfND);
    QZ_RELEASE_MEMBER_ARRAY(m_otherND);
    QZ_RELEASE_MEMBER_ARRAY(m_successND);
    QZ_RELEASE_MEMBER_ARRAY(m_failND);
}

bool QZ_LayerBloodWarFightResult::init(int kind) {
    if (!QZ_LayerWindow::init()) return false;
    // Set before onResetWnd runs, which picks its list of fights and the outcome by it.
    m_kind = kind;
    engine::log("QZ_LayerBloodWarFightResult::create");
    QZ_LayoutFile::readInto(this, kResultLayout, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarFightResult::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_resultFailed", engine::Node*, m_resultFailed);
    QZ_BIND_MEMBER("m_resultSuccess", engine::Node*, m_resultSuccess);
    QZ_BIND_MEMBER("m_selfNameLab", engine::LabelTTF*, m_selfNameLab);
    QZ_BIND_MEMBER("m_otherNameLab", engine::LabelTTF*, m_otherNameLab);
    QZ_BIND_MEMBER_ARRAY("m_selfND%d", engine::Node*, m_selfND, 0);
    QZ_BIND_MEMBER_ARRAY("m_otherND%d", engine::Node*, m_otherND, 0);
    QZ_BIND_MEMBER_ARRAY("m_successND%d", engine::Node*, m_successND, 0);
    QZ_BIND_MEMBER_ARRAY("m_failND%d", engine::Node*, m_failND, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarFightResult::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarFightResult::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClick", QZ_LayerBloodWarFightResult::onConfirmClick);
    return nullptr;
}

// The live result comes from the manager as it is and may be something other than 1 or 2. A replay
// is decided by comparing names: winner "A" with own name "A" gives 1, and any other winner gives
// 2.
int QZ_LayerBloodWarFightResult::getOutcome() const {
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    if (m_kind != 1) return war->getCompeteResult();
    bwRePlayItem* item = war->getReplayItem();
    return item->getWinnerName() == item->getMyName() ? 1 : 2;
}

void QZ_LayerBloodWarFightResult::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const BWList<bwFightStruct>& fights = fightsOf(m_kind);
    bool replay = m_kind == 1;
    // Both names are taken from the first fight alone; with no fight in the list the labels keep
    // their text.
    if (bwFightStruct* first = fights.at(0)) {
        BloodWarView::setText(m_selfNameLab, first->m_myName);
        BloodWarView::setText(m_otherNameLab, first->m_otherName);
    }
    // Bounded by the list as well as by the series length: with 2 fights stored, only f = 0 and f
    // = 1 are drawn.
    for (int f = 0; f < kSeriesFights && f < fights.count(); ++f) {
        engine::log("----index:%d", f);
        bwFightStruct* fight = fights.at(static_cast<size_t>(f));
        engine::log("----fightInfo->m_myGerArr->count:%d", fight->m_myGerArr.count());
        for (int p = 0; p < kFightGroupSize[f]; ++p) {
            // Slots are numbered through the whole series, positions restart in each fight:
            // position 0 of the third fight (f = 2) goes to slot 4 + 0 = 4.
            int slot = kFirstSlot[f] + p;
            engine::log("----index:%d,begin:%d,end:%d,i:%d,pos:%d,", f, kFirstSlot[f], kFirstSlot[f] + kFightGroupSize[f],
                        slot, p);
            // A position without a general is skipped, which leaves its slot as it was. Own cards
            // use list kind 1 and card type 2 live, 3 and 4 in a replay; for the other side each
            // number is one higher.
            if (bloodWarGerProperty* g = fight->m_myGerArr.at(static_cast<size_t>(p)))
                place(m_selfND[slot], g->getGerUID(), replay ? 3 : 1, replay ? 4 : 2);
            if (bloodWarGerProperty* g = fight->m_otherGerArr.at(static_cast<size_t>(p))) {
                engine::log("----gerProperty->getGerUID():%llu", static_cast<unsigned long long>(g->getGerUID()));
                place(m_otherND[slot], g->getGerUID(), replay ? 4 : 2, replay ? 5 : 3);
            }
        }
        BloodWarView::show(m_successND[f], fight->won());
        BloodWarView::show(m_failND[f], !fight->won());
    }
    // Two separate tests, so an outcome that is neither 1 nor 2 hides both marks.
    int outcome = getOutcome();
    BloodWarView::show(m_resultSuccess, outcome == 1);
    BloodWarView::show(m_resultFailed, outcome == 2);
}

void QZ_LayerBloodWarFightResult::onConfirmClick(engine::Ref*, unsigned int) {
    // Guards against a second confirm before the layer is gone, as another popScene would take
    // away the scene underneath too.
    if (m_closing) return;
    if (m_ownScene || dynamic_cast<QZ_SceneGame*>(getParent())) {
        m_closing = true;
        engine::Director::getInstance()->popScene();
        return;
    }
    // QZ_LayerBloodWarMain observes this name and replaces its current sub-screen with the one
    // numbered here, so this layer must not be used after the post.
    engine::NotificationCenter::getInstance()->postNotification(kNotifyOpenLayer, engine::Integer::create(kLayerPrepare));
}
