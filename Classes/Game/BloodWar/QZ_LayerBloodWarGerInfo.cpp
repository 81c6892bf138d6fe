/*
 * Fills a popup with the data of one blood war general. The uid, type and index given to create
 * are kept as members, and onResetWnd uses them to look the general up in the manager each time it
 * runs, so a redraw shows the values held at that moment. The general itself is not stored.
 */
#include "Game/BloodWar/QZ_LayerBloodWarGerInfo.h"

#include "Common/QZ_Format.h"
#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using BloodWarView::setText;

QZ_LayerBloodWarGerInfo* QZ_LayerBloodWarGerInfo::create(uint64_t uid, int type, int index) {
    auto* popup = new QZ_LayerBloodWarGerInfo();
    return engine::autoreleasedIfInit(popup, popup->init(uid, type, index));
}

QZ_LayerBloodWarGerInfo::~QZ_LayerBloodWarGerInfo() {
    engine::safeRelease(m_icon);
    engine::safeRelease(m_nameLab);
    engine::safeRelease(m_qualityLab);
    engine::safeRelease(m_levelLab);
    engine::safeRelease(m_attackLab);
    engine::safeRelease(m_lifeLab);
    engine::safeRelease(m_talentLab);
}

// The three lookup values are stored before onResetWnd, which needs them, and the layout is read
// before it too, so that the labels it writes to are bound.
bool QZ_LayerBloodWarGerInfo::init(uint64_t uid, int type, int index) {
    if (!QZ_LayerWindow::init()) return false;
    m_uid = uid;
    m_type = type;
    m_index = index;
    QZ_LayoutFile::readInto(this, BloodWarIds::kGerInfoLayout, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerBloodWarGerInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_icon", engine::Node*, m_icon);
    QZ_BIND_MEMBER("m_nameLab", engine::LabelTTF*, m_nameLab);
    QZ_BIND_MEMBER("m_qualityLab", engine::LabelTTF*, m_qualityLab);
    QZ_BIND_MEMBER("m_levelLab", engine::LabelTTF*, m_levelLab);
    QZ_BIND_MEMBER("m_attackLab", engine::LabelTTF*, m_attackLab);
    QZ_BIND_MEMBER("m_lifeLab", engine::LabelTTF*, m_lifeLab);
    QZ_BIND_MEMBER("m_talentLab", engine::LabelTTF*, m_talentLab);
    return false;
}

engine::SEL_MenuHandler QZ_LayerBloodWarGerInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerBloodWarGerInfo::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerBloodWarGerInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerBloodWarGerInfo::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    engine::log("0 gerUID:%llu", static_cast<unsigned long long>(m_uid));
    QZ_ManagerBloodWar* war = QZ_ManagerBloodWar::getInstance();
    // Only logs the candidates of type 0, to compare with the uid logged above; the lookup below
    // does not depend on it.
    if (m_type == 0)
        for (bloodWarGerProperty* g : war->m_chooseGerArr)
            engine::log("0 tmp->getGerUID():%llu", static_cast<unsigned long long>(g->getGerUID()));
    bloodWarGerProperty* ger = war->findGerOfType(m_type, m_uid, m_index);
    // Nothing has been changed at this point, so the icon, the texts and m_shown keep their former
    // state when the lookup fails.
    if (!ger) return;
    m_shown = true;
    if (m_icon) {
        // Clears the former face first, so that repeated resets do not pile up sprites.
        m_icon->removeAllChildrenWithCleanup(true);
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypID());
        // Either a missing template or a sprite that cannot be created leaves the icon empty; the
        // texts below are still filled in.
        if (engine::Sprite* face = t ? engine::Sprite::create(t->getGerFace()) : nullptr) m_icon->addChild(face);
    }
    setText(m_nameLab, ger->getGerName());
    // Here and in the next three lines the number is cast to int, so the formatter receives the
    // same argument type whatever width the getter returns.
    setText(m_levelLab, QZ_Format::fillKey("90000224", static_cast<int>(ger->getGerLevel())));
    setText(m_qualityLab, QZ_Format::fillKey("90000225", static_cast<int>(ger->getGerQuality())));
    setText(m_attackLab, QZ_Format::fillKey("90000228", static_cast<int>(ger->getAttack())));
    setText(m_lifeLab, QZ_Format::fillKey("90000226", static_cast<int>(ger->getHP())));
    // The talent is text and goes in as a C string. Even if the getter returns a temporary string,
    // it lives until the end of this full expression, so the pointer stays valid throughout the
    // call.
    setText(m_talentLab, QZ_Format::fillKey("90000227", ger->getTalent().c_str()));
}

void QZ_LayerBloodWarGerInfo::onCloseClicked(engine::Ref*) { popLayer(false); }
