/*
 * Builds one general's icon from its layout and redraws it from the palace treasure manager, once
 * on creation and again on every kGerInfoPush. init registers the handler, reads the layout, which
 * fills the bound nodes, and puts a progress timer in place of the layout's blood bar before the
 * first onResetWnd. Only the index is kept, so each redraw looks the general up again. The menu
 * and the control handler both end in touched, which shows a toast or opens another page.
 */
#include "Game/BloodWar/QZ_NodePalaceTreasureGerState.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using namespace PalaceTreasureIds;

QZ_NodePalaceTreasureGerState* QZ_NodePalaceTreasureGerState::create(uint16_t index) {
    auto* icon = new QZ_NodePalaceTreasureGerState(index);
    return engine::autoreleasedIfInit(icon, icon->init());
}

QZ_NodePalaceTreasureGerState::~QZ_NodePalaceTreasureGerState() {
    // A registration left behind would lead a later push to a destroyed object.
    QZ_Replies::unregisterAll(this);
    // These releases cover the three bound layout nodes. m_bar is left out because it is held only
    // as a child of this icon.
    engine::safeRelease(m_gerFace);
    engine::safeRelease(m_dieMask);
    engine::safeRelease(m_pBloodBar);
}

bool QZ_NodePalaceTreasureGerState::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kGerInfoPush}, callfuncND_selector(QZ_NodePalaceTreasureGerState::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kGerIconLayout, this);
    // The bar sprite is optional: without it m_bar stays null and onResetWnd skips the percentage.
    if (m_pBloodBar) {
        engine::Sprite* fill = m_pBloodBar->displayFrame() ? engine::Sprite::createWithSpriteFrame(m_pBloodBar->displayFrame())
                                                           : engine::Sprite::create();
        fill->setColor(m_pBloodBar->getColor());
        m_bar = engine::ProgressTimer::create(fill);
        m_bar->setType(engine::kProgressTimerTypeBar);
        // Midpoint x 0 anchors the fill at the left edge, and the change rate of 1 by 0 lets only
        // the width follow the percentage: at 25 the left quarter shows at full height.
        m_bar->setMidpoint(engine::Point(0, 1));
        m_bar->setBarChangeRate(engine::Point(1, 0));
        m_bar->setPosition(m_pBloodBar->getPosition());
        m_bar->setScaleX(m_pBloodBar->getScaleX());
        m_bar->setScaleY(m_pBloodBar->getScaleY());
        addChild(m_bar);
        // The layout's sprite stays bound but hidden, otherwise it would show as a full bar beside
        // the timer's fill.
        m_pBloodBar->setVisible(false);
    }
    // Runs last because it needs the bound nodes and m_bar.
    onResetWnd();
    return true;
}

bool QZ_NodePalaceTreasureGerState::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                              engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_gerFace", engine::Sprite*, m_gerFace);
    QZ_BIND_MEMBER("m_dieMask", engine::Node*, m_dieMask);
    QZ_BIND_MEMBER("m_pBloodBar", engine::Sprite*, m_pBloodBar);
    return false;
}

engine::SEL_MenuHandler QZ_NodePalaceTreasureGerState::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_NodePalaceTreasureGerState::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePalaceTreasureGerState::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                        const std::string& selectorName) {
    QZ_BIND_CONTROL("onEnterClick", QZ_NodePalaceTreasureGerState::onEnterClick);
    return nullptr;
}

float QZ_NodePalaceTreasureGerState::hpPercent(uint64_t hp, uint64_t maxHp) {
    if (maxHp == 0) return 0;
    // Converting to double before multiplying keeps hp * 100 from overflowing 64 bits. 300 of 1200
    // HP gives 25.
    return static_cast<float>(static_cast<double>(hp) * 100.0 / static_cast<double>(maxHp));
}

void QZ_NodePalaceTreasureGerState::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    PTGer* ger = QZ_ManagerPalaceTreasure::getInstance()->getGerByIndex(m_index);
    // An index without a general leaves the picture, the bar and the mask as they were.
    if (!ger) return;
    // An unknown type skips only the picture; the bar and the mask are still updated.
    if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID()))
        GerDisplay::showPicture(m_gerFace, t->getGerFace());
    if (m_bar) m_bar->setPercentage(hpPercent(ger->getGerHp(), ger->getGerMaxHp()));
    // The mask follows the HP itself, not the percentage: 1 HP of 1000 gives a bar of 0.1 but no
    // mask.
    BloodWarView::show(m_dieMask, ger->getGerHp() == 0);
}

// 20322: the generals changed (stored by the manager).
void QZ_NodePalaceTreasureGerState::onServerMsgRecv(engine::Node*, void*) { onResetWnd(); }

void QZ_NodePalaceTreasureGerState::onIconClick(engine::Ref*) { touched(); }

void QZ_NodePalaceTreasureGerState::onEnterClick(engine::Ref*, unsigned int) { touched(); }

void QZ_NodePalaceTreasureGerState::touched() {
    if (QZ_ManagerPalaceTreasure::getInstance()->getEntered()) {
        BloodWarView::toastKey("90000262");
        return;
    }
    // Without a running main scene the touch does nothing.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(kRouterGenerals, kRouterEquipment, false);
}
