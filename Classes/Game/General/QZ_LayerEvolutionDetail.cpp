// The evolution screen's detail (values now and after, the cost) and its evolve button.
#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/General/EvolutionIds.h"
#include "Game/General/EvolutionManager.h"
#include "Game/General/GerData.h"
#include "Game/General/GerRankHead.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerEvolution.h"
#include "Game/General/QZ_NodeEvolutionSureWindow.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/GemRemoval.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace evolution_ids;

namespace {

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

void setShown(engine::LabelTTF* label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    label->setVisible(true);
}

// The map is sorted by key, so the first entry is the lowest material id: with {120: 5, 300: 2}
// the result is material 120, number 5, and the second entry is not used. On false both outputs
// keep their old values.
bool firstCost(const std::map<uint16_t, uint16_t>* costs, uint16_t& material, uint16_t& number) {
    if (!costs || costs->empty()) return false;
    material = costs->begin()->first;
    number = costs->begin()->second;
    return true;
}

}  // namespace

// The recipe is keyed by type, star and rank. Type and star come from the template, the rank from
// the owned general, so the cost can change as the general's rank does.
bool QZ_LayerEvolution::gerCost(const GerData* ger, uint16_t& material, uint16_t& number) {
    if (!ger) return false;
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID());
    if (!t) return false;
    const EvolutionGerTemplate* e = EvolutionManager::getInstance()->getEvolutionGerTemplateByGerInfo(
        {t->getGerTypeID(), t->getGerStar(), static_cast<uint8_t>(ger->getGerQuallity())});
    return firstCost(e ? &e->costs : nullptr, material, number);
}

// Works as gerCost does, with the item's own rank in the key. A null item gives false, so callers
// may pass a lookup result straight in.
bool QZ_LayerEvolution::itemCost(const ItemData* item, uint16_t& material, uint16_t& number) {
    if (!item) return false;
    ItemTemplete* t = ItemManager::getInstance()->findItemTemplete(item->getItemID());
    if (!t) return false;
    const EvolutionItemTemplate* e = EvolutionManager::getInstance()->getEvolutionItemTemplateByItemInfo(
        {t->getItemID(), t->getItemStar(), item->getItemRank()});
    return firstCost(e ? &e->costs : nullptr, material, number);
}

// Each count as the 16-bit value the check takes; the sum is kept wide.
bool QZ_LayerEvolution::affordable(uint16_t material, uint16_t number) {
    // With 3 of the material and 2 substitutes, a number of 5 is reached. The casts wrap a count
    // of 65540 to 4, while the 32-bit sum keeps 65535 + 1 at 65536 and does not wrap to 0.
    ItemManager* items = ItemManager::getInstance();
    const uint32_t held = static_cast<uint16_t>(items->getItemEntityCount(material));
    const uint32_t substitute = static_cast<uint16_t>(items->getItemEntityCount(kSubstitute));
    return held + substitute >= number;
}

// Outputs are set only on true; onEvolutClick puts zeros in their place otherwise.
bool QZ_LayerEvolution::currentCost(uint16_t& material, uint16_t& number) const {
    if (!m_selectedUID) return false;
    if (m_isItem) return itemCost(ItemManager::getInstance()->getItemDataByUID(m_selectedUID), material, number);
    return gerCost(QZ_GerManager::getInstance()->getGerDataByUID(m_selectedUID), material, number);
}

// The cost line once the material's template is known: shown, the button on, red when the
// material alone falls short.
void QZ_LayerEvolution::showCost(uint16_t material, uint16_t number) {
    ItemManager* items = ItemManager::getInstance();
    ItemTemplete* t = items->findItemTemplete(material);
    if (!t) return;
    setShown(m_pCost, QZ_Format::fillKey("80000124", t->getItemName(), static_cast<int>(number)));
    // The button goes on even when the cost cannot be met, so that a press can answer with a
    // message. m_cannotAfford carries that verdict to onEvolutClick, which does not count again.
    if (m_pEvolutBtn) m_pEvolutBtn->setEnabled(true);
    m_cannotAfford = !affordable(material, number);
    // Substitutes do not affect the colour. With 5 needed, 3 held and 4 substitutes, the line is
    // red although the evolution is affordable.
    if (m_pCost)
        m_pCost->setColor(items->getItemEntityCount(material) < number ? engine::Color3B(255, 0, 0)
                                                                       : engine::Color3B(255, 255, 255));
}

// First blanks the whole detail and disables the button, then lets the detail methods switch parts
// on. They return early when a template is missing, so whatever they do not reach has to be hidden
// already.
void QZ_LayerEvolution::setEvolutDetail() {
    for (engine::LabelTTF* l : {m_pLife, m_pAttp, m_pCost, m_pAttr1, m_pAttr2, m_pName}) show(l, false);
    if (m_pIcon) {
        m_pIcon->removeAllChildren();
        m_pIcon->setScale(kCardScale);
    }
    show(m_pSpriteCard, true);
    if (m_pEvolutBtn) m_pEvolutBtn->setEnabled(false);
    if (!m_selectedUID) return;
    if (m_isItem)
        detailOfItem();
    else
        detailOfGeneral();
}

void QZ_LayerEvolution::detailOfGeneral() {
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(m_selectedUID);
    GerTemplete* t = ger ? gers->getGerTempleteByID(ger->getGerTypeID()) : nullptr;
    GerTemplete* to = t ? gers->getGerTempleteByID(t->getGerEvolutionGerId()) : nullptr;
    // Without a target type there is nothing to compare, and the blank state set by
    // setEvolutDetail remains.
    if (!to) return;
    // The same level and rank go into both sides of each line, so the difference shown comes from
    // the two templates alone.
    const uint16_t level = ger->getGerLevel(), rank = ger->getGerQuallity();
    if (m_pIcon)
        if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<long long>(m_selectedUID)))
            m_pIcon->addChild(card, kCardZOrder);
    show(m_pSpriteCard, false);
    setShown(m_pLife, QZ_Format::fillKey("10000302", static_cast<long long>(QZ_GerManager::calGerHP(t->getGerHpMax(), level, rank)),
                                         static_cast<long long>(QZ_GerManager::calGerHP(to->getGerHpMax(), level, rank))));
    setShown(m_pName, GerRankHead::realName(ger->getGerTypeID(), rank) + "->" +
                          GerRankHead::realName(to->getGerTypeID(), rank));
    setShown(m_pAttp, QZ_Format::fillKey(
                          "10000301", QZ_GerManager::calGerAttack(static_cast<int32_t>(t->getGerAttack()), level, rank),
                          QZ_GerManager::calGerAttack(static_cast<int32_t>(to->getGerAttack()), level, rank)));
    uint16_t material = 0, number = 0;
    // The values stay visible when there is no recipe, but only showCost enables the button.
    if (gerCost(ger, material, number)) showCost(material, number);
}

void QZ_LayerEvolution::detailOfItem() {
    ItemManager* items = ItemManager::getInstance();
    ItemData* item = items->getItemDataByUID(m_selectedUID);
    ItemTemplete* t = item ? items->findItemTemplete(item->getItemID()) : nullptr;
    ItemTemplete* to = t ? items->findItemTemplete(t->getEvolutionDestId()) : nullptr;
    if (!to) return;
    setShown(m_pName, t->getItemName() + "->" + to->getItemName());
    // The target type's attributes decide which rows appear, in map order and up to four. The
    // source type's value for the same attribute is the left side.
    engine::LabelTTF* const labels[4] = {m_pLife, m_pAttp, m_pAttr1, m_pAttr2};
    int k = 0;
    for (const auto& attr : to->getAtrributeMap()) {
        if (k == 4) break;
        engine::LabelTTF* label = labels[k++];
        // The label is already used up when an unknown attribute is skipped, so a gap remains: if
        // the second of three is unknown, the first and third labels are filled and m_pAttp stays
        // hidden.
        const uint16_t type = static_cast<uint16_t>(attr.first);
        if (!items->getItemAttributeCommon(type)) continue;
        const std::string des = items->attrConvertToDes(type, t->getAtrribute(attr.first, item));
        const int next = static_cast<int>(to->getAtrribute(attr.first, item->getItemLevel(), item->getItemRank()));
        // Such values are held in hundredths and shown by whole-number division, so 1250 reads
        // 12%.
        if (ItemManager::isAttrValueDecimal(type))
            setShown(label, QZ_Format::fill("%s->%d%%", des, next / 100));
        else
            setShown(label, QZ_Format::fill("%s->%d", des, next));
    }
    uint16_t material = 0, number = 0;
    // Unlike a general, an item without a cost or a known material shows no card; the sprite in
    // m_pSpriteCard stays in its place.
    if (!itemCost(item, material, number) || !items->findItemTemplete(material)) return;
    showCost(material, number);
    if (m_pIcon) {
        if (QZ_ItemCard* card = QZ_ItemCard::create(m_selectedUID)) {
            card->setItemUID(m_selectedUID);
            m_pIcon->addChild(card);
        }
        m_pIcon->setVisible(true);
    }
    show(m_pSpriteCard, false);
}

// ---------------------------------------------------------------- evolve

void QZ_LayerEvolution::onEvolutClick(engine::Ref*, unsigned int) {
    // The checks run in a fixed order: an object chosen, the cost met, the player's confirmation,
    // then gems. Each one that fails ends the press, so a request goes out only after the last.
    if (!m_selectedUID) return;
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (m_cannotAfford) {
        message->showMessage(QZ_TextMgr::getText("70000134").c_str());
        return;
    }
    if (!m_isTrueEvolut) {
        uint16_t material = 0, number = 0;
        if (!currentCost(material, number)) material = number = 0;
        if (QZ_NodeEvolutionSureWindow* sure = QZ_NodeEvolutionSureWindow::create()) {
            sure->setCostInfo(material, number);
            pushLayer(sure, false);
        }
        return;
    }
    if (!m_isItem) {
        EvolutionManager::getInstance()->cs_ger_evolution(m_selectedUID);
    } else {
        if (gem_removal::hasGems(m_selectedUID)) {
            gem_removal::ask(m_selectedUID, this, menu_selector(QZ_LayerEvolution::onRemoveGems));
            // Returns without the waiting message, since no evolution request is out yet. The
            // reply to the gem removal presses this button again.
            return;
        }
        evolveItem();
    }
    message->showMessage("", kWaitSeconds);
}

// A worn item leaves its general's team position while the request is out (remembered, so a
// refusal can put it back).
void QZ_LayerEvolution::evolveItem() {
    // Forgets an item from an earlier request, so that a refusal of this one cannot put the wrong
    // item back.
    m_takenOffUID = 0;
    if (ItemData* item = ItemManager::getInstance()->getItemDataByUID(m_selectedUID)) {
        // Saved before the item is taken off, because the reply handler writes this slot back onto
        // the evolved item.
        m_itemPos = item->getItemPos();
        if (item->getItemGerID() != 0) {
            QZ_TeamData* team = QZ_TeamData::getInstance();
            const uint8_t pos = team->getGerPosByGerID(item->getItemGerID());
            // The item is remembered only if it really left the position; otherwise a refusal
            // would equip something that was never taken off.
            if (team->equipDownByItemUID(pos, m_selectedUID)) {
                m_takenOffUID = m_selectedUID;
                m_takenOffPos = pos;
            }
        }
    }
    EvolutionManager::getInstance()->cs_item_evolution(m_selectedUID);
}

// Runs from the question opened by onEvolutClick and uses the uid still selected at that moment.
void QZ_LayerEvolution::onRemoveGems(engine::Ref*) { gem_removal::removeAll(m_selectedUID); }
