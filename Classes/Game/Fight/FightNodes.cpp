/*
 * Shared plumbing for the fight screens: reading layouts and files, mapping points between node
 * spaces, and swapping a sprite for a progress bar. The functions keep no state of their own;
 * caches and nodes are passed in by the caller. Absent nodes are tolerated, giving a default
 * point, empty text or no action, so unbound layout members may be passed. The animation manager
 * and the bar are handed back retained, and the caller must release them.
 */
#include "Game/Fight/FightNodes.h"

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Game/Fight/QZ_FightRandom.h"
#include "engine/FileUtils.h"
#include "engine/LabelProtocol.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "platform/PlatformLog.h"

namespace fight {

engine::Point randomPointIn(const engine::Node* area) {
    engine::Point p;
    if (!area) return p;
    int w = static_cast<int>(area->getContentSize().width);
    int h = static_cast<int>(area->getContentSize().height);
    // The + 1 includes the far edge and keeps the divisor from being 0 for an empty area: a width
    // of 100.7 is cut to 100 and gives 0 to 100. x is drawn before y, and swapping them would
    // change the points a given random sequence yields.
    p.x = static_cast<float>(QZ_FightRandom::next() % (w + 1));
    p.y = static_cast<float>(QZ_FightRandom::next() % (h + 1));
    return p;
}

const std::string* cachedFile(std::map<std::string, std::string>& cache, const std::string& file) {
    auto it = cache.find(file);
    if (it == cache.end()) {
        std::string bytes;
        // A failure is not stored, so the next call for that file tries to read it again.
        if (!engine::FileUtils::getInstance()->getContents(file, bytes) || bytes.empty()) {
            engine::log("get data from (%s) failed!", file.c_str());
            return nullptr;
        }
        it = cache.emplace(file, std::move(bytes)).first;
    }
    // Map entries do not move on later inserts, so the pointer holds until this entry is erased or
    // the cache is destroyed.
    return &it->second;
}

engine::Node* readLayout(const std::string& file, engine::Ref* owner, engine::LayoutAnimationManager** manager) {
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::Node* root = reader->readNodeGraphFromFile(file, owner);
    if (root && manager) {
        *manager = reader->getAnimationManager();
        engine::safeRetain(*manager);
    }
    return root;
}

void reportMissingMember(const char* layout, const char* member) {
    engine::log("%s: layout member %s is missing", layout, member);
    platform::logAssertPlace(layout, member, 0);
}

void setLabelText(engine::Node* label, const std::string& text) {
    if (auto* l = dynamic_cast<engine::LabelProtocol*>(label)) l->setString(text);
}

std::string labelText(const engine::Node* label) {
    if (auto* l = dynamic_cast<const engine::LabelProtocol*>(label)) return l->getString();
    return std::string();
}

void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

bool qualityColor(int star, int rank, engine::Color3B& out) {
    // Integer division: star 3 with rank 25 gives key 5, while rank 9 adds nothing.
    int key = star + rank / 10;
    DescriptionCommonUnit* row = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", static_cast<uint16_t>(key));
    if (!row) return false;
    out = engine::Color3B(static_cast<uint8_t>(row->queryValue("r")->toInt()), static_cast<uint8_t>(row->queryValue("g")->toInt()),
                          static_cast<uint8_t>(row->queryValue("b")->toInt()));
    return true;
}

engine::Point positionIn(const engine::Node* node, const engine::Node* space) {
    if (!node) return engine::Point();
    engine::Node* parent = node->getParent();
    // With no parent or no target space the position comes back unconverted.
    if (!parent || !space) return node->getPosition();
    return convertBetween(parent, node->getPosition(), space);
}

engine::Point convertBetween(const engine::Node* from, const engine::Point& point, const engine::Node* to) {
    engine::Point world = from ? from->convertToWorldSpace(point) : point;
    return to ? to->convertToNodeSpace(world) : world;
}

// A bar-type progress bar in place of a sprite: its frame, colour, place, z-order and scales,
// filling from the left; the sprite is hidden.
engine::ProgressTimer* replaceByBar(engine::Node* sprite, engine::ProgressTimer* old) {
    // The old bar goes even when no new one is made, so the caller must replace its pointer with
    // the result, null included.
    if (old) {
        old->removeFromParentAndCleanup(true);
        old->release();
    }
    if (!sprite) return nullptr;
    engine::SpriteFrame* frame = sprite->displayFrame();
    engine::Sprite* face = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
    engine::ProgressTimer* bar = face ? engine::ProgressTimer::create(face) : nullptr;
    if (!bar) return nullptr;
    bar->setType(engine::kProgressTimerTypeBar);
    // x 0 pins the left edge, and the rate (1, 0) lets only the width change.
    bar->setMidpoint(engine::Point(0, 1));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setColor(sprite->getColor());
    bar->setPosition(sprite->getPosition());
    bar->setScaleX(sprite->getScaleX());
    bar->setScaleY(sprite->getScaleY());
    if (engine::Node* parent = sprite->getParent()) parent->addChild(bar, sprite->getZOrder());
    sprite->setVisible(false);
    bar->retain();
    return bar;
}

}  // namespace fight
