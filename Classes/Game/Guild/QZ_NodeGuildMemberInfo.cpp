/*
 * Builds a row once from one entry of the pillage store's member list. It reads the layout first,
 * because that binds the labels, then fills in the texts and last adds a face chosen by title and
 * sex. Neither the index nor the entry is kept and onResetWnd is empty, so showing changed data
 * takes a new row.
 */
#include "Game/Guild/QZ_NodeGuildMemberInfo.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using GuildScreenKit::setText;

namespace {
constexpr const char* kFaceSheet = "pic_2.plist";
}

QZ_NodeGuildMemberInfo* QZ_NodeGuildMemberInfo::create(int index) {
    auto* row = new QZ_NodeGuildMemberInfo();
    return engine::autoreleasedIfInit(row, row->init(index));
}

QZ_NodeGuildMemberInfo::~QZ_NodeGuildMemberInfo() {
    // The explicit element type lets labels and plain nodes share one list. Nodes the layout
    // didn't supply are null and skipped.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pName, m_pAtcTimes, m_pGotRes, m_pFightPower, m_pIcon,
                                                                nodeSize})
        if (n) n->release();
}

bool QZ_NodeGuildMemberInfo::init(int index) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    const auto& members = QZ_GuildPillageData::getInstance()->getMembers();
    // Returns true so that a probe row is still created and can report its size. With 5 members,
    // indexes 0 to 4 are drawn and 5 stays blank. The sign is tested before the cast to an
    // unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= members.size()) return true;
    // Borrowed from the store and used only within this call.
    const pillageGuildMember* m = members[static_cast<size_t>(index)].get();
    setText(m_pName, m->name);
    setText(m_pFightPower, QZ_Format::fill("%llu", static_cast<unsigned long long>(m->fightPower)));
    // The total is fixed at 1, so the label reads "1/1" before the attack and "0/1" after it.
    setText(m_pAtcTimes, QZ_Format::fill("%d/%d", static_cast<int>(m->attacksLeft), 1));
    setText(m_pGotRes, QZ_Format::fill("%d", static_cast<int>(m->gotResources)));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet has to be in the cache before a face frame is looked up by name below.
    frames->addSpriteFramesWithFile(kFaceSheet);
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(static_cast<unsigned char>(m->titleId));
    // The texts are set by now, so a missing title or icon node costs only the face.
    if (!title || !m_pIcon) return true;
    const char* face = m->isMale ? title->getMFaceFrame() : title->getFFaceFrame();
    if (engine::SpriteFrame* frame = frames->spriteFrameByName(face))
        m_pIcon->addChild(engine::Sprite::createWithSpriteFrame(frame));
    return true;
}

engine::Size QZ_NodeGuildMemberInfo::getRowSize() const {
    return nodeSize ? nodeSize->getContentSize() : engine::Size();
}

bool QZ_NodeGuildMemberInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pAtcTimes", engine::LabelTTF*, m_pAtcTimes);
    QZ_BIND_MEMBER("m_pGotRes", engine::LabelTTF*, m_pGotRes);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("m_pIcon", engine::Node*, m_pIcon);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGuildMemberInfo::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGuildMemberInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
