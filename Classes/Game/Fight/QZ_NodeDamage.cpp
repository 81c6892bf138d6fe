/*
 * Turns a signed hit-point change into a centred row of sprites, going from value to text, from
 * text to frame names and from names to sprites. The colour depends on the sign and on whether the
 * hit was critical. The layout's animation sets the lifetime: when it completes, its callback
 * removes the node from its parent.
 */
#include "Game/Fight/QZ_NodeDamage.h"

#include <cinttypes>
#include <cstdio>

#include "Game/Fight/FightNodes.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {
const engine::Color3B kCritColor(254, 251, 0);
const engine::Color3B kGainColor(0, 255, 0);
const engine::Color3B kLossColor(255, 0, 0);
// The units for 10^4 and 10^8 as UTF-8; their bytes are all 0x80 or above, which is how
// frameNamesFor tells a unit from digits.
const char* const kWan = "\xE4\xB8\x87";  // 万
const char* const kYi = "\xE4\xBA\xBF";   // 亿
}  // namespace

QZ_NodeDamage* QZ_NodeDamage::create(int64_t value, bool critical) {
    QZ_NodeDamage* node = new QZ_NodeDamage();
    return engine::autoreleasedIfInit(node, node->init(value, critical));
}

QZ_NodeDamage::~QZ_NodeDamage() {
    // The manager may outlive this node if something else holds it, and must not call back into a
    // destroyed object.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(m_pNumber);
}

bool QZ_NodeDamage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    if (target != this || name != "number") return false;
    engine::assignMember(m_pNumber, node);
    return true;
}

// Bands by the magnitude: below 10,000 the whole number; up to 1,000,000 one decimal of 万; up to
// 100,000,000 whole 万 (truncated); above, one decimal of 亿.
std::string QZ_NodeDamage::textFor(int64_t value) {
    // Negating as unsigned also covers the lowest int64, whose magnitude does not fit in int64.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[64];
    const char* unit = "";
    if (magnitude >= 100000000ULL) {
        // The decimal is rounded, so 123,456,789 gives 1.2.
        std::snprintf(digits, sizeof digits, "%.1lf", static_cast<double>(magnitude) / 1e8);
        unit = kYi;
    } else if (magnitude >= 1000000ULL) {
        // Integer division drops the rest: 1,239,999 gives 123.
        std::snprintf(digits, sizeof digits, "%" PRIu64, static_cast<uint64_t>(magnitude / 10000ULL));
        unit = kWan;
    } else if (magnitude >= 10000ULL) {
        // Rounding can reach the next whole number: 12,345 gives 1.2, but 999,999 gives 100.0.
        std::snprintf(digits, sizeof digits, "%.1lf", static_cast<double>(magnitude) / 1e4);
        unit = kWan;
    } else {
        std::snprintf(digits, sizeof digits, "%" PRIu64, magnitude);
    }
    std::string text = value > 0 ? "+" : (value < 0 ? "-" : "");
    return text + digits + unit;
}

// For -12,345 the names are sub.png, 1.png, point.png, 2.png and the unit's own frame. ASCII
// characters without a frame are skipped.
std::vector<std::string> QZ_NodeDamage::frameNamesFor(const std::string& text) {
    std::vector<std::string> names;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '+') names.push_back("add.png");
        else if (c == '-') names.push_back("sub.png");
        else if (c == '.') names.push_back("point.png");
        else if (c >= '0' && c <= '9') names.push_back(std::string(1, c) + ".png");
        if (static_cast<unsigned char>(c) < 0x80) {
            ++i;
            continue;
        }
        // The unit's bytes stay together as one name, since a single byte of them would match no
        // frame.
        names.push_back(text.substr(i) + ".png");  // the unit closes the text
        break;
    }
    return names;
}

bool QZ_NodeDamage::init(int64_t value, bool critical) {
    engine::Node* root = fight::readLayout(kLayout, this, &m_pAnimationManager);
    if (!root) return false;
    addChild(root);
    if (m_pAnimationManager) {
        m_pAnimationManager->setAnimationCompletedCallback(this, callfunc_selector(QZ_NodeDamage::whenShowOver));
        if (critical) m_pAnimationManager->runAnimationsForSequenceNamed("crit");
    }
    if (!m_pNumber) fight::reportMissingMember(kLayout, "number");
    // The sheet must be in the cache before sprites are created by frame name below.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);

    m_text = textFor(value);
    // Critical overrides the sign, and a zero value takes the loss colour.
    m_color = critical ? kCritColor : (value > 0 ? kGainColor : kLossColor);
    std::vector<engine::Sprite*> sprites;
    float total = 0.0f;
    for (const std::string& name : frameNamesFor(m_text)) {
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(name);
        // A missing frame adds no width, so the row closes up around it.
        if (!s) continue;
        s->setColor(m_color);
        total += s->getContentSize().width;
        sprites.push_back(s);
    }
    // The total is needed before the first sprite can be placed: for a root 200 wide and sprites
    // of 20, 30 and 30, x starts at 60 and the centres fall at 70, 95 and 125.
    float x = root->getContentSize().width / 2 - total / 2;
    for (engine::Sprite* s : sprites) {
        float w = s->getContentSize().width;
        s->setPosition(x + w / 2, 0.0f);
        x += w;
        if (m_pNumber) m_pNumber->addChild(s);
    }
    // Only the reported width grows for a critical hit, here from 80 to 120; the positions above
    // stay unscaled.
    m_displayWidth = critical ? total * 1.5f : total;
    return true;
}

// The timeline ended: the number goes.
void QZ_NodeDamage::whenShowOver() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    // The parent may hold the last reference, so the node is kept alive until this method returns.
    engine::RetainScope hold(this);
    removeFromParentAndCleanup(true);
}
