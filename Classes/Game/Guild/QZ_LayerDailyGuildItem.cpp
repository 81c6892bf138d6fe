/*
 * Builds one row of the daily reward list, with its day text and up to three rewards. All the work
 * happens once in init: it reads the layout, hides every reward slot and then shows the ones the
 * template fills. Both selector resolvers return null, so the row handles no taps itself. The
 * row's size comes from the cellSize node of the layout through getNodeSize.
 */
#include "Game/Guild/QZ_LayerDailyGuildItem.h"

#include "Common/QZ_Format.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::show;

namespace {
// The reward types this row can draw, as returned by RewardTempleteValue::getType.
constexpr uint8_t kItem = 1, kGeneral = 2;
}

QZ_LayerDailyGuildItem* QZ_LayerDailyGuildItem::create(RewardTemplete* reward) {
    auto* row = new QZ_LayerDailyGuildItem();
    return engine::autoreleasedIfInit(row, row->init(reward));
}

QZ_LayerDailyGuildItem::~QZ_LayerDailyGuildItem() {
    engine::safeRelease(cellSize);
    engine::safeRelease(unit2day);
    QZ_RELEASE_MEMBER_ARRAY(unit2icon);
    QZ_RELEASE_MEMBER_ARRAY(unit2desc);
}

bool QZ_LayerDailyGuildItem::init(RewardTemplete* reward) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Still a success, so that a row without a reward exists and can be measured with getNodeSize.
    if (!reward) return true;
    GuildScreenKit::setText(unit2day, QZ_Format::fillKey("70000030", reward->getID()));
    // Everything is hidden first, so slots that the loop below does not reach stay hidden: with
    // one reward, the second and third show nothing.
    for (int i = 0; i < kRewards; ++i) {
        show(unit2desc[i], false);
        show(unit2icon[i], false);
    }
    const std::vector<RewardTempleteValue*>& values = reward->getRewardValues();
    // The index picks both the reward and its slot, so a skipped type leaves a gap: types 1, 5, 2
    // fill the first and third slots.
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(kRewards); ++i) {
        const RewardTempleteValue* v = values[i];
        engine::Node* icon = nullptr;
        std::string desc;
        bool described = false;
        if (v->getType() == kGeneral) {
            icon = QZ_NodeGer::create(v->getValueID(), 0, 0);
            // Zero-filled, so the name prints as an empty string if nothing is written to it.
            char name[256] = {};
            QZ_GerManager::getInstance()->getGerRealNameWithType(name, v->getValueID());
            desc = QZ_Format::fill("%s:%d", name, v->getNumber());
            described = true;
        } else if (v->getType() == kItem) {
            icon = QZ_NodeItem::create(v->getValueID());
            // An item without a template keeps its icon slot but gets no text, because described
            // stays false.
            if (const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(v->getValueID())) {
                desc = QZ_Format::fill("%s*%d", t->getItemName().c_str(), v->getNumber());
                described = true;
            }
        } else {
            continue;
        }
        if (unit2icon[i]) {
            if (icon) unit2icon[i]->addChild(icon);
            show(unit2icon[i], true);
        }
        if (described) {
            GuildScreenKit::setText(unit2desc[i], desc);
            show(unit2desc[i], true);
        }
    }
    return true;
}

bool QZ_LayerDailyGuildItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER("unit2day", engine::LabelTTF*, unit2day);
    // Layout names count from 1 and the arrays from 0, so "unit2icon1" goes to unit2icon[0].
    QZ_BIND_MEMBER_ARRAY("unit2icon%d", engine::Node*, unit2icon, 1);
    QZ_BIND_MEMBER_ARRAY("unit2desc%d", engine::LabelTTF*, unit2desc, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDailyGuildItem::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDailyGuildItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_LayerDailyGuildItem::getNodeSize() const {
    // Without the cellSize node the size is a default-constructed one.
    return cellSize ? cellSize->getContentSize() : engine::Size();
}
