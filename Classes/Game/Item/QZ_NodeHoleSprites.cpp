/*
 * Holds a table of sprite names given by the subclass and fills in the pointers as the layout
 * reader reports each member. The names must be in place before init reads the layout, since a
 * member that is not in the table is not bound. init then hides all bound sprites, and showSprite
 * turns single ones on.
 */
#include "Game/Item/QZ_NodeHoleSprites.h"

#include "Game/Item/ItemViewIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

// The layout pointer is kept, not copied, so the text must outlive the node; the subclasses pass a
// static constant.
QZ_NodeHoleSprites::QZ_NodeHoleSprites(const char* layout, const std::vector<std::string>& names) : m_layout(layout) {
    m_sprites.reserve(names.size());
    for (const std::string& name : names) m_sprites.emplace_back(name, nullptr);
}

QZ_NodeHoleSprites::~QZ_NodeHoleSprites() {
    for (auto& entry : m_sprites) engine::safeRelease(entry.second);
}

bool QZ_NodeHoleSprites::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, m_layout, this);
    hideAll();
    return true;
}

void QZ_NodeHoleSprites::hideAll() {
    for (auto& entry : m_sprites)
        if (entry.second) entry.second->setVisible(false);
}

engine::Sprite* QZ_NodeHoleSprites::getSprite(const std::string& name) const {
    for (const auto& entry : m_sprites)
        if (entry.first == name) return entry.second;
    return nullptr;
}

std::vector<std::string> QZ_NodeHoleSprites::shownNames() const {
    std::vector<std::string> out;
    for (const auto& entry : m_sprites)
        if (entry.second && entry.second->isVisible()) out.push_back(entry.first);
    return out;
}

bool QZ_NodeHoleSprites::showSprite(const std::string& name, const char* logWord) {
    engine::Sprite* sprite = getSprite(name);
    if (!sprite) return false;
    sprite->setVisible(true);
    engine::log("%s", logWord);
    return true;
}

// Gem types count from 1 and the stems from 0, so type 14 takes stem 13.
std::string QZ_NodeHoleSprites::gemSpriteName(int gemType, const char* suffix) {
    if (gemType < 1 || gemType > ItemView::kGemTypes) return "";
    return std::string("m_pSprite") + ItemView::kGemStems[gemType - 1] + suffix;
}

bool QZ_NodeHoleSprites::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    if (target != this) return false;
    for (auto& entry : m_sprites) {
        if (entry.first != memberName) continue;
        // A node that cannot be bound is logged, but its name was found in the table, so the
        // answer is still true.
        if (!QZ_LayoutBinding::bindMember(entry.second, node))
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodeHoleSprites::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeHoleSprites::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
