/*
 * Fills the labels, sprites and scroll views of the equipment pages from game data; the caller
 * owns the nodes and passes them in. Text goes through setText, which skips a null label, so one
 * function can serve layouts that lack some labels. The lieutenant box functions work on a
 * LieuBoxes that bindBoxes fills and releaseBoxes empties. For the card pages, settlePages chooses
 * the page after a swipe, slidePages moves the container there and showOnlyPage hides the other
 * cards. The scroll functions rely on tags: a card or strip cell is found by its index.
 */
#include "Game/General/EquipView.h"

#include <cmath>
#include <cstdio>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/General/EquipPageIds.h"
#include "Game/General/EquipStrip.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_DestinyData.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

using namespace equip_page_ids;

namespace equip_view {
namespace {

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kUnlocked(255, 255, 0);
const engine::Color3B kByOthers(67, 248, 255);
const engine::Color3B kLocked(200, 200, 200);
constexpr int kLieutenantSlots = 6;

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

// With 5 stars and quality 20, sprites 0 to 4 are white, 5 and 6 red, and the rest hidden. The
// color is set on each call, so a sprite that was red for one general turns white again for the
// next.
void showStars(engine::Sprite* const* stars, int count, int star, int quality) {
    const int red = equip_strip::redStars(quality, star);
    for (int k = 0; k < count; ++k) {
        engine::Sprite* s = stars[k];
        if (!s) continue;
        const bool own = k < star;
        const bool extra = !own && k < star + red;
        s->setVisible(own || extra);
        s->setColor(extra ? kRed : kWhite);
    }
}

// The labels array must have five entries, though entries may be null. A null template hides all
// the labels. The callback is asked only for a destiny that exists and has a label; its 1 gives
// yellow, 2 light blue and any other value grey.
void showDestinies(engine::LabelTTF* const* labels, const GerTemplete* t,
                   const std::function<int(QZ_DestinyData*)>& unlock) {
    QZ_DestinyManager* destinies = QZ_DestinyManager::getInstance();
    for (int k = 0; k < 5; ++k) {
        engine::LabelTTF* label = labels[k];
        if (!label) continue;
        QZ_DestinyData* d = t ? destinies->getDestinyDataByID(t->getDestinyByIndex(k)) : nullptr;
        label->setVisible(d != nullptr);
        if (!d) continue;
        label->setString(std::string("[") + d->getDestinyName() + "]");
        const int state = unlock(d);
        label->setColor(state == 1 ? kUnlocked : state == 2 ? kByOthers : kLocked);
    }
}

void showSlot(engine::Node* holder, engine::LabelTTF* label, ItemData* item, const char* emptyKey) {
    // The old icon goes first, for both the filled and the empty case, so icons don't pile up when
    // the slot is shown again.
    if (holder) holder->removeAllChildren();
    if (!item) {
        setText(label, QZ_TextMgr::getText(emptyKey));
        // The label may still have the color of the item shown before.
        if (label) label->setColor(kWhite);
        if (holder) {
            if (QZ_NodeItem* none = QZ_NodeItem::create(static_cast<uint16_t>(0))) holder->addChild(none);
        }
        return;
    }
    // Created even without a holder, because the name label takes its color from this node.
    QZ_NodeItem* node = QZ_NodeItem::create(item);
    if (holder && node) holder->addChild(node);
    const ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(item->getItemID());
    const int rank = item->getItemRank();
    // The higher rank is tested first: rank 20 takes the high prefix, rank 12 the middle one and
    // rank 9 none.
    const std::string prefix = rank >= 20 ? QZ_TextMgr::getText(kHighRankPrefix)
                               : rank >= 10 ? QZ_TextMgr::getText(kMidRankPrefix) : std::string();
    setText(label, prefix + (t ? t->getItemName() : std::string()));
    if (label && node) label->setColor(node->getNodeColor());
}

namespace {

// Shared by the attack and HP boxes. The value label shows the box alone and the total adds the
// power change: a box value of 250 with a change of 100 reads +2.5% and +3.5%. When the id has no
// box, only the total is written.
void showBox(engine::Node* holder, engine::LabelTTF* name, engine::LabelTTF* value, engine::LabelTTF* total,
             uint16_t boxID, int powerChange, const char* noBoxTotal) {
    LiBoxTemlete* box = QZ_TeamData::getInstance()->getLiBoxTemleteByID(boxID);
    if (!box) {
        setText(total, noBoxTotal);
        return;
    }
    if (holder) {
        holder->removeAllChildren();
        if (QZ_NodeItem* icon = QZ_NodeItem::create(box->icon.c_str(), static_cast<uint8_t>(box->getStar())))
            holder->addChild(icon);
    }
    setText(value, bonusText(kBoxValueFormat, box->getValue()));
    setText(total, bonusText(kBoxValueFormat, powerChange + box->getValue()));
    setText(name, box->name);
    engine::Color3B color;
    // The labels keep their color when the quality has none to give.
    if (GerDisplay::qualityColor(box->getStar(), 0, color)) {
        if (name) name->setColor(color);
        if (value) value->setColor(color);
    }
}

}  // namespace

// Releases each field that bindBoxes can fill; a field added there needs its line here.
void releaseBoxes(LieuBoxes& b) {
    engine::safeRelease(b.special);
    engine::safeRelease(b.specialName);
    engine::safeRelease(b.activeMark);
    engine::safeRelease(b.attack);
    engine::safeRelease(b.attackName);
    engine::safeRelease(b.attackValue);
    engine::safeRelease(b.attackTotal);
    engine::safeRelease(b.hp);
    engine::safeRelease(b.hpName);
    engine::safeRelease(b.hpValue);
    engine::safeRelease(b.hpTotal);
}

namespace {
template <class T>
bool bindBox(T*& field, engine::Node* node) {
    if (!QZ_LayoutBinding::bindMember(field, node))
        QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
    return true;
}
}  // namespace

// Matches one layout name to one field and returns false for a name it doesn't know. Without
// totals, the two total names count as unknown and their fields are left alone.
bool bindBoxes(LieuBoxes& b, const std::string& name, engine::Node* node, bool totals) {
    if (name == "m_pNodeSpecial") return bindBox(b.special, node);
    if (name == "m_pSpecailName") return bindBox(b.specialName, node);
    if (name == "m_pLabelIsAcive") return bindBox(b.activeMark, node);
    if (name == "m_pNodeAddAtk") return bindBox(b.attack, node);
    if (name == "m_pAddAttakName") return bindBox(b.attackName, node);
    if (name == "m_pLabelAddAttak") return bindBox(b.attackValue, node);
    if (name == "m_pNodeAddHp") return bindBox(b.hp, node);
    if (name == "m_pAddHpName") return bindBox(b.hpName, node);
    if (name == "m_pLabelHp") return bindBox(b.hpValue, node);
    if (totals && name == "m_pAddAtkAid") return bindBox(b.attackTotal, node);
    if (totals && name == "m_pAddHpAid") return bindBox(b.hpTotal, node);
    return false;
}

// For this box the value is a general's template id, not a percentage as in the attack and HP
// boxes. It picks both the head and the name. An id without a box changes nothing on the page.
void showSpecial(const LieuBoxes& b, uint16_t boxID, bool active) {
    LiBoxTemlete* box = QZ_TeamData::getInstance()->getLiBoxTemleteByID(boxID);
    if (!box) return;
    if (b.special) {
        b.special->removeAllChildren();
        if (QZ_NodeGerAid* head = QZ_NodeGerAid::createType(box->getValue())) {
            head->setActive(active);
            b.special->addChild(head);
        }
    }
    if (b.activeMark) b.activeMark->setVisible(active);
    const GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(box->getValue());
    // The name is still filled in without a template, with an empty string in the general's place.
    setText(b.specialName, QZ_Format::fillKey(kSpecialNameText, t ? t->getGerName() : ""));
    GerDisplay::tint(b.specialName, box->getStar(), 0);
}

void showAttackBox(const LieuBoxes& b, uint16_t boxID, int powerChange) {
    showBox(b.attack, b.attackName, b.attackValue, b.attackTotal, boxID, powerChange, kNoAttackBoxText);
}

void showHpBox(const LieuBoxes& b, uint16_t boxID, int powerChange) {
    showBox(b.hp, b.hpName, b.hpValue, b.hpTotal, boxID, powerChange, kNoHpBoxText);
}

// Empty for a missing general, for letter level 0 and below four stars, so callers can test the
// result for emptiness instead of repeating these conditions.
std::string letterRankName(GerData* ger, int star) {
    if (!ger || ger->getGerLetterLevel() == 0 || star < kLetterStar) return std::string();
    const GerLetterExData* letter = QZ_GerManager::getInstance()->getGerLetterExDataByUID(ger->getGerID());
    return letter ? letter->getRankName() : std::string();
}

// Sums are in hundredths of a percent: 1250 becomes 12.5, which kBonusFormat turns into (+12.5%).
// The format must take exactly one floating-point value, and text beyond 31 characters is cut off.
std::string bonusText(const char* format, int sum) {
    char out[32];
    std::snprintf(out, sizeof out, format, sum / 100.0);
    return out;
}

std::string levelText(int level) {
    char out[16];
    std::snprintf(out, sizeof out, "%d", level);
    return out;
}

// Both sums start from zero whatever the caller passes in. A lieutenant counts only with a general
// in place and a role level that reaches the lock level. The power change goes into each sum
// separately: a change of 100 with an attack box of 250 and an HP box of 300 adds 350 and 400.
void lieutenantSums(int roleLevel, int& attack, int& hp) {
    attack = hp = 0;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (int i = 0; i < kLieutenantSlots; ++i) {
        LieutenantData* lieu = team->getLieutenantData(i);
        if (!lieu || !lieu->getGer() || roleLevel < lieu->getLockLevel()) continue;
        // A box id without a box adds nothing, its power change included.
        if (LiBoxTemlete* box = team->getLiBoxTemleteByID(lieu->getAtkID())) attack += lieu->getFighterChange() + box->getValue();
        if (LiBoxTemlete* box = team->getLiBoxTemleteByID(lieu->getHP())) hp += lieu->getFighterChange() + box->getValue();
    }
}

void showOnlyPage(engine::Node* container, int index) {
    engine::Array* cards = container ? container->getChildren() : nullptr;
    if (!cards) return;
    for (unsigned i = 0; i < cards->count(); ++i) {
        auto* card = static_cast<engine::Node*>(cards->objectAtIndex(i));
        // The card's tag decides, not its place among the children, so cards must be tagged with
        // their page index.
        card->setVisible(card->getTag() == index);
    }
}

void slidePages(engine::ScrollView* pages, int index, engine::Ref* target, engine::SEL_CallFuncN done) {
    engine::Node* cards = pages->getContainer();
    // An earlier slide is stopped before the new one starts; otherwise two moves would pull at the
    // container, and the earlier callback could still run.
    cards->stopAllActions();
    cards->runAction(engine::Sequence::create(
        engine::MoveTo::create(kMoveSeconds, engine::Point(-index * pages->getViewSize().width, 0)),
        engine::CallFuncN::create(target, done), nullptr));
}

// Returns -1 when there is nothing to do yet, otherwise the page to slide to. That can be the
// current index: after a short swipe the container is off its place and has to go back.
int settlePages(engine::ScrollView* pages, int index, int pageCount) {
    engine::Node* cards = pages->getContainer();
    if (pages->isDragging()) {
        // The neighbours were possibly hidden by showOnlyPage and must be visible while the finger
        // pulls them into view.
        if (engine::Array* all = cards->getChildren())
            for (unsigned i = 0; i < all->count(); ++i) static_cast<engine::Node*>(all->objectAtIndex(i))->setVisible(true);
        return -1;
    }
    const engine::Point step = pages->getScrollDistance();
    const float lastStep = std::sqrt(step.x * step.x + step.y * step.y);
    const float width = pages->getViewSize().width;
    const int target = equip_strip::swipeTarget(cards->getPosition().x, width, index, lastStep, pageCount);
    // Half a unit of tolerance absorbs rounding in the position; an exact comparison could keep
    // asking for a slide to the page already shown.
    if (target == index && std::fabs(cards->getPosition().x + index * width) < 0.5f) return -1;  // at rest
    // Stops the scroll view's scheduled callbacks, so that they don't move the container against
    // the coming slide.
    pages->unscheduleAllSelectors();
    return target;
}

// The cells argument is an offset as stripOffsetCells returns it, not a count: -3 at a cell width
// of 100 puts the container at x = -300.
void placeStrip(engine::ScrollView* strip, int cells, float cellWidth, bool animated) {
    engine::Node* container = strip->getContainer();
    const engine::Point to(cells * cellWidth, 0);
    // Needed for the direct placement too, since a move still running would carry the container
    // away from the position just set.
    container->stopAllActions();
    if (animated) container->runAction(engine::MoveTo::create(kMoveSeconds, to));
    else container->setPosition(to);
}

// Looks up the cell by its index tag, then the head inside it by headTag. The result is null when
// the strip, the cell or the head is absent, or when the tagged node is of another type.
QZ_NodeGerAid* stripHead(engine::ScrollView* strip, int index, int headTag) {
    engine::Node* cells = strip ? strip->getContainer() : nullptr;
    engine::Node* cell = cells ? cells->getChildByTag(index) : nullptr;
    return cell ? dynamic_cast<QZ_NodeGerAid*>(cell->getChildByTag(headTag)) : nullptr;
}

}  // namespace equip_view
