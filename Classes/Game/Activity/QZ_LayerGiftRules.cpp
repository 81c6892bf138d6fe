/*
 * Fills a popup with the red-packet rules, read once from the gift event's shared data when the
 * popup is built. The layout must be read first, since it binds the labels that onResetWnd then
 * writes. Two static helpers turn the stage maps and the reward array into single lines of text,
 * and a third picks the currency word that goes into one of them. Closing pops the layer and sends
 * nothing.
 */
#include "Game/Activity/QZ_LayerGiftRules.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/RedGiftIds.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace T = RedGiftText;

namespace {
// A label the layout did not bind stays null and is skipped, so the remaining labels still get
// their text.
void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}
}  // namespace

QZ_LayerGiftRules* QZ_LayerGiftRules::create() {
    auto* popup = new QZ_LayerGiftRules();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerGiftRules::~QZ_LayerGiftRules() {
    // Each bound label is released here once; a newly bound member needs its own line.
    engine::safeRelease(m_pCondition);
    engine::safeRelease(m_pExtRewardTotalTimes);
    engine::safeRelease(m_pLabelExtReward);
    engine::safeRelease(m_pTotalTimes);
    engine::safeRelease(m_pCostDetail);
}

bool QZ_LayerGiftRules::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, RedGiftIds::kRulesLayout, this);
    onResetWnd();
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    return true;
}

// The binding macros take target, memberName and node from this parameter list by name, so
// renaming a parameter breaks them.
bool QZ_LayerGiftRules::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCondition", engine::LabelTTF*, m_pCondition);
    QZ_BIND_MEMBER("m_pExtRewardTotalTimes", engine::LabelTTF*, m_pExtRewardTotalTimes);
    QZ_BIND_MEMBER("m_pLabelExtReward", engine::LabelTTF*, m_pLabelExtReward);
    QZ_BIND_MEMBER("m_pTotalTimes", engine::LabelTTF*, m_pTotalTimes);
    QZ_BIND_MEMBER("m_pCostDetail", engine::LabelTTF*, m_pCostDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGiftRules::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGiftRules::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGiftRules::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

const char* QZ_LayerGiftRules::costName(int costStype) {
    if (costStype == 1) return T::kSilver;
    if (costStype == 3) return T::kReputation;
    return T::kGold;
}

// Stages are looked up by index from 0 rather than iterated, so the text follows the index
// whatever order the container has. With 0 = 10, 1 = 50 and the unit "g", the loop builds
// "10g;50g;" and the result is "10g;50g".
std::string QZ_LayerGiftRules::stageList(const p_configInfo& config, const char* unit) {
    std::string out;
    for (uint32_t i = 0; i < config.stages.size(); ++i) {
        auto it = config.stages.find(i);
        if (it != config.stages.end()) out += QZ_Format::fill("%d%s;", it->second, unit);
    }
    // Drops the last ";", which is one byte; a multi-byte separator would need more than one
    // pop_back. The empty test matters because pop_back on an empty string is undefined.
    if (!out.empty()) out.pop_back();
    return out;
}

std::string QZ_LayerGiftRules::extraReward(const engine::Array* values) {
    std::string out;
    if (!values) return out;
    const unsigned n = values->count();
    for (unsigned i = 0; i < n; ++i) {
        auto* v = dynamic_cast<RewardTempleteValue*>(values->objectAtIndex(i));
        if (!v) continue;
        const char* format = i + 1 < n ? "%s*%d、" : "%s*%d";
        // Type 1 is looked up as an item and type 2 as a general, so at most one of the two
        // pointers is set. Any other type, or an id without a template, leaves both null and ends
        // in the log line.
        ItemTemplete* item = v->getType() == 1 ? ItemManager::getInstance()->getItemTempleteByID(v->getValueID()) : nullptr;
        GerTemplete* ger = v->getType() == 2 ? QZ_GerManager::getInstance()->getGerTempleteByID(v->getValueID()) : nullptr;
        if (item)
            out += QZ_Format::fill(format, item->getItemName(), v->getNumber());
        else if (ger)
            out += QZ_Format::fill(format, ger->getGerName(), v->getNumber());
        else
            engine::log("error occured in gift extro reward value");
    }
    return out;
}

void QZ_LayerGiftRules::onResetWnd() {
    QZ_EventGiftData* g = QZ_EventGiftData::getInstance();
    setText(m_pCondition, QZ_Format::fill("%d级、会员%d", g->getNeedLevel(), g->getNeedVipLevel()));
    setText(m_pExtRewardTotalTimes, QZ_Format::fill("%d", g->getstageRewardNeed()));
    setText(m_pTotalTimes, QZ_Format::fill("%d/%d", g->getSendTimesTotal(), g->getstageRewardNeed()));
    // Charge stages are always worded in gold, while the spending stages take the currency the
    // event is set to.
    const std::string charge = stageList(*g->getchargeStageConfig(), T::kGold);
    const std::string cost = stageList(*g->getcostStageConfig(), costName(g->getCostStype()));
    setText(m_pCostDetail, QZ_Format::fillKey(T::kStages, cost, charge));
    setText(m_pLabelExtReward, "");
    setText(m_pLabelExtReward, extraReward(g->getStageRewardArray()));
}

void QZ_LayerGiftRules::onCloseClick(engine::Ref*) { popLayer(true); }
