/*
 * Builds the rebate page once from the gift manager's list: a header on top and equal-height rows
 * below, in list order. Height and positions are fixed in init; afterwards reset only passes
 * existing rows their ids again, and a one-second tick updates the header's countdown or ends the
 * activity.
 */
#include "Game/Activity/QZ_ActivityLayerList.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/GiftMoneyIds.h"
#include "Game/Activity/QZ_GiftMoneyActivityUint.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_NodeActivityDescribe.h"
#include "engine/Array.h"

QZ_ActivityLayerList* QZ_ActivityLayerList::create() {
    auto* list = new QZ_ActivityLayerList();
    return engine::autoreleasedIfInit(list, list->init());
}

QZ_ActivityLayerList::~QZ_ActivityLayerList() { engine::safeRelease(m_header); }

bool QZ_ActivityLayerList::init() {
    if (!engine::Layer::init()) return false;
    QZ_GiftMoneyManager* gift = QZ_GiftMoneyManager::getInstance();
    engine::Array* rebates = gift->getRebateList();
    unsigned n = rebates ? rebates->count() : 0;
    if (n == 0) return false;
    m_header = QZ_NodeActivityDescribe::create();
    // The sample is only measured for the row height and is never added as a child.
    QZ_GiftMoneyActivityUint* sample = QZ_GiftMoneyActivityUint::create();
    if (!m_header || !sample) return false;
    // This reference pairs with the release in the destructor, so m_header stays valid for onTick.
    m_header->retain();
    engine::Size head = m_header->getNodeSize();
    float unit = sample->getSize().height;
    // With a 200-high header and three 100-high rows, height is 500, the header sits at y 400 and
    // the rows at 250, 150 and 50.
    float height = head.height + static_cast<float>(n) * unit;
    setContentSize(engine::Size(head.width, height));
    setAnchorPoint(engine::Point(0, 1));
    addChild(m_header);
    m_header->setDiscribe(gift->getDescribe());
    m_header->setPosition(engine::Point(head.width / 2, height - head.height / 2));
    float y = static_cast<float>(n) * unit - unit / 2;
    for (engine::Ref* ref : *rebates) {
        auto* rebate = static_cast<QZ_DataRebateItem*>(ref);
        QZ_GiftMoneyActivityUint* row = QZ_GiftMoneyActivityUint::create();
        if (!row) continue;
        row->setActivityID(rebate->getRebateID());
        addChild(row, 0, rebate->getRebateID());
        row->setPosition(engine::Point(head.width / 2, y));
        // A row that could not be created skips this step, so the next one takes its place.
        y -= unit;
    }
    schedule(schedule_selector(QZ_ActivityLayerList::onTick), 1.0f);
    return true;
}

void QZ_ActivityLayerList::reset() {
    for (engine::Ref* ref : *QZ_GiftMoneyManager::getInstance()->getRebateList()) {
        uint8_t id = static_cast<QZ_DataRebateItem*>(ref)->getRebateID();
        if (auto* row = dynamic_cast<QZ_GiftMoneyActivityUint*>(getChildByTag(id))) row->setActivityID(id);
    }
}

void QZ_ActivityLayerList::onTick(float) {
    int64_t left = QZ_GiftMoneyManager::getInstance()->getTimeLeft();
    // Zero still displays; only a negative time exits.
    if (left < 0) {
        QZ_GiftMoneyManager::getInstance()->exitActivity();
        return;
    }
    // 90061 seconds gives 1, 1, 1, 1: days, hours, minutes, seconds.
    if (m_header)
        m_header->setTimeLeft(QZ_Format::fillKey(GiftMoneyIds::kTimeLeft, left / 86400, left % 86400 / 3600,
                                                 left % 3600 / 60, left % 3600 % 60));
}
