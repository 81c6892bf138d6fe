/*
 * Shows the smelter's stocks, energy and recovery countdown, reading the smelt manager afresh on
 * each call. Nodes arrive through bind, and a label that was not bound is skipped. draw fills
 * everything and builds the bar once; tick then keeps the countdown going until energy reaches the
 * maximum.
 */
#include "Game/Item/SmeltEnergyPanel.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/SmeltScreenKit.h"
#include "engine/LabelTTF.h"
#include "engine/MemberAssigner.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

SmeltEnergyPanel::~SmeltEnergyPanel() {
    for (engine::LabelTTF** l : {&m_mineral, &m_wood, &m_adhesive, &m_energy, &m_max, &m_time}) engine::safeRelease(*l);
    engine::safeRelease(m_sprite);
    engine::safeRelease(m_bar);
}

bool SmeltEnergyPanel::bind(const std::string& name, engine::Node* node) {
    const struct {
        const char* name;
        engine::LabelTTF** field;
    } labels[] = {{"m_pMineralNum", &m_mineral}, {"m_pWoodNum", &m_wood},    {"m_pAdhesiveNum", &m_adhesive},
                  {"m_pCurEnergy", &m_energy},   {"m_pMaxEnergy", &m_max},   {"m_pEnergyRecoveryTime", &m_time}};
    for (const auto& l : labels)
        if (name == l.name) {
            engine::assignMember(*l.field, node);
            return true;
        }
    if (name == "m_pEnergyRecoveryProgress") {
        engine::assignMember(m_sprite, node);
        return true;
    }
    return false;
}

void SmeltEnergyPanel::showEnergy() {
    if (m_energy) m_energy->setString(QZ_Format::fill("%d", QZ_DataSmeltManager::getInstance()->getSmelter().m_energy));
}

void SmeltEnergyPanel::showPercentage() {
    if (!m_bar) return;
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    const uint16_t max = smelt->getCurLevelMaxEnery();
    // Energy 30 of 120 gives 25 percent; a maximum of 0 gives an empty bar instead of a division
    // by zero.
    m_bar->setPercentage(max == 0 ? 0.0f : smelt->getSmelter().m_energy * 100.0f / max);
}

bool SmeltEnergyPanel::showTimeLeft() {
    // Subtracting as signed values makes a moment already past negative rather than a huge
    // unsigned number; the label then shows 00:00:00.
    const int64_t left = static_cast<int64_t>(QZ_DataSmeltManager::getInstance()->getSmelter().m_energy_time) -
                         static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    if (m_time) m_time->setString(SmeltScreenKit::clock(left > 0 ? left : 0));
    return left > 0;
}

bool SmeltEnergyPanel::draw() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    SmeltScreenKit::showStocks(m_mineral, m_wood, m_adhesive);
    showEnergy();
    const uint16_t max = smelt->getCurLevelMaxEnery();
    if (m_max) m_max->setString(QZ_Format::fill("%d", max));
    // Only the first draw with a sprite makes the bar; later draws reuse it, as the sprite has
    // been taken out of the layout.
    if (!m_bar && m_sprite) {
        m_bar = SmeltScreenKit::replaceWithBar(m_sprite);
        engine::safeRetain(m_bar);
    }
    showPercentage();
    const bool below = smelt->getSmelter().m_energy < max;
    if (m_time) m_time->setVisible(below);
    return below && showTimeLeft();
}

bool SmeltEnergyPanel::tick() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    if (smelt->getSmelter().m_energy < smelt->getCurLevelMaxEnery()) {
        // The result is ignored on purpose of the return value below: at zero the tick goes on
        // until the energy itself changes.
        showTimeLeft();
        return true;
    }
    if (m_time) m_time->setVisible(false);
    // Earlier ticks leave the bar alone, so it is brought up to date here.
    showPercentage();
    return false;
}
