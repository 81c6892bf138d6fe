/*
 * Builds, styles and hit-tests a push button whose titles are LabelFX nodes. The factories and
 * init all end in initWithLabelAndBackgroundSprite and differ only in the default title and
 * background they supply. Shadow settings live in the button: a setter stores the value and asks
 * for a layout, and applyTitleStyle copies the stored values to the title. The label and
 * background tables hold counted references, so both are replaced through one helper. A touch has
 * to pass the checks here before the engine button handles it.
 */
#include "Common/ButtonWithFX.h"

#include "Game/UI/LabelFX.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "platform/PlatformLog.h"

namespace {
const char* const kSource = "Classes/Common/ButtonWithFX/ButtonWithFX";

ButtonWithFX* make(engine::Node* label, engine::Scale9Sprite* background) {
    ButtonWithFX* button = new ButtonWithFX();
    return engine::autoreleasedIfInit(button, button->initWithLabelAndBackgroundSprite(label, background));
}

// Takes the new table's nodes (one reference each) and drops the old ones.
template <class T>
void swapTable(std::map<unsigned, T*>& slot, const std::map<unsigned, T*>& table) {
    std::map<unsigned, T*> old;
    old.swap(slot);
    slot = table;
    // The new nodes are retained before the old ones are released. A node present in both tables
    // with a count of 1 goes to 2 and back to 1; released first, it would reach 0 and be destroyed
    // while slot still points to it.
    for (auto& kv : slot) engine::safeRetain(kv.second);
    for (auto& kv : old) engine::safeRelease(kv.second);
}
}  // namespace

ButtonWithFX* ButtonWithFX::create(engine::Node* label, engine::Scale9Sprite* background) {
    return make(label, background);
}

ButtonWithFX* ButtonWithFX::create(const std::string& title, const std::string& fontName, float fontSize) {
    return make(LabelFX::create(title, fontName, fontSize), engine::Scale9Sprite::create());
}

ButtonWithFX* ButtonWithFX::create(engine::Scale9Sprite* background) {
    return make(LabelFX::create("", "Arial", 30), background);
}

bool ButtonWithFX::init() {
    return initWithLabelAndBackgroundSprite(LabelFX::create("", "Helvetica", 12), engine::Scale9Sprite::create());
}

void ButtonWithFX::checkInitArguments(engine::Node* label, engine::Scale9Sprite* background) {
    if (!label) platform::assertFailedAt("Label must not be nil.", kSource, "initWithLabelAndBackgroundSprite", __LINE__);
    if (!background)
        platform::assertFailedAt("Background sprite must not be nil.", kSource, "initWithLabelAndBackgroundSprite",
                                 __LINE__);
}

// Only a LabelFX title takes the button's colour (as its fill colour) and shadow settings.
void ButtonWithFX::applyTitleStyle(engine::Node* label) {
    // The cast gives null for a null label as well as for another node type, so both return here.
    LabelFX* fx = dynamic_cast<LabelFX*>(label);
    if (!fx) return;
    fx->setFillColor(m_currentTitleColor);
    fx->setShadowBlur(m_shadowBlur);
    fx->setShadowOffset(m_shadowOffset);
    fx->setShadowColor(m_shadowColor);
}

void ButtonWithFX::setTitleTTFForState(const std::string& fontName, unsigned state) {
    // The state's text is read before its label is replaced and is carried over; the size is not,
    // so a title of size 30 comes back at 12.
    setTitleLabelForState(LabelFX::create(getTitleForState(state), fontName, 12), state);
}

std::string ButtonWithFX::getTitleTTFForState(unsigned state) const {
    LabelFX* label = dynamic_cast<LabelFX*>(getTitleLabelForState(state));
    return label ? label->getFontName() : std::string();
}

float ButtonWithFX::getTitleTTFSizeForState(unsigned state) const {
    LabelFX* label = dynamic_cast<LabelFX*>(getTitleLabelForState(state));
    return label ? label->getFontSize() : 0.0f;
}

void ButtonWithFX::setShadowColor(const engine::Color3B& color) {
    m_shadowColor = color;
    needsLayout();
}

void ButtonWithFX::setShadowBlur(float blur) {
    m_shadowBlur = blur;
    needsLayout();
}

void ButtonWithFX::setShadowOffset(const engine::Size& offset) {
    m_shadowOffset = offset;
    needsLayout();
}

void ButtonWithFX::setTitleLabelDispatchTable(const std::map<unsigned, engine::Node*>& table) {
    swapTable(m_titleLabels, table);
}

void ButtonWithFX::setBackgroundSpriteDispatchTable(const std::map<unsigned, engine::Scale9Sprite*>& table) {
    swapTable(m_backgrounds, table);
}

void ButtonWithFX::setSoundFile(const std::string& path) {
    // An existing delegate is kept and only its sound changes, so repeated calls do not create
    // more.
    if (!m_sound.get()) m_sound.set(engine::ClickSoundDelegate::create(engine::ClickSoundDelegate::Kind::EffectButton));
    if (engine::ClickSoundDelegate* sound = m_sound.get()) sound->setTargetSound(path);
}

void ButtonWithFX::executePlaySound(engine::Ref* sender) {
    m_sound.play(sender, engine::ClickSoundDelegate::Kind::EffectButton);
}

// Besides the control's rules (inside, enabled, visible under visible ancestors), a touch outside
// the view of any scroll view the button stands in is refused: the part scrolled out of view.
bool ButtonWithFX::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!touch || !canTakeTouch(touch)) return false;
    for (engine::Node* p = getParent(); p; p = p->getParent()) {
        // One hidden ancestor is enough to refuse. With nested scroll views the touch must lie in
        // each view's rectangle: inside the inner one but outside the outer one is still refused.
        if (!p->isVisible()) return false;
        engine::ScrollView* view = dynamic_cast<engine::ScrollView*>(p);
        if (view && !view->getViewRect().containsPoint(touch->getLocation())) return false;
    }
    return ControlButton::ccTouchBegan(touch, event);
}
