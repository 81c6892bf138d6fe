/*
 * Shows one suggestion for improving the player's line-up and leads to the screen where it is
 * done. init picks the kind from the values, chooseTexts derives the text keys from it, and the
 * layouts are then read and filled. Both buttons call record before anything else, which writes to
 * static lists that outlive the popup. onGoIndexClick then goes through the scene's router or
 * through the main layer found among the ancestors.
 */
#include "Game/Main/QZ_LayerAutoMatic.h"

#include "Common/QZ_TextMgr.h"
#include "Common/SocketResponse.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerEnhanceSpecial.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemEnhance.h"
#include "Game/Item/QZ_LayerItemForge.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerTreasureEnhance.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

namespace {

// The main layer's sub screens and the router's screens the kinds lead to.
constexpr int kLineupSubScreen = 9;
constexpr int kEquipSubScreen = 10;
constexpr int kTreasureGroup = 3, kTreasureScreen = 32;
constexpr int kFormationGroup = 4, kFormationScreen = 52;

// Generals of these qualities take the special enhancement; items above this rank are forged.
bool specialQuality(uint16_t quality) { return quality == 9 || quality == 19; }
// Rank 8 still goes to the enhancement screen; 9 is the first rank that is forged.
constexpr uint8_t kForgeAboveRank = 8;

// Indexed by kind, so the order matters. Kinds 0 and 1 share a layout, as do 4 and 5, and kind 7
// uses the one of kinds 2 and 3.
const char* const kKindLayouts[QZ_LayerAutoMatic::kKinds] = {
    "ccbfiles/obj_automatic_wujiang.ccbi",    "ccbfiles/obj_automatic_wujiang.ccbi",
    "ccbfiles/obj_automatic_zhuangbei.ccbi",  "ccbfiles/obj_automatic_zhuangbei.ccbi",
    "ccbfiles/obj_automatic_fabao.ccbi",      "ccbfiles/obj_automatic_fabao.ccbi",
    "ccbfiles/obj_automatic_zhenwei.ccbi",    "ccbfiles/obj_automatic_zhuangbei.ccbi"};

// The nearest ancestor that is the main layer.
QZ_LayerMain* mainLayerAbove(engine::Node* node) {
    return engine::findAncestor<QZ_LayerMain>(node);
}

}  // namespace

unsigned long long QZ_LayerAutoMatic::m_nLastNewFunc[QZ_LayerAutoMatic::kKinds] = {};
std::vector<unsigned long long> QZ_LayerAutoMatic::m_nGerList;
std::vector<unsigned long long> QZ_LayerAutoMatic::m_nItemList;
std::vector<unsigned long long> QZ_LayerAutoMatic::m_nTreasueList;

QZ_LayerAutoMatic* QZ_LayerAutoMatic::create(unsigned long long* values) {
    QZ_LayerAutoMatic* popup = new QZ_LayerAutoMatic();
    return engine::autoreleasedIfInit(popup, popup->init(values));
}

QZ_LayerAutoMatic::~QZ_LayerAutoMatic() {
    engine::safeRelease(m_pNode);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pDiscrible);
}

// The range check matters because a popup's kind is -1 until init has found one; such a kind gives
// an empty name.
const char* QZ_LayerAutoMatic::kindLayout(int kind) { return kind >= 0 && kind < kKinds ? kKindLayouts[kind] : ""; }

// The records are static and survive every popup, so without this call one login's suggestions
// would carry over to the next.
void QZ_LayerAutoMatic::clearRecords() {
    for (unsigned long long& v : m_nLastNewFunc) v = 0;
    m_nGerList.clear();
    m_nItemList.clear();
    m_nTreasueList.clear();
}

// The values are copied up to the first non-zero one, which is the kind shown. With every value 0
// there is nothing to show: no popup.
bool QZ_LayerAutoMatic::init(unsigned long long* values) {
    if (!QZ_LayerWindow::init()) return false;
    // Values 0, 0, 7, 5 give kind 2, and m_values[3] stays 0 because the copy stops there. A null
    // array skips the loop, leaves the kind at -1 and makes init fail.
    for (int kind = 0; values && kind < kKinds; ++kind) {
        m_values[kind] = values[kind];
        if (values[kind] != 0) {
            m_kind = kind;
            break;
        }
    }
    if (m_kind < 0) {
        engine::log("QZ_LayerAutoMatic: nothing to improve");
        return false;
    }
    chooseTexts();
    QZ_MessageBox3::addBackdrop(this, 0);
    // This read binds m_pNode and the two labels, so it has to come before the lines that fill
    // them. The kind's own layout is read without an owner and binds nothing to the popup.
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pNode) QZ_LayoutFile::readInto(m_pNode, kindLayout(m_kind), nullptr);
    if (m_pTitle) m_pTitle->setString(QZ_TextMgr::getText(m_titleKey));
    if (m_pDiscrible) m_pDiscrible->setString(QZ_TextMgr::getText(m_textKey));
    // init clears the callback, so setCallBack has to be called after create.
    m_target = nullptr;
    m_selector = nullptr;
    return true;
}

// Title 50000107 + kind, text 50000114 + kind; kind 7 has keys of its own, a special general and
// a rank-9 item their own texts.
void QZ_LayerAutoMatic::chooseTexts() {
    // Kind 2, for example, gets title 50000109 and text 50000116. The branches below replace these
    // defaults where a kind or its subject has texts of its own.
    m_titleKey = std::to_string(50000107 + m_kind);
    m_textKey = std::to_string(50000114 + m_kind);
    if (m_kind == 7) {
        m_titleKey = "50000128";
        m_textKey = "50000129";
    } else if (m_kind == 1) {
        // The general may no longer exist under this id; the default text then stays.
        if (GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(m_values[1])) {
            if (ger->getGerQuallity() == 9) m_textKey = "50000125";
            if (ger->getGerQuallity() == 19) m_textKey = "50000126";
        }
    } else if (m_kind == 3) {
        if (ItemData* item = ItemManager::getInstance()->getItemDataByUID(m_values[3]))
            if (item->getItemRank() == 9) m_textKey = "50000130";
    }
}

bool QZ_LayerAutoMatic::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pDiscrible", engine::LabelTTF*, m_pDiscrible);
    return false;
}

engine::SEL_MenuHandler QZ_LayerAutoMatic::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onGoIndexClick", QZ_LayerAutoMatic::onGoIndexClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerAutoMatic::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAutoMatic::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerAutoMatic::setCallBack(engine::Ref* target, engine::SEL_CallFuncO selector) {
    m_target = target;
    m_selector = selector;
}

bool QZ_LayerAutoMatic::getIsGoNewTip(engine::Ref*, engine::SEL_CallFuncO) { return false; }

void QZ_LayerAutoMatic::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    if (response) static_cast<SocketResponse*>(response)->startReading(number);
}

void QZ_LayerAutoMatic::record() {
    // m_kind is a valid index here, since init fails when no kind was found.
    unsigned long long value = m_values[m_kind];
    // Kinds 4 and 6 leave the popup open and can be recorded again. That only rewrites this slot
    // with the same value, as neither kind has a list.
    m_nLastNewFunc[m_kind] = value;
    if (m_kind == 1) m_nGerList.push_back(value);
    if (m_kind == 3) m_nItemList.push_back(value);
    if (m_kind == 5) m_nTreasueList.push_back(value);
}

void QZ_LayerAutoMatic::onCloseClick(engine::Ref*) {
    record();
    popLayer(true);
}

// Kinds 4 and 6 open a router screen and leave the popup under it; the others close the popup,
// after the main layer opened the screen when it is among the ancestors (and the general or item
// still exists).
void QZ_LayerAutoMatic::onGoIndexClick(engine::Ref*) {
    record();
    unsigned long long value = m_values[m_kind];
    if (m_kind == 4 || m_kind == 6) {
        if (QZ_SceneMain* scene = QZ_SceneMain::getRunning()) {
            if (m_kind == 4) scene->enterLayer(kTreasureGroup, kTreasureScreen, false);
            else scene->enterLayer(kFormationGroup, kFormationScreen, false);
        }
        return;
    }
    // Pushing a screen can change the layers this popup belongs to. The scope keeps the popup
    // alive until popLayer has run.
    engine::RetainScope keep(this);
    if (QZ_LayerMain* main = mainLayerAbove(this)) {
        switch (m_kind) {
            case 0: main->enterSubLayer(kLineupSubScreen); break;
            case 1:
                // The id was taken when the popup was built, so the general is looked up again. If
                // it is gone, nothing is pushed and the popup still closes.
                if (GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(value)) {
                    if (specialQuality(ger->getGerQuallity()))
                        main->pushLayer(QZ_LayerGerEnhanceSpecial::create(value), true);
                    else
                        main->pushLayer(QZ_LayerGerEnhance::create(0, value), true);
                }
                break;
            case 2: main->enterSubLayer(kEquipSubScreen); break;
            case 3:
                if (ItemData* item = ItemManager::getInstance()->getItemDataByUID(value)) {
                    if (item->getItemRank() > kForgeAboveRank)
                        main->pushLayer(QZ_LayerItemForge::create(value), true);
                    else
                        main->pushLayer(QZ_LayerItemEnhance::create(value), true);
                }
                break;
            case 5: main->pushLayer(QZ_LayerTreasureEnhance::create(value), false); break;
            case 7: main->pushLayer(QZ_LayerListOther::create(), true); break;
        }
    }
    popLayer(false);
}
