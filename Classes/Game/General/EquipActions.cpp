/*
 * Opens the lists, popups and layers behind the equipment screens' buttons. An opener that takes a
 * general id gives up on id 0 before it creates anything, and a create call that returns null
 * leaves the screen as it was. New layers go to the host window, except the detail popup, which
 * becomes a child of the running scene. Nothing is kept between calls.
 */
#include "Game/General/EquipActions.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/EquipPageIds.h"
#include "Game/General/QZ_LayerAidGerBox.h"
#include "Game/General/QZ_LayerGerAidHelp.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerUpdate.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/QZ_LayerListEquipChange.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

using namespace equip_page_ids;

namespace equip_actions {

// Does nothing while tutorials are off, so the openers call it without a check of their own.
void reportTutorialStep() {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}

void openItemList(QZ_LayerWindow* host, uint64_t gerID, bool lieutenant, int slot, ItemData* item) {
    if (!gerID) return;
    // Only a tap on the empty first slot of a general who is not a lieutenant completes the
    // tutorial step.
    if (!lieutenant && slot == 1 && !item) reportTutorialStep();
    // Slot 2 of a line-up general gives kind 5, while a lieutenant gets kind 4 for each slot.
    const int32_t kind = lieutenant ? 4 : 3 + slot;
    QZ_LayerListEquipChange* list =
        QZ_LayerListEquipChange::create(kind, static_cast<uint8_t>(slot), item ? item->getItemUID() : 0, gerID, 0);
    if (list) host->pushLayer(list, true);
}

void openTreasureList(QZ_LayerWindow* host, uint64_t gerID, int slot, ItemData* item) {
    // The slot must be 4 to 6, because slot - 4 indexes the three levels: slot 5 reads entry 1 and
    // needs level 30.
    if (!gerID || QZ_RoleData::getInstance()->getLevel() < kTreasureLevels[slot - 4]) return;
    QZ_LayerListEquipChange* list =
        QZ_LayerListEquipChange::create(7, static_cast<uint8_t>(slot), item ? item->getItemUID() : 0, gerID, 0);
    if (list) host->pushLayer(list, true);
}

void openDetail(uint64_t gerID) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!gerID || !scene) return;
    reportTutorialStep();
    if (QZ_LayerGerDetail* detail = QZ_LayerGerDetail::createWithGerID(static_cast<long long>(gerID), 0))
        scene->addChild(detail, kDetailZOrder);
}

void openLevelUp(QZ_LayerWindow* host, uint64_t gerID) {
    if (!gerID) return;
    reportTutorialStep();
    if (QZ_LayerGerUpdate* update = QZ_LayerGerUpdate::create(gerID)) host->pushLayer(update, true);
}

void openQualityUp(QZ_LayerWindow* host, uint64_t gerID) {
    if (!gerID) return;
    reportTutorialStep();
    if (QZ_LayerGerEnhance* enhance = QZ_LayerGerEnhance::create(1, gerID)) host->pushLayer(enhance, true);
}

void openChange(QZ_LayerWindow* host, bool lieutenant, int index) {
    if (index < 0) return;
    if (QZ_NodeGerList* list = QZ_NodeGerList::create(8, index, lieutenant ? 2 : 0)) host->pushLayer(list, true);
}

void openAidBox(QZ_LayerWindow* host, int lieutenantIndex) {
    if (QZ_LayerAidGerBox* box = QZ_LayerAidGerBox::create(lieutenantIndex)) host->pushLayer(box, true);
}

// The help stands over the page as a child; the page stays shown under it.
void openAidHelp(QZ_LayerWindow* host) {
    if (QZ_LayerGerAidHelp* help = QZ_LayerGerAidHelp::create(false)) host->pushLayer(help, false);
}

// With limit 30, level 29 shows the text and returns true; level 30 returns false without a
// message.
bool belowLevel(int limit) {
    if (QZ_RoleData::getInstance()->getLevel() >= limit) return false;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey(kLevelLimitText, limit).c_str());
    return true;
}

}  // namespace equip_actions
