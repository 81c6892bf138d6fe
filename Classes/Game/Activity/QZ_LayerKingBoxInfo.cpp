/*
 * Shows the contents of one treasure-house box and lets the player claim it. The index given to
 * create is stored before the first redraw, which asks the manager for the box's entries and
 * state. Each entry is resolved to an item or a general and drawn into its slot, and then one of
 * two buttons is chosen. Claiming hands the request to the manager and closes the popup at once.
 */
#include "Game/Activity/QZ_LayerKingBoxInfo.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Game/Activity/PropInfo.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace KingTreasuresIds;

QZ_LayerKingBoxInfo* QZ_LayerKingBoxInfo::create(int index) {
    auto* popup = new QZ_LayerKingBoxInfo();
    return engine::autoreleasedIfInit(popup, popup->init(index));
}

QZ_LayerKingBoxInfo::~QZ_LayerKingBoxInfo() {
    // The four arrays and two buttons are released here to match the members bound below.
    QZ_RELEASE_MEMBER_ARRAY(sprite_face);
    QZ_RELEASE_MEMBER_ARRAY(sprite_quality);
    QZ_RELEASE_MEMBER_ARRAY(name);
    QZ_RELEASE_MEMBER_ARRAY(num);
    engine::safeRelease(GetBtn);
    engine::safeRelease(OkBtn);
}

bool QZ_LayerKingBoxInfo::init(int index) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The index must be set before onResetWnd, which would otherwise draw box 0, and the layout
    // must be read before it so that the slot nodes are bound.
    setBoxIndex(index);
    onResetWnd();
    return true;
}

bool QZ_LayerKingBoxInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("sprite_face%d", engine::Sprite*, sprite_face, 1);
    QZ_BIND_MEMBER_ARRAY("sprite_quality%d", engine::Node*, sprite_quality, 1);
    QZ_BIND_MEMBER_ARRAY("name%d", engine::LabelTTF*, name, 1);
    QZ_BIND_MEMBER_ARRAY("num%d", engine::LabelTTF*, num, 1);
    QZ_BIND_MEMBER("GetBtn", engine::Node*, GetBtn);
    QZ_BIND_MEMBER("OkBtn", engine::Node*, OkBtn);
    return false;
}

engine::SEL_MenuHandler QZ_LayerKingBoxInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onOkClicked", QZ_LayerKingBoxInfo::onOkClicked);
    QZ_BIND_MENU("onGetRewardClicked", QZ_LayerKingBoxInfo::onGetRewardClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerKingBoxInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerKingBoxInfo::showSlot(int slot, bool shown) {
    // The casts give the list a single element type, since the arrays hold sprites, labels and
    // plain nodes. Unbound nodes are skipped.
    for (engine::Node* n : {static_cast<engine::Node*>(sprite_face[slot]), sprite_quality[slot],
                            static_cast<engine::Node*>(name[slot]), static_cast<engine::Node*>(num[slot])})
        if (n) n->setVisible(shown);
}

// The entry's id is an item's, else a general's; a slot of neither keeps its look.
void QZ_LayerKingBoxInfo::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_KingTreasuresEventManager* house = QZ_KingTreasuresEventManager::getInstance();
    std::vector<PropInfo> entries;
    // If the manager has no entries to give, the slots keep what they showed, but the buttons
    // below are still updated.
    if (house->getBoxRewardInfoByIndex(m_index, entries)) {
        for (int slot = 0; slot < kBoxSlots; ++slot) {
            // With four entries, slots 0 to 3 are shown and the rest hidden; entries beyond
            // kBoxSlots are not drawn. Hidden slots must skip the code below, which reads
            // entries[slot].
            bool shown = static_cast<size_t>(slot) < entries.size();
            showSlot(slot, shown);
            if (!shown) continue;
            const PropInfo& entry = entries[slot];
            std::string picture, title;
            int quality = 0;
            // The item table is asked first, so an id known to both tables is drawn as the item.
            if (ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(entry.getID())) {
                picture = item->icon;
                title = item->getItemName();
                quality = item->getItemStar();
            } else if (GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(entry.getID())) {
                picture = ger->getGerFace();
                title = ger->getGerName();
                quality = ger->getGerStar();
            } else {
                continue;
            }
            GerDisplay::showPicture(sprite_face[slot], picture.c_str());
            GerDisplay::tint(sprite_quality[slot], quality, 0);
            if (name[slot]) name[slot]->setString(title);
            if (num[slot])
                num[slot]->setString(QZ_Format::fill("%s:%d", QZ_TextMgr::getText(kCountText), static_cast<int>(entry.getNum())));
        }
    }
    // The index counts from 0, but the opened test and the open request take a box number from 1,
    // so index 2 is box 3.
    bool opened = house->getIsBoxOpened(m_index + 1);
    // Progress counts the boxes reached: index 2 is claimable at progress 3 but not at 2. The cast
    // keeps the comparison signed.
    bool claimable = !opened && m_index < static_cast<int>(house->getBoxProgress());
    if (GetBtn) GetBtn->setVisible(claimable);
    // The two buttons exclude each other, so a box that is opened or not yet reached offers just
    // the OK button.
    if (OkBtn) OkBtn->setVisible(!claimable);
}

void QZ_LayerKingBoxInfo::onOkClicked(engine::Ref*) { popLayer(false); }

void QZ_LayerKingBoxInfo::onGetRewardClicked(engine::Ref*) {
    // The wait message goes up before the request, and the popup closes without waiting for the
    // answer.
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    QZ_KingTreasuresEventManager::getInstance()->cs_treaHouse_open_base_box(static_cast<uint8_t>(m_index + 1));
    popLayer(false);
}
