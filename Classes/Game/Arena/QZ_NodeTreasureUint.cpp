/*
 * Shows one composable treasure with its name, picture, attributes and the count of pieces held.
 * Setting a recipe id looks up the recipe, stores the id, fills in the item it generates and then
 * refreshes the progress. The refresh reads the stored id, so it can be repeated alone when the
 * piece counts change. A click goes up the node tree to the page, which does the selecting.
 */
#include "Game/Arena/QZ_NodeTreasureUint.h"

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_LayerComposeShow.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Arena/TreasureIds.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

using ArenaText::setText;

QZ_NodeTreasureUint* QZ_NodeTreasureUint::create() {
    auto* unit = new QZ_NodeTreasureUint();
    return engine::autoreleasedIfInit(unit, unit->init());
}

QZ_NodeTreasureUint::~QZ_NodeTreasureUint() {
    engine::safeRelease(m_pTreasureFrame);
    engine::LabelTTF** labels[] = {&m_pTreasureName, &m_pComplateProgress, &m_pStatusText, &m_pTreasureAtt};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
}

bool QZ_NodeTreasureUint::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, TreasureIds::kUnitLayout, this);
    return true;
}

bool QZ_NodeTreasureUint::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("TreasureFrame", engine::Sprite*, m_pTreasureFrame);
    QZ_BIND_MEMBER("TreasureName", engine::LabelTTF*, m_pTreasureName);
    QZ_BIND_MEMBER("ComplateProgress", engine::LabelTTF*, m_pComplateProgress);
    QZ_BIND_MEMBER("StatusText", engine::LabelTTF*, m_pStatusText);
    QZ_BIND_MEMBER("TreasureAtt", engine::LabelTTF*, m_pTreasureAtt);
    return false;
}

engine::SEL_MenuHandler QZ_NodeTreasureUint::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onUnitClick", QZ_NodeTreasureUint::onUnitClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeTreasureUint::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The id is stored before the recipe is shown, because the refresh at the end of setComposeInfo
// asks for the progress by m_composeID. With the old id the unit would show the new treasure
// beside the old recipe's piece count.
bool QZ_NodeTreasureUint::setComposeID(uint16_t composeID) {
    const sComposeInformation* info = QZ_TreasureScrambleManager::getInstance()->queryComposeInformation(composeID);
    if (!info) return false;
    m_composeID = composeID;
    setComposeInfo(info);
    return true;
}

// Does not set m_composeID: the progress shown afterwards belongs to the id stored earlier. A null
// recipe leaves the unit as it is.
void QZ_NodeTreasureUint::setComposeInfo(const sComposeInformation* info) {
    if (!info) return;
    setComposeGeneratItemById(info->generateItemID);
    onResetWnd();
}

std::string QZ_NodeTreasureUint::attributeText(const ItemTemplete& templ) {
    ItemManager* items = ItemManager::getInstance();
    std::string text;
    // Counts only the attributes written, so skipped ones do not use up the limit: with six
    // entries of which two are skipped, the other four still appear.
    int shown = 0;
    for (const auto& entry : templ.getAtrributeMap()) {
        if (shown >= kShownAttributes) break;
        const int type = static_cast<int>(entry.first);
        if (type == 1 || type == 2) continue;
        DescriptionCommonUnit* row = items->getItemAttributeCommon(static_cast<uint16_t>(type));
        if (!row) continue;
        const std::string& name = row->valueOf("Name");
        // These two types are stored in hundredths of a percent: a value of 1250 is divided by 100
        // and reads "12.50%". The others are printed as whole numbers.
        if (type == 13 || type == 14)
            text += engine::formatString("%s:%.2f%%", name.c_str(), static_cast<double>(entry.second) / 100.0);
        else
            text += engine::formatString("%s:%d", name.c_str(), static_cast<int>(entry.second));
        // The separator follows each entry, so a text that is not empty ends in a space.
        text += " ";
        ++shown;
    }
    return text;
}

// An unknown item id changes nothing, so the name, picture and attributes of the item shown before
// stay.
void QZ_NodeTreasureUint::setComposeGeneratItemById(uint32_t itemID) {
    ItemTemplete* templ = ItemManager::getInstance()->findItemTemplete(itemID);
    if (!templ) return;
    setText(m_pTreasureName, templ->getItemName());
    if (m_pTreasureFrame) ItemLook::applyPicture(m_pTreasureFrame, templ->icon);
    setText(m_pTreasureAtt, attributeText(*templ));
}

void QZ_NodeTreasureUint::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    uint16_t have = 0, total = 0;
    QZ_TreasureScrambleManager::getInstance()->getComposeProgess(m_composeID, have, total);
    setText(m_pComplateProgress, engine::formatString("%d/%d", static_cast<int>(have), static_cast<int>(total)));
    // Complete means equal counts: 3 of 5 gives "3/5" and false, 5 of 5 gives "5/5" and true. The
    // flag also picks the status text, so it is set first.
    m_complete = have == total;
    setText(m_pStatusText, QZ_TextMgr::getText(m_complete ? "30000575" : "30000576"));
}

// Without a QZ_LayerComposeShow above it in the node tree, the unit ignores the click.
void QZ_NodeTreasureUint::onUnitClick(engine::Ref*) {
    if (auto* page = engine::findAncestor<QZ_LayerComposeShow>(this)) return page->onSelect(this);
}
