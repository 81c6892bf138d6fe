/*
 * Adapts the goods row to buffs: it passes its own layout to the inherited init and overrides the
 * lookup, the purchase request and the description, while drawing and the checks before buying
 * stay in the base class.
 */
#include "Game/BloodWar/QZ_NodeBloodWarShopBuff.h"

#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "engine/LabelTTF.h"

namespace {
constexpr const char* kLayout = "ccbfiles/obj_bloodwar_shop_buff.ccbi";
}  // namespace

QZ_NodeBloodWarShopBuff* QZ_NodeBloodWarShopBuff::create(int id, int times) {
    auto* row = new QZ_NodeBloodWarShopBuff();
    // init runs after construction has finished, so the virtual calls made while it draws reach
    // this class's overrides.
    return engine::autoreleasedIfInit(row, row->init(id, times, kLayout));
}

QZ_NodeBloodWarShopBuff::~QZ_NodeBloodWarShopBuff() { engine::safeRelease(m_descLab); }

bool QZ_NodeBloodWarShopBuff::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    // The description label is tried here first; other names go to the base row.
    QZ_BIND_MEMBER("m_descLab", engine::LabelTTF*, m_descLab);
    return QZ_NodeBloodWarShopGood::onAssignCCBMemberVariable(target, memberName, node);
}

BWShopTemplate* QZ_NodeBloodWarShopBuff::entry() const {
    return QZ_ManagerBloodWar::getInstance()->getBWBuffTemplateByID(m_id);
}

void QZ_NodeBloodWarShopBuff::buy() const { QZ_ManagerBloodWar::getInstance()->cs_blood_buyBuff(static_cast<uint16_t>(m_id)); }

void QZ_NodeBloodWarShopBuff::showDescription(BWShopTemplate* t) { BloodWarView::setText(m_descLab, t->getDescription()); }
