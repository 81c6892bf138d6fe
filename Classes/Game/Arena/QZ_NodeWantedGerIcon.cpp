/*
 * Builds the general icon in one of two forms, picked by the width of the id given to create: 16
 * bits for a required kind, 64 bits for a general the player owns. Both builders look up the
 * template before reading the layout, then fill the same nodes and show one of the two face
 * sprites. A click needs a start popup among the icon's ancestors, on which it pushes the chooser;
 * elsewhere it does nothing.
 */
#include "Game/Arena/QZ_NodeWantedGerIcon.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/QZ_NodeWantedGerList.h"
#include "Game/Arena/QZ_NodeWantedIntro.h"
#include "Game/Arena/WantedScreenIds.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

namespace {
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_NodeWantedGerIcon* QZ_NodeWantedGerIcon::create(uint16_t typeId) {
    auto* icon = new QZ_NodeWantedGerIcon();
    return engine::autoreleasedIfInit(icon, icon->buildPlaceholder(typeId));
}

QZ_NodeWantedGerIcon* QZ_NodeWantedGerIcon::create(uint64_t gerId) {
    auto* icon = new QZ_NodeWantedGerIcon();
    return engine::autoreleasedIfInit(icon, icon->buildChosen(gerId));
}

QZ_NodeWantedGerIcon::~QZ_NodeWantedGerIcon() {
    for (engine::Sprite** s : {&sprite_face1, &sprite_face2, &sprite_quality}) engine::safeRelease(*s);
    engine::safeRelease(text_rank);
    engine::safeRelease(m_pmenu);
    engine::safeRelease(m_pActive);
}

// The general id stays 0 in this form, so getGerId tells a placeholder from a chosen general.
bool QZ_NodeWantedGerIcon::buildPlaceholder(uint16_t typeId) {
    if (!QZ_LayerWindow::init()) return false;
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(typeId);
    if (!t) {
        engine::log("QZ_NodeWantedGerIcon: no general template %d", static_cast<int>(typeId));
        return false;
    }
    QZ_LayoutFile::readInto(this, WantedUi::kIconLayout, this);
    m_typeId = typeId;
    // Has to follow the layout read: before it m_pmenu is null and the call would have no effect.
    setMenuTouch(false);
    GerDisplay::showPicture(sprite_face1, t->getGerFace());
    GerDisplay::tint(sprite_quality, t->getGerStar(), 0);
    GerDisplay::showFrame(sprite_quality, "pic_bkg_item_quality_1.png");
    show(text_rank, false);
    show(m_pActive, false);
    show(sprite_face1, true);
    show(sprite_face2, false);
    return true;
}

// A missing general and a missing template both end as a null t, so the single check below covers
// them and ger can be used freely after it.
bool QZ_NodeWantedGerIcon::buildChosen(uint64_t gerId) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(gerId);
    GerTemplete* t = ger ? gers->getGerTempleteByID(ger->getGerTypeID()) : nullptr;
    if (!t) {
        engine::log("QZ_NodeWantedGerIcon: general %llu is not owned", static_cast<unsigned long long>(gerId));
        return false;
    }
    QZ_LayoutFile::readInto(this, WantedUi::kIconLayout, this);
    m_gerId = gerId;
    m_typeId = ger->getGerTypeID();
    int quality = ger->getGerQuallity();
    // The last decimal digit of the quality is the rank shown: 13 gives "+3", while 20 gives a
    // blank text. The frame picture further down follows the same digit, the second picture for 13
    // and the first for 20.
    if (text_rank) text_rank->setString(quality % 10 != 0 ? QZ_Format::fill("+%d", quality % 10) : std::string("   "));
    setMenuTouch(true);
    GerDisplay::showPicture(sprite_face2, t->getGerFace());
    GerDisplay::tint(sprite_quality, t->getGerStar(), quality);
    GerDisplay::showFrame(sprite_quality, quality % 10 != 0 ? "pic_bkg_item_quality_2.png" : "pic_bkg_item_quality_1.png");
    show(text_rank, true);
    show(m_pActive, true);
    show(sprite_face1, false);
    show(sprite_face2, true);
    return true;
}

bool QZ_NodeWantedGerIcon::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("sprite_face1", engine::Sprite*, sprite_face1);
    QZ_BIND_MEMBER("sprite_face2", engine::Sprite*, sprite_face2);
    QZ_BIND_MEMBER("sprite_quality", engine::Sprite*, sprite_quality);
    QZ_BIND_MEMBER("text_rank", engine::LabelTTF*, text_rank);
    QZ_BIND_MEMBER("m_pmenu", engine::Menu*, m_pmenu);
    QZ_BIND_MEMBER("m_pActive", engine::Node*, m_pActive);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWantedGerIcon::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_NodeWantedGerIcon::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWantedGerIcon::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Switches the whole menu of the icon. The builders set a default for their form, and a screen
// that embeds the icon may override it afterwards, as the running task row does.
void QZ_NodeWantedGerIcon::setMenuTouch(bool on) {
    if (m_pmenu) m_pmenu->setTouchEnabled(on);
}

void QZ_NodeWantedGerIcon::onIconClick(engine::Ref*) {
    // The popup is searched for at click time, since the icon has no parent yet while it is being
    // built.
    QZ_NodeWantedIntro* popup = engine::findAncestor<QZ_NodeWantedIntro>(this);
    if (!popup) return;
    // Passes the current general so that the chooser leaves it out, and the kind so that it lists
    // only generals of that kind.
    if (QZ_NodeWantedGerList* list = QZ_NodeWantedGerList::create(m_gerId, m_typeId)) popup->pushLayer(list, true);
}
