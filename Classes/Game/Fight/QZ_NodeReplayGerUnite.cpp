/*
 * Builds a small portrait of one general from a layout file and fills it in a single pass. create
 * runs init, which reads the layout with the head itself as owner, so that named nodes arrive
 * through onAssignCCBMemberVariable and land in the fields. The rest of init then writes picture,
 * colours, frames and text into those fields, skipping a step whose node or data is missing. One
 * table of names and fields serves the binding, the lookup by name, the report of missing members
 * and the release.
 */
#include "Game/Fight/QZ_NodeReplayGerUnite.h"

#include "Game/Fight/QZ_NodeShow.h"
#include "Game/General/QZ_GerManager.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

// Nested in the class so that it can name the private fields. A new layout node needs a field and
// a row here; without the row it is neither bound nor released.
struct QZ_NodeReplayGerUnite::MemberTable {
    static constexpr fight::MemberSlot<QZ_NodeReplayGerUnite> kSlots[] = {
        {"sprite_face", &QZ_NodeReplayGerUnite::m_pFace},
        {"sprite_quality", &QZ_NodeReplayGerUnite::m_pQuality},
        {"sprite_elite", &QZ_NodeReplayGerUnite::m_pElite},
        {"name", &QZ_NodeReplayGerUnite::m_pName},
        {"level", &QZ_NodeReplayGerUnite::m_pLevel},
        {"m_pNodeIsDead", &QZ_NodeReplayGerUnite::m_pIsDead},
        {"m_pUniqueSkillInActive", &QZ_NodeReplayGerUnite::m_pSkillInactive},
        {"m_pUniqueSkillActive", &QZ_NodeReplayGerUnite::m_pSkillActive}};
};

QZ_NodeReplayGerUnite* QZ_NodeReplayGerUnite::create(uint16_t gerTypeID, uint16_t rank, uint16_t level, bool dead) {
    QZ_NodeReplayGerUnite* head = new QZ_NodeReplayGerUnite();
    return engine::autoreleasedIfInit(head, head->init(gerTypeID, rank, level, dead));
}

QZ_NodeReplayGerUnite::~QZ_NodeReplayGerUnite() { fight::releaseMembers(this, MemberTable::kSlots); }

bool QZ_NodeReplayGerUnite::onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    return target == this && fight::bindMember(this, MemberTable::kSlots, name, node);
}

// Gives null both for a name outside the table and for a known name whose node was never bound, so
// a caller cannot tell the two apart.
engine::Node* QZ_NodeReplayGerUnite::getMember(const std::string& name) const {
    for (const auto& slot : MemberTable::kSlots)
        if (name == slot.name) return this->*slot.field;
    return nullptr;
}

// The dead mark, the (hidden) level, the face, the quality frame and colour, the elite frame and
// the display name; the unique-skill marks are hidden.
bool QZ_NodeReplayGerUnite::init(uint16_t gerTypeID, uint16_t rank, uint16_t level, bool dead) {
    if (!engine::Layer::init()) return false;
    m_typeID = gerTypeID;
    m_dead = dead;
    // A layout without a root does not fail init: the head is still handed out, just with nothing
    // to show.
    engine::Node* root = fight::readLayout(kLayout, this, nullptr);
    if (root) addChild(root);
    fight::reportMissingMembers(this, MemberTable::kSlots, kLayout);
    fight::showNode(m_pIsDead, dead);
    fight::setLabelText(m_pLevel, level ? std::to_string(level) : std::string(" "));
    fight::showNode(m_pLevel, false);

    // Without a template the face and the quality colour are skipped; the frames and the name
    // still follow from rank and type id.
    const GerTemplete* templete = QZ_GerManager::getInstance()->getGerTempleteByID(gerTypeID);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (templete && m_pFace) {
        if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(templete->getGerFace()))
            m_pFace->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
    }
    if (m_pQuality) {
        engine::Color3B colour;
        if (templete && fight::qualityColor(templete->getGerStar(), rank, colour)) m_pQuality->setColor(colour);
        // The units digit of the rank picks the frame: ranks 0, 10 and 20 take picture 1, rank 12
        // takes picture 2.
        const char* frame = rank % 10 != 0 ? "pic_bkg_item_quality_2.png" : "pic_bkg_item_quality_1.png";
        if (engine::SpriteFrame* f = frames->findSpriteFrame(frame)) m_pQuality->setDisplayFrame(f);
    }
    // Uses the same rank bands as the battle card: rank 7 gives 2 and so "pic_icon_elite_2.png",
    // while ranks 0 and 1 hide the node.
    int elite = QZ_NodeShow::eliteFrameFor(rank);
    fight::showNode(m_pElite, elite != 0);
    if (elite && m_pElite) {
        if (engine::SpriteFrame* f = frames->findSpriteFrame(engine::formatString("pic_icon_elite_%d.png", elite)))
            m_pElite->setDisplayFrame(f);
    }
    // The name comes back as an array this method must free, so the label is set before the
    // delete. A null name shows as an empty text, and delete[] accepts null.
    char* name = QZ_GerManager::getInstance()->getGerRealName(gerTypeID, rank);
    fight::setLabelText(m_pName, name ? name : "");
    delete[] name;
    if (m_pSkillActive && m_pSkillInactive) {
        m_pSkillActive->setVisible(false);
        m_pSkillInactive->setVisible(false);
    }
    return true;
}
