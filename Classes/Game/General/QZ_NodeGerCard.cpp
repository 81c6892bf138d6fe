/*
 * Builds a general's tall card and draws it from a template found by type id, or by the uid of an
 * owned general. The static creators allocate a card, run one of the init methods and return it
 * autoreleased if that succeeds. An init runs the window base, reads a layout, which fills the
 * node members through onAssignCCBMemberVariable, then draws into those members and finally sets
 * the content size. That order matters, because drawing and measuring both work on the nodes the
 * layout has bound.
 */
#include "Game/General/QZ_NodeGerCard.h"

#include "Game/General/GerDisplay.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"

QZ_NodeGerCard* QZ_NodeGerCard::create(short typeID, int rank) {
    auto* card = new QZ_NodeGerCard();
    // The cast keeps the 16 bits of the id: a short of -25536 stands for type 40000.
    return engine::autoreleasedIfInit(card, card->initWithType(static_cast<unsigned short>(typeID), rank));
}

QZ_NodeGerCard* QZ_NodeGerCard::createWithType(unsigned short typeID) {
    auto* card = new QZ_NodeGerCard();
    return engine::autoreleasedIfInit(card, card->initWithType(typeID));
}

QZ_NodeGerCard* QZ_NodeGerCard::createWithFirstType(unsigned short typeID) {
    auto* card = new QZ_NodeGerCard();
    // The named card is made at rank 0, so its name, tint and elite frame are those of rank 0.
    return engine::autoreleasedIfInit(card, card->initWithFirstType(typeID, 0));
}

QZ_NodeGerCard* QZ_NodeGerCard::create(long long uid) {
    auto* card = new QZ_NodeGerCard();
    return engine::autoreleasedIfInit(card, card->init(uid));
}

QZ_NodeGerCard::~QZ_NodeGerCard() {
    // These releases balance the references taken when the layout was read. Members that the
    // chosen layout does not have are still null here.
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pCardFace);
    engine::safeRelease(m_pCountry);
    engine::safeRelease(m_pQuallity);
    engine::safeRelease(m_pElite);
    engine::safeRelease(m_pGerName);
    QZ_RELEASE_MEMBER_ARRAY(m_stars);
    engine::safeRelease(m_pNumNode);
    engine::safeRelease(m_pNumLable);
    engine::safeRelease(m_nodesize);
    engine::safeRelease(m_pUniqueSkillInActive);
    engine::safeRelease(m_pUniqueSkillActive);
}

void QZ_NodeGerCard::readLayout(const char* file) { QZ_LayoutFile::readInto(this, file, this, m_animation); }

// The template must not be null; the callers test it first. The result tells initWithFirstType
// whether the frame has a colour to copy to the name.
bool QZ_NodeGerCard::drawTemplate(GerTemplete* t, int rank) {
    GerDisplay::showPicture(m_pCardFace, t->getGerCard());
    GerDisplay::showCamp(m_pCountry, t->getGerKingdom());
    return GerDisplay::tint(m_pQuallity, t->getGerStar(), rank);
}

void QZ_NodeGerCard::sizeToQualityFrame() {
    setContentSize(m_pQuallity ? m_pQuallity->getContentSize() : engine::Size());
}

bool QZ_NodeGerCard::initWithType(unsigned short typeID) { return initWithType(typeID, 0); }

// Always succeeds: without the template the card keeps its empty layout.
bool QZ_NodeGerCard::initWithType(unsigned short typeID, int rank) {
    if (!QZ_LayerWindow::init()) return false;
    readLayout(general_view::kCardLayout);
    // Stored before the lookup, so getGerTypeId answers the requested id even when no template
    // exists.
    m_type = typeID;
    if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(typeID)) {
        drawTemplate(t, rank);
        GerDisplay::showElite(m_pElite, rank, general_view::kCardEliteFormat);
    }
    sizeToQualityFrame();
    return true;
}

// The named card: the name takes the quality frame's colour when the tint exists; the content is
// the quality frame with the name label's height on top.
bool QZ_NodeGerCard::initWithFirstType(unsigned short typeID, int rank) {
    if (!QZ_LayerWindow::init()) return false;
    readLayout(general_view::kCardFirstLayout);
    m_type = typeID;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    if (GerTemplete* t = gers->getGerTempleteByID(typeID)) {
        if (m_pGerName) {
            // The name comes back as an array that this code owns: it goes to the label first and
            // is then freed with delete[].
            char* name = gers->getGerRealName(typeID, static_cast<uint16_t>(rank));
            m_pGerName->setString(name);
            delete[] name;
        }
        bool tinted = drawTemplate(t, rank);
        // Has to follow drawTemplate, which gives the frame the colour read here.
        if (tinted && m_pGerName && m_pQuallity) m_pGerName->setColor(m_pQuallity->getColor());
        GerDisplay::showElite(m_pElite, rank, general_view::kIconEliteFormat);
        // Stars are hidden but not switched on, so the layout must have them visible: a general of
        // 3 stars loses nodes 4 and 5 and keeps 1 to 3.
        for (int n = 1; n <= general_view::kCardStars; ++n)
            if (m_stars[n - 1] && n > t->getGerStar()) m_stars[n - 1]->setVisible(false);
        GerDisplay::showUniqueSkill(m_pUniqueSkillInActive, m_pUniqueSkillActive, typeID, 0);
    }
    // Measured after the name is set, as the label's height can depend on its text. A frame of 200
    // by 300 with a name 24 high gives 200 by 324.
    engine::Size frame = m_pQuallity ? m_pQuallity->getContentSize() : engine::Size();
    float nameHeight = m_pGerName ? m_pGerName->getContentSize().height : 0.0f;
    setContentSize(engine::Size(frame.width, frame.height + nameHeight));
    return true;
}

bool QZ_NodeGerCard::init(long long uid) {
    engine::log("QZ_NodeGerCard is_show:%d", m_isShow ? 1 : 0);
    if (!QZ_LayerWindow::init()) return false;
    m_uid = static_cast<uint64_t>(uid);
    readLayout(general_view::kCardLayout);
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerData* ger = gers->getGerDataByUID(m_uid);
    GerTemplete* t = ger ? gers->getGerTempleteByID(ger->getGerTypeID()) : nullptr;
    // A template is looked up only for a general that was found, so ger is not null in this block.
    // For an unknown uid m_type stays 0, while m_uid keeps the requested value.
    if (t) {
        m_type = ger->getGerTypeID();
        drawTemplate(t, ger->getGerQuallity());
        GerDisplay::showElite(m_pElite, ger->getGerQuallity(), general_view::kCardEliteFormat);
    }
    sizeToQualityFrame();
    return true;
}

void QZ_NodeGerCard::setShowNum(bool show, const std::string& text) {
    if (m_pNumNode) m_pNumNode->setVisible(show);
    // The text is changed only when the count is shown; hiding it leaves the old text in the
    // label.
    if (show && m_pNumLable) m_pNumLable->setString(text);
    if (m_pGerName) m_pGerName->setVisible(!show);
}

engine::Size QZ_NodeGerCard::getSize() const { return m_nodesize ? m_nodesize->getContentSize() : engine::Size(); }

bool QZ_NodeGerCard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCardFace", engine::Node*, m_pCardFace);
    QZ_BIND_MEMBER("m_pCountry", engine::Node*, m_pCountry);
    QZ_BIND_MEMBER("m_pQuallity", engine::Node*, m_pQuallity);
    QZ_BIND_MEMBER("m_pElite", engine::Node*, m_pElite);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    // Numbering starts at 1: "star1" goes to m_stars[0] and "star5" to m_stars[4].
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Node*, m_stars, 1);
    // Written out instead of using the macro because the count node must also be hidden once
    // bound: the card starts with its name showing until setShowNum(true).
    if (target == this && memberName == "m_pNumNode") {
        if (engine::assignMember(m_pNumNode, node)) m_pNumNode->setVisible(false);
        return true;
    }
    QZ_BIND_MEMBER("m_pNumLable", engine::LabelTTF*, m_pNumLable);
    QZ_BIND_MEMBER("nodesize", engine::Node*, m_nodesize);
    QZ_BIND_MEMBER("m_pUniqueSkillInActive", engine::Node*, m_pUniqueSkillInActive);
    QZ_BIND_MEMBER("m_pUniqueSkillActive", engine::Node*, m_pUniqueSkillActive);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGerCard::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGerCard::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
