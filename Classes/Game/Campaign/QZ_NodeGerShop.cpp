/*
 * Fills the shop slots with general cards and opens a general's detail on request. The base panel
 * does the set-up in init, here with the general shop and this layout, and leaves to fillSlot what
 * a slot shows. The reward value of a slot is the general's type ID.
 */
#include "Game/Campaign/QZ_NodeGerShop.h"

#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_shop_buygeneral.ccbi";
constexpr int kDetailZOrder = 4;
}  // namespace

QZ_NodeGerShop* QZ_NodeGerShop::create(QZ_ExplorerShop* shop) {
    auto* panel = new QZ_NodeGerShop();
    return engine::autoreleasedIfInit(panel, panel->init(shop, QZ_ExplorerManager::getInstance()->getGerShop(), kLayout));
}

void QZ_NodeGerShop::fillSlot(int slot, int rewardValue) {
    auto typeID = static_cast<uint16_t>(rewardValue);
    if (m_gerNode[slot])
        if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<short>(typeID), 0)) m_gerNode[slot]->addChild(card);
    // Name and colour use quality 0, as the card above does, so the three agree.
    if (m_gerName[slot]) {
        m_gerName[slot]->setString(CampaignText::gerName(typeID, 0));
        CampaignText::colourByQuality(m_gerName[slot], CampaignText::gerQualityKey(typeID, 0));
    }
}

// The general's detail, whatever the reward type.
void QZ_NodeGerShop::onGerDetail(int slot) {
    // A slot with no sell ID has no general to show.
    if (!getSlotSellID(slot)) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (QZ_LayerGerDetail* detail = QZ_LayerGerDetail::create(static_cast<short>(rewardValue(slot)), 0)) scene->addChild(detail, kDetailZOrder);
}
