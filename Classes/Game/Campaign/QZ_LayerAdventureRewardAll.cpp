/*
 * Gathers the rewards of all current collect encounters into one strip of cards and collects them
 * with a single request. onResetWnd builds the list of ids, the merged rows and the scroll view,
 * then starts the frame updates. update slides the strip in, and the commit button answers only
 * once that has finished. The request carries the gathered ids; its reply opens the next step of
 * the chain and closes the popup. The earlier level, uses and energy are kept just for that next
 * step.
 */
#include "Game/Campaign/QZ_LayerAdventureRewardAll.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeAdventureDetail.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"

using namespace ExplorerIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_reward_chapter2.ccbi";
constexpr const char* kAutoKey = "autoGoDiscovery";
constexpr uint8_t kRewardItem = 1;
constexpr uint8_t kRewardGeneral = 2;

void addToScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && node) scene->addChild(node, QZ_LayerAdventureRewardAll::kZOrder);
}
}  // namespace

// Strictly greater, so rows with equal stars compare as equal. A sort needs this, and with >= the
// order of equal rows could no longer be relied on.
bool adventure_reward_compare(const p_adventure_reward_node* a, const p_adventure_reward_node* b) {
    return a->getRewardStar() > b->getRewardStar();
}

QZ_LayerAdventureRewardAll* QZ_LayerAdventureRewardAll::create(int preLevel, int preDis, int preEnergy) {
    auto* popup = new QZ_LayerAdventureRewardAll();
    return engine::autoreleasedIfInit(popup, popup->init(preLevel, preDis, preEnergy));
}

QZ_LayerAdventureRewardAll::~QZ_LayerAdventureRewardAll() {
    // The listener is registered in init and stays until here, so it must be withdrawn before the
    // object goes.
    CampaignWire::unlisten(this, kAutoCollectReply);
    clearRows();
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pDescription, m_pContainer, m_pMenu, cellSize, ItemIcon,
                                                                IconFrame, name, scrollmenu, invalid})
        engine::safeRelease(n);
}

bool QZ_LayerAdventureRewardAll::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pDescription", engine::LabelTTF*, m_pDescription);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pMenu", engine::Menu*, m_pMenu);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER("ItemIcon", engine::Node*, ItemIcon);
    QZ_BIND_MEMBER("IconFrame", engine::Node*, IconFrame);
    QZ_BIND_MEMBER("name", engine::LabelTTF*, name);
    // Bound by hand because the menu needs a setting as well as a pointer. The retain matches the
    // release in the destructor. Since it does not swallow touches, a touch on it can also reach
    // the nodes beneath.
    if (target == this && memberName == "scrollmenu") {
        scrollmenu = dynamic_cast<engine::Menu*>(node);
        if (!scrollmenu) return false;
        scrollmenu->retain();
        scrollmenu->setSwallowsTouches(false);
        return true;
    }
    // Retained for the destructor like the other members, and hidden from the moment it is bound.
    if (target == this && memberName == "invalid" && node) {
        invalid = node;
        invalid->retain();
        invalid->setVisible(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_LayerAdventureRewardAll::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerAdventureRewardAll::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_LayerAdventureRewardAll::onCommitClicked);
    return nullptr;
}

bool QZ_LayerAdventureRewardAll::init(int preLevel, int preDis, int preEnergy) {
    if (!QZ_LayerWindow::init()) return false;
    m_preLevel = preLevel;
    m_preDis = preDis;
    m_preEnergy = preEnergy;
    // Listening starts before the layout is read, long before a click can send the request.
    CampaignWire::listen(this, kAutoCollectReply, callfuncND_selector(QZ_LayerAdventureRewardAll::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

// Each row in m_rows holds one reference, taken in onResetWnd, and this gives it back. Clearing
// the vector alone would leak the rows.
void QZ_LayerAdventureRewardAll::clearRows() {
    for (p_adventure_reward_node* row : m_rows) row->release();
    m_rows.clear();
}

// The collect encounters' ids and their rewards merged by (type, id), highest star first (stable,
// so equal stars keep the list's order); a reward without a template is dropped.
void QZ_LayerAdventureRewardAll::onResetWnd() {
    // Ids and rows are rebuilt from nothing, so a repeated reset does not count a reward twice.
    m_ids.clear();
    clearRows();
    for (engine::Ref* o : *QZ_ExplorerManager::getInstance()->getExplorerArray()) {
        auto* record = static_cast<QZ_ExplorerData*>(o);
        if (record->getType() != kTypeCollect) continue;
        // The id is taken before the reward is examined, so an encounter whose reward gets no card
        // is still collected.
        m_ids.push_back(record->getID());
        uint8_t type = record->getCollectType();
        uint16_t id = record->getCollectValue();
        auto count = static_cast<uint32_t>(record->getCollectNum());
        // Type and id must both match, as an item and a general may share a number. Two encounters
        // giving 2 and 3 of item 500 become one row with 5.
        auto same = std::find_if(m_rows.begin(), m_rows.end(), [&](p_adventure_reward_node* row) {
            return row->getRewardType() == type && row->getRewardID() == id;
        });
        if (same != m_rows.end()) {
            (*same)->setRewardNum((*same)->getRewardNum() + count);
            continue;
        }
        // -1 stands for no template found, and also for a type that is neither item nor general. A
        // star of 0 is valid and keeps its row.
        int star = -1;
        if (type == kRewardItem) {
            if (ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(id)) star = t->getItemStar();
        } else if (type == kRewardGeneral) {
            if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(id)) star = t->getGerStar();
        }
        if (star < 0) continue;
        p_adventure_reward_node* row = p_adventure_reward_node::create();
        // Keeps the row alive while m_rows points to it; clearRows releases it.
        row->retain();
        row->setRewardID(id);
        row->setRewardType(type);
        row->setRewardNum(count);
        row->setRewardStar(static_cast<uint8_t>(star));
        m_rows.push_back(row);
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), adventure_reward_compare);

    // The ids and rows are complete by now, so a layout without the container loses only the
    // display.
    if (!m_pContainer) return;
    // The container owns the scroll view and m_scrollView is a plain pointer to it, so the old
    // view is taken out before the pointer is replaced.
    if (m_scrollView) m_scrollView->removeFromParent();
    engine::Size view = m_pContainer->getContentSize();
    m_scrollView = engine::ScrollView::create(view);
    m_scrollView->setDirection(engine::ScrollViewDirection::Horizontal);
    m_pContainer->addChild(m_scrollView);
    engine::Size cell = cellSize ? cellSize->getContentSize() : engine::Size();
    // Cards stand half a cell apart. Without the cellSize node this is 0 and they all share one x.
    float half = cell.width / 2;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        p_adventure_reward_node* row = m_rows[i];
        engine::Node* cardNode = nullptr;
        std::string rowName;
        if (row->getRewardType() == kRewardItem) {
            QZ_ItemCard* itemCard = QZ_ItemCard::create(0);
            itemCard->setItemID(row->getRewardID());
            cardNode = itemCard;
            // The template is used without a null check because rows without one were dropped
            // above. The same holds for the general's name below.
            rowName = ItemManager::getInstance()->getItemTempleteByID(row->getRewardID())->name;
        } else {
            QZ_NodeGerCard* gerCard = QZ_NodeGerCard::createWithFirstType(row->getRewardID());
            // The scale is reset on the first child of the card's first child, so both levels are
            // checked for children before index 0 is read.
            if (gerCard && gerCard->getChildrenCount()) {
                auto* first = static_cast<engine::Node*>(gerCard->getChildren()->objectAtIndex(0));
                if (first->getChildrenCount())
                    static_cast<engine::Node*>(first->getChildren()->objectAtIndex(0))->setScale(1.0f);
            }
            cardNode = gerCard;
            rowName = QZ_GerManager::getInstance()->getGerTempleteByID(row->getRewardID())->getGerName();
        }
        // The position comes from the row's index, so a skipped card leaves a gap and the others
        // stay in place.
        if (!cardNode) continue;
        cardNode->setPosition(engine::Point(static_cast<float>(i + 1) * half, cell.height / 4));
        engine::LabelTTF* text = engine::LabelTTF::create(
            QZ_Format::fill("%s:%d", rowName.c_str(), static_cast<int>(row->getRewardNum())), "Helvetica", 12.0f);
        cardNode->addChild(text);
        m_scrollView->addChild(cardNode);
    }
    // With a cell width of 100 and three rows, the cards stand at 50, 100 and 150 and the content
    // is 200 wide, leaving half a cell after the last card.
    float content = half * static_cast<float>(m_rows.size() + 1);
    m_scrollView->setContentSize(engine::Size(content, view.height));
    // The offset at which the content's right edge meets the view's right edge: content 200 in a
    // view of 160 gives -40. Content narrower than the view gives a positive offset, so a short
    // strip ends at the right.
    m_endOffset = -(content - view.width);
    // The strip starts beyond the view's right edge, at 50 + 160 = 210 in the same example, and
    // slides left from there.
    m_scrollView->setContentOffset(engine::Point(half + view.width, 0));
    // Set back at every reset, so the commit button waits for the new strip too.
    m_scrollFinished = false;
    scheduleUpdate();
}

// 15 points a frame towards the end; once there the menu hides and the updates stop.
void QZ_LayerAdventureRewardAll::update(float) {
    if (!m_scrollView) return;
    engine::Point offset = m_scrollView->getContentOffset();
    // The max clamps the last step, so x lands exactly on m_endOffset and the comparison below can
    // end the scroll without a tolerance.
    float x = std::max(offset.x - kStep, m_endOffset);
    m_scrollView->setContentOffset(engine::Point(x, offset.y));
    if (x > m_endOffset) return;
    m_scrollFinished = true;
    if (m_pMenu) m_pMenu->setVisible(false);
    unscheduleUpdate();
}

void QZ_LayerAdventureRewardAll::onCommitClicked(engine::Ref*, unsigned int) {
    // Clicks during the slide are dropped, not remembered; the player has to click again once it
    // has ended.
    if (!m_scrollFinished) return;
    // Sends the ids gathered at the last reset, not a fresh look at the list. The popup stays open
    // until the reply.
    QZ_ExplorerManager::getInstance()->cs_explore_auto_collect(m_ids);
}

// 10535 (the manager took the collected encounters off first): the next encounter to show, else
// the level-up when the level rose (auto off), else the map marked for a refresh. Then it closes.
void QZ_LayerAdventureRewardAll::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // Only the number is checked here; the reply's content is not read.
    if (!QZ_Replies::open(data, number) || number != kAutoCollectReply) return;
    QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
    // An encounter waiting to be shown goes before the level-up. The panel receives the earlier
    // values, so the rise is not forgotten.
    if (QZ_ExplorerData* show = explorer->getNeeoToShowNode()) {
        show->setNeedToShow(false);
        if (QZ_NodeAdventureDetail* panel = QZ_NodeAdventureDetail::create(show)) {
            panel->setPreLevel(m_preLevel);
            panel->setPreDis(m_preDis);
            panel->setPreEnergy(m_preEnergy);
            addToScene(panel);
        }
    } else if (m_preLevel < static_cast<int>(QZ_RoleData::getInstance()->getLevel())) {
        engine::SettingsStore::getInstance()->setBoolForKey(kAutoKey, false);
        addToScene(QZ_LayerRoleLevelUp::create(m_preLevel, m_preDis, m_preEnergy));
    } else if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::runningHub()) {
        // The map is looked up by tag and may be absent from the hub, in which case there is
        // nothing to mark.
        if (auto* map = dynamic_cast<QZ_LayerAdventure*>(hub->getChildByTag(QZ_LayerAdventure::kTag))) map->dirty();
    }
    closeDeferred();
}
