// Drawing and paging pieces shared by the equipment screens: stars, destinies, item slots,
// bonus texts and the paged card view with its head strip.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Selectors.h"

class GerData;
class GerTemplete;
class ItemData;
class QZ_NodeGerAid;
class QZ_DestinyData;
namespace engine {
class LabelTTF;
class Node;
class Ref;
class ScrollView;
class Sprite;
}  // namespace engine

namespace equip_view {

// The general's stars, then the red extra stars of its quality (see equip_strip::redStars).
void showStars(engine::Sprite* const* stars, int count, int star, int quality);
// Destinies 1-5 of the template as "[name]"; a missing one is hidden. `unlock` gives 1 (yellow),
// 2 (light blue: through lieutenants or assistants) or 0 (grey).
void showDestinies(engine::LabelTTF* const* labels, const GerTemplete* t,
                   const std::function<int(QZ_DestinyData*)>& unlock);
// One item slot: the item's node and its name with the rank prefix, in the node's colour; an
// empty slot shows the empty node and the text of `emptyKey` in white.
void showSlot(engine::Node* holder, engine::LabelTTF* label, ItemData* item, const char* emptyKey);

// The lieutenant's box block: special (a head of the asked general type), attack and HP boxes.
// Any member may be none.
struct LieuBoxes {
    engine::Node* special = nullptr;
    engine::LabelTTF* specialName = nullptr;
    engine::Node* activeMark = nullptr;
    engine::Node* attack = nullptr;
    engine::LabelTTF* attackName = nullptr;
    engine::LabelTTF* attackValue = nullptr;
    engine::LabelTTF* attackTotal = nullptr;
    engine::Node* hp = nullptr;
    engine::LabelTTF* hpName = nullptr;
    engine::LabelTTF* hpValue = nullptr;
    engine::LabelTTF* hpTotal = nullptr;
};
void releaseBoxes(LieuBoxes& boxes);
// Binds the block's member of a layout name: "m_pNodeSpecial", "m_pSpecailName", "m_pLabelIsAcive",
// "m_pNodeAddAtk", "m_pAddAttakName", "m_pLabelAddAttak", "m_pNodeAddHp", "m_pAddHpName",
// "m_pLabelHp", with totals also "m_pAddAtkAid" and "m_pAddHpAid"; false for another name.
bool bindBoxes(LieuBoxes& boxes, const std::string& memberName, engine::Node* node, bool totals);
// A missing box leaves the special block as it was; the attack and HP totals then show zero.
void showSpecial(const LieuBoxes& boxes, uint16_t boxID, bool active);
void showAttackBox(const LieuBoxes& boxes, uint16_t boxID, int powerChange);
void showHpBox(const LieuBoxes& boxes, uint16_t boxID, int powerChange);

// The letter rank name of an owned general with a letter level and at least four stars; empty
// otherwise.
std::string letterRankName(GerData* ger, int star);

// A sum in hundredths of a percent through a "%.1f" format ("(+%.1f%%)", "+%0.1f%%").
std::string bonusText(const char* format, int sum);
std::string levelText(int level);
// The line-up's lieutenant bonus sums: every placed, unlocked lieutenant adds its power change
// plus the box value for each of its attack and HP boxes that exists.
void lieutenantSums(int roleLevel, int& attack, int& hp);

// Paged cards: only the card tagged `index` shows.
void showOnlyPage(engine::Node* container, int index);
// Slides the page container to `index` in the page move time, then calls `done` on `target`.
void slidePages(engine::ScrollView* pages, int index, engine::Ref* target, engine::SEL_CallFuncN done);
// A scroll event of the pages: while dragging every card shows and -1 comes back; when the lifted
// view is already at rest on `index`, -1; else the page the swipe lands on.
int settlePages(engine::ScrollView* pages, int index, int pageCount);
// Puts the strip container at `cells` cell widths, in the page move time or at once.
void placeStrip(engine::ScrollView* strip, int cells, float cellWidth, bool animated);
// The head tagged `headTag` in the strip's cell tagged `index`, or none.
QZ_NodeGerAid* stripHead(engine::ScrollView* strip, int index, int headTag);

}  // namespace equip_view
