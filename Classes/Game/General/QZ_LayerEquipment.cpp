/*
 * Shows one of the player's own generals, either a main one or a lieutenant, and passes each
 * button to the matching action. The type set in create picks the layout in init and, on each
 * onResetWnd, the drawing path: onResetMain reads the team position, onResetAid the lieutenant
 * data, and both start with showHeader. A position of -1 gives a blank page instead. Drawing and
 * itemAt look the data up by m_position each time they run, while several buttons pass on m_gerID,
 * which init stores.
 */
#include "Game/General/QZ_LayerEquipment.h"

#include <cstdio>

#include "Common/QZ_TextMgr.h"
#include "Game/General/EquipActions.h"
#include "Game/General/EquipPageIds.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerStarGer.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace equip_page_ids;

namespace {

constexpr const char* kMainLayout = "ccbfiles/gui_equip_gerneral.ccbi";
constexpr const char* kLieuLayout = "ccbfiles/gui_equip_gerneral2.ccbi";
constexpr const char* kNoAttackText = "10000308";
constexpr const char* kNoLifeText = "10000309";

// These small helpers accept null because one class serves two layouts, and a part that a layout
// does not bind stays null.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Takes out the pictures but keeps the holder, which the next drawing fills again.
void empty(engine::Node* holder) {
    if (holder) holder->removeAllChildren();
}

int roleLevel() { return QZ_RoleData::getInstance()->getLevel(); }

}  // namespace

QZ_LayerEquipment* QZ_LayerEquipment::create(long long gerID, int position, uint8_t type) {
    auto* screen = new QZ_LayerEquipment();
    // The type must be set before init, which chooses the layout and the drawing path by it.
    screen->setType(type);
    return engine::autoreleasedIfInit(screen, screen->init(gerID, position));
}

QZ_LayerEquipment::~QZ_LayerEquipment() {
    engine::safeRelease(m_pNodeLibox);
    engine::safeRelease(m_pGerCard);
    engine::safeRelease(m_pMainGerCmd);
    engine::safeRelease(m_pNodeLiCmd);
    engine::safeRelease(m_pLabelFigterCovert);
    // The boxes are bound by a helper rather than by the binding macros, so a matching helper
    // gives them up.
    equip_view::releaseBoxes(m_boxes);
}

bool QZ_LayerEquipment::init(long long gerID, int position) {
    if (!QZ_LayerWindow::init()) return false;
    // The id is kept unsigned; 0 means there is no general, as onSuperStarClick checks.
    m_gerID = static_cast<uint64_t>(gerID);
    m_position = position;
    // A type that is neither of the two reads no layout, and its labels and nodes stay null.
    if (m_type == kMain) {
        QZ_LayoutFile::readInto(this, kMainLayout, this);
        show(m_pMainGerCmd, true);
    } else if (m_type == kLieutenant) {
        QZ_LayoutFile::readInto(this, kLieuLayout, this);
        show(m_pNodeLiCmd, true);
        show(m_pNodeLibox, true);
        show(m_pNodeTreasure, false);  // lieutenants carry no treasures
    }
    // Must follow the layout reading, since drawing into members that are not yet bound would do
    // nothing.
    onResetWnd();
    return true;
}

bool QZ_LayerEquipment::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(EquipGerPage);
    QZ_BIND_MEMBER("node_libox", engine::Node*, m_pNodeLibox);
    QZ_BIND_MEMBER("gerCard", engine::Node*, m_pGerCard);
    QZ_BIND_MEMBER("m_pMainGerCmd", engine::Node*, m_pMainGerCmd);
    QZ_BIND_MEMBER("m_pNodeLiCmd", engine::Node*, m_pNodeLiCmd);
    QZ_BIND_MEMBER("m_pLabelFigterCovert", engine::LabelTTF*, m_pLabelFigterCovert);
    // The helper is not told the target, so the test for this object has to be made here. It is
    // tried last, after the base page and the named members.
    if (target == this && equip_view::bindBoxes(m_boxes, memberName, node, false)) return true;
    return false;
}

engine::SEL_MenuHandler QZ_LayerEquipment::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    // One table serves both layouts, and a layout asks just for the selectors its own buttons
    // name.
    QZ_BIND_MENU("onCardClick", QZ_LayerEquipment::onCardClick);
    QZ_BIND_MENU("onWeapon1Click", QZ_LayerEquipment::onWeapon1Click);
    QZ_BIND_MENU("onWeapon2Click", QZ_LayerEquipment::onWeapon2Click);
    QZ_BIND_MENU("onWeapon3Click", QZ_LayerEquipment::onWeapon3Click);
    QZ_BIND_MENU("onBao1Click", QZ_LayerEquipment::onBao1Click);
    QZ_BIND_MENU("onBao2Click", QZ_LayerEquipment::onBao2Click);
    QZ_BIND_MENU("onBao3Click", QZ_LayerEquipment::onBao3Click);
    QZ_BIND_MENU("onLevelUpClick", QZ_LayerEquipment::onLevelUpClick);
    QZ_BIND_MENU("onQualityUpClick", QZ_LayerEquipment::onQualityUpClick);
    QZ_BIND_MENU("onChangeClick", QZ_LayerEquipment::onChangeClick);
    QZ_BIND_MENU("onResetClick", QZ_LayerEquipment::onResetClick);
    QZ_BIND_MENU("onAddHpClick", QZ_LayerEquipment::onAddHpClick);
    QZ_BIND_MENU("onSuperStarClick", QZ_LayerEquipment::onSuperStarClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEquipment::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// ---------------------------------------------------------------- drawing

GerTemplete* QZ_LayerEquipment::showHeader(GerData* ger) {
    // Draws what main generals and lieutenants have in common: name, colour, card and level. The
    // general must not be null. The template it returns can be null, which is why both callers
    // fall back to star 0.
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    // One byte more than the name limit, and zeroed, so the text stays terminated even at full
    // length.
    char name[QZ_GerManager::kNameBytes + 1] = {};
    setText(m_pGerName, gers->getGerRealName(name, ger->getGerID()));
    GerDisplay::tint(m_pGerName, t ? t->getGerStar() : 0, ger->getGerQuallity());
    if (m_pGerCard) {
        // The page is redrawn on each reset, so the previous card has to go before a new one is
        // added.
        m_pGerCard->removeAllChildren();
        if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<long long>(ger->getGerID()))) m_pGerCard->addChild(card);
    }
    setText(m_pLevel, equip_view::levelText(ger->getGerLevel()));
    return t;
}

void QZ_LayerEquipment::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // -1 marks a page with no general. Other positions are drawn by type, and anything that is not
    // kMain takes the lieutenant path.
    if (m_position != -1) {
        if (m_type == kMain) onResetMain();
        else onResetAid();
        return;
    }
    for (engine::Node* n : m_pItem) empty(n);
    // Treasure slots are cleared just for a main general, as init hides the treasure node for
    // lieutenants.
    if (m_type == kMain)
        for (engine::Node* n : m_pBao) empty(n);
    empty(m_pGerCard);
    for (engine::Sprite* s : m_pStar) show(s, false);
    for (engine::LabelTTF* d : m_pDestiny) show(d, false);
    // Attack and HP show fixed texts from the text table on a blank page, while the name and the
    // power are emptied.
    setText(m_pAttack, QZ_TextMgr::getText(kNoAttackText));
    setText(m_pLife, QZ_TextMgr::getText(kNoLifeText));
    setText(m_pGerName, "");
    setText(m_pFightPower, "");
    setText(m_pLevel, " ");
}

void QZ_LayerEquipment::onResetMain() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Guards the array access below. A position out of range or without a general returns before
    // anything is drawn, so the page keeps what it showed.
    if (m_position < 0 || m_position >= QZ_TeamData::kPositions) return;
    // Taken by reference, so the destiny test below gets the address of the team's live record and
    // not of a copy.
    TeamDataStruct& record = team->m_pTeamPos[m_position];
    GerData* ger = record.getGer();
    if (!ger) return;
    GerTemplete* t = showHeader(ger);
    const int star = t ? t->getGerStar() : 0;
    setText(m_pAttack, equip_view::levelText(static_cast<int>(ger->getGerAttack())));
    // The largest 64-bit number has 20 digits, so with its terminator it fits in 24 bytes. A
    // negative maximum is shown as 0, because the cast to unsigned would turn it into a huge
    // number.
    char hp[24];
    std::snprintf(hp, sizeof hp, "%llu", static_cast<unsigned long long>(ger->getGerHpMax() > 0 ? ger->getGerHpMax() : 0));
    setText(m_pLife, hp);
    std::string power;
    team->formatFightPower(ger->getGerFightPower(), power);
    setText(m_pFightPower, power);
    equip_view::showStars(m_pStar, kStars, star, ger->getGerQuallity());
    equip_view::showDestinies(m_pDestiny, t, [&](QZ_DestinyData* d) { return team->IsUnLockDestiny(d, &record); });
    // Slots are numbered from 1: k = 0 to 2 gives equipment slots 1-3 here and treasure slots 4-6
    // in the next loop.
    for (int k = 0; k < 3; ++k) equip_view::showSlot(m_pItem[k], m_pItemName[k], record.getItem(k + 1), kEmptyEquipText[k]);
    for (int k = 0; k < 3; ++k) equip_view::showSlot(m_pBao[k], m_pBaoName[k], record.getItem(k + 4), kEmptyTreasureText);
    // The cover stays while the role's level is below the slot's threshold and goes at exactly
    // that level. It is set on each drawing, so a level gained since the last one opens the slot
    // at the next reset.
    for (int k = 0; k < 3; ++k) show(m_pNodeLimit[k], roleLevel() < kTreasureLevels[k]);
    // Both sums start at 0 and are filled in by reference; they depend on the role's level, not on
    // the general shown.
    int attack = 0, hp2 = 0;
    equip_view::lieutenantSums(roleLevel(), attack, hp2);
    setText(m_pAidAddAtk, equip_view::bonusText(kBonusFormat, attack));
    setText(m_pAidAddHp, equip_view::bonusText(kBonusFormat, hp2));
}

void QZ_LayerEquipment::onResetAid() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    LieutenantData* lieu = team->getLieutenantData(m_position);
    // Covers both a missing lieutenant and one without a general, so lieu can be used freely after
    // the return below.
    GerData* ger = lieu ? lieu->getGer() : nullptr;
    if (!ger) return;
    GerTemplete* t = showHeader(ger);
    const int star = t ? t->getGerStar() : 0;
    equip_view::showStars(m_pStar, kStars, star, ger->getGerQuallity());
    // Passes the lieutenant instead of a team record, so the destinies are judged by the
    // lieutenant's own data.
    equip_view::showDestinies(m_pDestiny, t, [&](QZ_DestinyData* d) { return team->IsUnLockDestiny(d, lieu); });
    for (int k = 0; k < 3; ++k) equip_view::showSlot(m_pItem[k], m_pItemName[k], lieu->getEquip(k + 1), kEmptyEquipText[k]);
    // A lieutenant's special, attack and HP go into the boxes; the plain attack and life labels of
    // the main page are not written here.
    equip_view::showSpecial(m_boxes, lieu->getSpecialID(), lieu->isActive());
    equip_view::showAttackBox(m_boxes, lieu->getAtkID(), lieu->getFighterChange());
    equip_view::showHpBox(m_boxes, lieu->getHP(), lieu->getFighterChange());
    // The same power change that is handed to the attack and HP boxes is also shown as a text of
    // its own.
    setText(m_pLabelFigterCovert, equip_view::bonusText(kPowerChangeFormat, lieu->getFighterChange()));
}

// ---------------------------------------------------------------- buttons

ItemData* QZ_LayerEquipment::itemAt(int slot) const {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Slots run from 1 to 6. The result is null without a lieutenant or, for a main general, with
    // a position outside the team, such as the -1 of a blank page.
    if (m_type == kLieutenant) {
        LieutenantData* lieu = team->getLieutenantData(m_position);
        return lieu ? lieu->getEquip(slot) : nullptr;
    }
    return m_position >= 0 && m_position < QZ_TeamData::kPositions ? team->m_pTeamPos[m_position].getItem(slot) : nullptr;
}

void QZ_LayerEquipment::onCardClick(engine::Ref*) { equip_actions::openDetail(m_gerID); }
void QZ_LayerEquipment::onWeapon1Click(engine::Ref*) {
    // The item is looked up at the moment of the tap, so the list opens with what the slot holds
    // now. The flag tells it whether the wearer is a lieutenant.
    equip_actions::openItemList(this, m_gerID, m_type == kLieutenant, 1, itemAt(1));
}
void QZ_LayerEquipment::onWeapon2Click(engine::Ref*) {
    equip_actions::openItemList(this, m_gerID, m_type == kLieutenant, 2, itemAt(2));
}
void QZ_LayerEquipment::onWeapon3Click(engine::Ref*) {
    equip_actions::openItemList(this, m_gerID, m_type == kLieutenant, 3, itemAt(3));
}
// Treasures use slots 4-6 and pass no lieutenant flag, since the node holding them is hidden on a
// lieutenant's page.
void QZ_LayerEquipment::onBao1Click(engine::Ref*) { equip_actions::openTreasureList(this, m_gerID, 4, itemAt(4)); }
void QZ_LayerEquipment::onBao2Click(engine::Ref*) { equip_actions::openTreasureList(this, m_gerID, 5, itemAt(5)); }
void QZ_LayerEquipment::onBao3Click(engine::Ref*) { equip_actions::openTreasureList(this, m_gerID, 6, itemAt(6)); }
void QZ_LayerEquipment::onLevelUpClick(engine::Ref*) { equip_actions::openLevelUp(this, m_gerID); }
void QZ_LayerEquipment::onQualityUpClick(engine::Ref*) { equip_actions::openQualityUp(this, m_gerID); }
void QZ_LayerEquipment::onChangeClick(engine::Ref*) {
    equip_actions::reportTutorialStep();
    // Works by position rather than by general id, so it can also be called on a page that has no
    // general.
    equip_actions::openChange(this, m_type == kLieutenant, m_position);
}
// The box is opened by position, the same key that onResetAid uses to find the lieutenant.
void QZ_LayerEquipment::onResetClick(engine::Ref*) { equip_actions::openAidBox(this, m_position); }
void QZ_LayerEquipment::onAddHpClick(engine::Ref*) { equip_actions::openAidHelp(this); }
void QZ_LayerEquipment::onSuperStarClick(engine::Ref*) {
    // Without a general there is nothing to open. The screen is pushed only if it could be
    // created.
    if (!m_gerID) return;
    if (QZ_LayerStarGer* star = QZ_LayerStarGer::create(m_gerID)) pushLayer(star, true);
}
void QZ_LayerEquipment::onTeamClicked(engine::Ref*) { popLayer(false); }
void QZ_LayerEquipment::onEquipClicked(engine::Ref*) {}
