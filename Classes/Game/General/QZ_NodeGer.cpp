/*
 * Draws a general's icon from either a type with a level and rank or the uid of an owned general.
 * Both ways read the layout once to bind the nodes and then meet in drawData, which fills them
 * from the type's template; they differ in how level 0 looks and in the unique-skill marks. Later
 * redraws reuse the bound nodes through onRestData. Null checks let the icon work with a layout
 * that lacks some of its labels, marks or menu.
 */
#include "Game/General/QZ_NodeGer.h"

#include <string>

#include "Game/General/GerDisplay.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"

QZ_NodeGer* QZ_NodeGer::create(unsigned short typeID, short level, short rank) {
    auto* icon = new QZ_NodeGer();
    return engine::autoreleasedIfInit(icon, icon->init(typeID, level, rank));
}

QZ_NodeGer* QZ_NodeGer::create(unsigned long long uid) {
    auto* icon = new QZ_NodeGer();
    // The uid has to be in place before init, which takes no arguments and looks the general up by
    // it.
    icon->m_uid = uid;
    return engine::autoreleasedIfInit(icon, icon->init());
}

QZ_NodeGer::~QZ_NodeGer() {
    engine::safeRelease(m_spriteFace);
    engine::safeRelease(m_spriteQuality);
    engine::safeRelease(m_spriteElite);
    engine::safeRelease(m_textLevel);
    engine::safeRelease(m_textRank);
    engine::safeRelease(m_pmenu);
    engine::safeRelease(m_pElite);
    engine::safeRelease(m_pUniqueSkillInActive);
    engine::safeRelease(m_pUniqueSkillActive);
}

void QZ_NodeGer::readLayout() {
    // The layout is read at most once per icon; a second read would bring its nodes in again on
    // top of the first.
    if (m_layoutRead) return;
    m_layoutRead = true;
    QZ_LayoutFile::readInto(this, general_view::kIconLayout, this);
}

bool QZ_NodeGer::init(unsigned short typeID, short level, short rank) {
    if (!engine::Node::init()) return false;
    readLayout();
    if (!drawData(typeID, level, rank, true)) {
        engine::log("QZ_NodeGer::init failed for gerTypeID=%d ", typeID);
        return false;
    }
    hideUniqueSkill();
    return true;
}

// The uid form: the owned general's type, level and rank; its level always as a number, and the
// unique-skill marks of the player's own general.
bool QZ_NodeGer::init() {
    if (!engine::Node::init()) return false;
    // The general is looked up before the layout is read, so an unknown uid fails without loading
    // anything.
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(m_uid);
    if (!ger) {
        engine::log("QZ_NodeGer::init failed for m_nGerId=%lld ", static_cast<long long>(m_uid));
        return false;
    }
    readLayout();
    uint16_t type = ger->getGerTypeID();
    if (!drawData(type, static_cast<short>(ger->getGerLevel()), static_cast<short>(ger->getGerQuallity()), false)) {
        engine::log("QZ_NodeGer::init failed for gerTypeID=%d ", type);
        return false;
    }
    // Role 0 stands for the player. The type form hides these marks instead, as it has no owned
    // general behind it.
    GerDisplay::showUniqueSkill(m_pUniqueSkillInActive, m_pUniqueSkillActive, type, 0);
    return true;
}

// Fills the bound nodes and remembers the three values. The template is checked before anything is
// changed, so a false return leaves both the fields and the picture as they were.
bool QZ_NodeGer::drawData(unsigned short typeID, short level, short rank, bool blankLevel) {
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(typeID);
    if (!t) return false;
    m_type = typeID;
    m_level = level;
    m_rank = rank;
    // The last digit of the rank is the plus: rank 23 shows "+3" with the plus frame, rank 20
    // shows blanks with the plain frame. The tint and the elite frame take the whole rank.
    int plus = rank % 10;
    // With blankLevel a level of 0 is drawn as a space; without it the label reads "0".
    if (m_textLevel) m_textLevel->setString(blankLevel && level == 0 ? std::string(" ") : std::to_string(level));
    if (m_textRank) m_textRank->setString(plus ? "+" + std::to_string(plus) : std::string("   "));
    // This runs on every redraw, so a holder that had switched touches on must do so again after
    // onRestData.
    setMenuTouch(false);
    GerDisplay::showPicture(m_spriteFace, t->getGerFace());
    GerDisplay::tint(m_spriteQuality, t->getGerStar(), rank);
    GerDisplay::showFrame(m_spriteQuality, plus ? general_view::kQualityFramePlus : general_view::kQualityFramePlain);
    GerDisplay::showElite(m_pElite, rank, general_view::kIconEliteFormat);
    return true;
}

void QZ_NodeGer::hideUniqueSkill() {
    if (m_pUniqueSkillInActive) m_pUniqueSkillInActive->setVisible(false);
    if (m_pUniqueSkillActive) m_pUniqueSkillActive->setVisible(false);
}

void QZ_NodeGer::onRestData(unsigned short typeID, short level, short rank) {
    if (!drawData(typeID, level, rank, true)) {
        engine::log("QZ_NodeGer::onRestData failed for gerTypeID=%d ", typeID);
        return;
    }
    // Status mode lasts for the life of the icon, since nothing switches it back off. The
    // remembered role is used again with the new type.
    if (m_statusMode)
        updateByGerStatus(m_statusRoleId, typeID);
    else
        hideUniqueSkill();
}

void QZ_NodeGer::updateByGerStatus(uint16_t roleId, uint16_t typeID) {
    m_statusMode = true;
    m_statusRoleId = roleId;
    GerDisplay::showUniqueSkill(m_pUniqueSkillInActive, m_pUniqueSkillActive, typeID, roleId);
}

void QZ_NodeGer::setMenuTouch(bool on) {
    if (m_pmenu) m_pmenu->setTouchEnabled(on);
}

engine::Size QZ_NodeGer::getSize() const { return m_pElite ? m_pElite->getContentSize() : engine::Size(); }

bool QZ_NodeGer::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("sprite_face", engine::Node*, m_spriteFace);
    QZ_BIND_MEMBER("sprite_quality", engine::Node*, m_spriteQuality);
    QZ_BIND_MEMBER("sprite_elite", engine::Node*, m_spriteElite);
    QZ_BIND_MEMBER("text_level", engine::LabelTTF*, m_textLevel);
    QZ_BIND_MEMBER("text_rank", engine::LabelTTF*, m_textRank);
    QZ_BIND_MEMBER("m_pmenu", engine::Menu*, m_pmenu);
    QZ_BIND_MEMBER("m_pElite", engine::Node*, m_pElite);
    QZ_BIND_MEMBER("m_pUniqueSkillInActive", engine::Node*, m_pUniqueSkillInActive);
    QZ_BIND_MEMBER("m_pUniqueSkillActive", engine::Node*, m_pUniqueSkillActive);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGer::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    // The handler does nothing, but it gives the layout's "onIconClick" item a method to resolve
    // to.
    QZ_BIND_MENU("onIconClick", QZ_NodeGer::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGer::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeGer::onIconClick(engine::Ref*) {}
