/*
 * Builds one general's head cell from a layout and passes taps on it to the ready popup around it.
 * create runs initWithGerTemplate, where the layout read fills the node members through the
 * binding callbacks, and onInitializedCCbi then writes the general's data into those nodes. The
 * parent gives the index afterwards with setIndex; a cell without one answers taps as the first
 * general.
 */
#include "Game/Campaign/QZ_NodeGeneralHeadUint.h"

#include "Common/QZ_Format.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/QZ_LayerGodReady.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/NodeSearch.h"

QZ_NodeGeneralHeadUint* QZ_NodeGeneralHeadUint::create(GerData* ger) {
    auto* head = new QZ_NodeGeneralHeadUint();
    return engine::autoreleasedIfInit(head, head->initWithGerTemplate(ger));
}

QZ_NodeGeneralHeadUint::~QZ_NodeGeneralHeadUint() {
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pGerFaceIcon, m_pQualityColor, m_pQualityFrame,
                                                                m_pLevelNumber, m_pQualityNumber, m_pGerName,
                                                                m_pSelectFrame})
        engine::safeRelease(n);
}

bool QZ_NodeGeneralHeadUint::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_MEMBER("m_pGerFaceIcon", engine::Node*, m_pGerFaceIcon);
    QZ_BIND_MEMBER("m_pQualityColor", engine::Node*, m_pQualityColor);
    QZ_BIND_MEMBER("m_pQualityFrame", engine::Node*, m_pQualityFrame);
    QZ_BIND_MEMBER("m_pLevelNumber", engine::Node*, m_pLevelNumber);
    QZ_BIND_MEMBER("m_pQualityNumber", engine::Node*, m_pQualityNumber);
    QZ_BIND_MEMBER("m_pGerName", engine::Node*, m_pGerName);
    QZ_BIND_MEMBER("m_pSelectFrame", engine::Node*, m_pSelectFrame);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGeneralHeadUint::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onItemClick", QZ_NodeGeneralHeadUint::onItemClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGeneralHeadUint::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_NodeGeneralHeadUint::initWithGerTemplate(GerData* ger) {
    // The general is tested here because onInitializedCCbi uses it without a check of its own.
    if (!engine::Node::init() || !ger) return false;
    // This has to come before onInitializedCCbi, which writes to the nodes that the read binds.
    QZ_LayoutFile::readInto(this, CampaignIds::kGodHeadLayout, this);
    return onInitializedCCbi(ger);
}

bool QZ_NodeGeneralHeadUint::onInitializedCCbi(GerData* ger) {
    GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(ger->getGerTypeID());
    // Without a template there is no face to show, so creation fails before any text is written.
    if (!t) return false;
    CampaignText::setText(m_pLevelNumber, std::to_string(ger->getGerLevel()));
    // The last decimal digit of the quality is the plus rank: 23 gives "+3", while 20 gives 0 and
    // hides the number.
    const int plus = ger->getGerQuallity() % 10;
    CampaignText::show(m_pQualityNumber, plus != 0);
    if (plus) CampaignText::setText(m_pQualityNumber, QZ_Format::fill("+%d", plus));
    CampaignText::setText(m_pGerName, CampaignText::gerName(ger->getGerTypeID(), ger->getGerQuallity()));
    CampaignText::colourByQuality(m_pQualityColor, CampaignText::gerQualityKey(ger->getGerTypeID(), ger->getGerQuallity()));
    GerDisplay::showPicture(m_pGerFaceIcon, t->getGerFace());
    return true;
}

void QZ_NodeGeneralHeadUint::setSelect(bool on) { CampaignText::show(m_pSelectFrame, on); }

void QZ_NodeGeneralHeadUint::onItemClick(engine::Ref*) {
    if (auto* popup = engine::findAncestor<QZ_LayerGodReady>(this)) {
        // The index counts from 0 and the request from 1, so index 0 asks for general 1. Outside a
        // ready popup the tap does nothing.
        popup->cs_challengeGod_select_ger(static_cast<uint16_t>(m_index + 1));
    }
}
