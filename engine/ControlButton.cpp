/*
 * Shows one title label and one background at a time, picked by the control state from per-state
 * tables that fall back to the Normal entry. Setters write the tables and needsLayout() does the
 * rest: it switches the nodes, applies title and colour, sizes the background and fits the button
 * around both. Touch handlers set m_state first, then call setHighlighted(), which lays out and
 * starts the zoom, and only then send events. Each table entry holds a reference to its node, and
 * the two current-node pointers hold their own.
 */
#include "engine/ControlButton.h"

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/actions/ScaleTo.h"

namespace engine {

namespace {
// Retains the new value before releasing the old one, so a value kept alive only through the old
// one survives the swap; either may be null.
template <class T>
void assign(T*& slot, T* value) {
    if (slot == value) return;
    safeRetain(value);
    safeRelease(slot);
    slot = value;
}
}  // namespace

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background) {
    ControlButton* b = new ControlButton();
    return autoreleasedIfInit(b, b->initWithLabelAndBackgroundSprite(label, background));
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return create(LabelTTF::create(title, fontName, fontSize), Scale9Sprite::create());
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return create(LabelTTF::create("", "Arial", 30), background);
}

ControlButton::~ControlButton() {
    // A node that is both in a table and current was retained twice, so both references are given
    // back.
    for (auto& kv : m_titleLabels) kv.second->release();
    for (auto& kv : m_backgrounds) kv.second->release();
    safeRelease(m_titleLabel);
    safeRelease(m_backgroundSprite);
}

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12), Scale9Sprite::create()); }

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!Control::init()) return false;
    checkInitArguments(label, background);
    // Layout has to be on before the setters below, because each of them lays out the Normal
    // state.
    m_layoutAllowed = true;
    m_pushed = false;
    m_zoomOnTouchDown = true;
    m_currentTitle.clear();
    m_adjustBackgroundImage = true;
    m_preferredSize = Size::ZERO;
    assign(m_titleLabel, label);
    assign(m_backgroundSprite, background);
    m_currentTitleColor = Color3B::WHITE;
    setColor(Color3B::WHITE);
    setOpacity(255);
    LabelProtocol* text = dynamic_cast<LabelProtocol*>(label);
    // The label's own text and colour are stored before the label enters its table. Layout writes
    // the stored title and colour into the label, so in the other order its text would be replaced
    // by an empty string and its colour by white.
    if (text) setTitleForState(text->getString(), ControlState::Normal);
    if (label) setTitleColorForState(label->getColor(), ControlState::Normal);
    if (label) setTitleLabelForState(label, ControlState::Normal);
    if (background) setBackgroundSpriteForState(background, ControlState::Normal);
    m_labelAnchorPoint = Point(0.5f, 0.5f);
    // Runs once more so that the label takes the anchor set just above.
    needsLayout();
    return true;
}

void ControlButton::checkInitArguments(Node* label, Scale9Sprite* background) {
    ENGINE_ASSERT(label, "Label must not be nil.");
    ENGINE_ASSERT(background, "Background sprite must not be nil.");
}

void ControlButton::applyTitleStyle(Node* label) { label->setColor(m_currentTitleColor); }

// A state without an entry of its own uses the Normal one; null means that neither exists.
template <class T>
T* ControlButton::lookup(const std::map<unsigned, T*>& table, unsigned state) {
    auto it = table.find(state);
    if (it != table.end()) return it->second;
    it = table.find(ControlState::Normal);
    return it == table.end() ? nullptr : it->second;
}

void ControlButton::setTitleForState(const std::string& title, unsigned state) {
    m_titles[state] = title;
    // A title for another state is only stored here and shows when the button is next laid out in
    // that state.
    if (getState() == state) needsLayout();
}

std::string ControlButton::getTitleForState(unsigned state) const {
    auto it = m_titles.find(state);
    if (it != m_titles.end()) return it->second;
    it = m_titles.find(ControlState::Normal);
    return it == m_titles.end() ? std::string() : it->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, unsigned state) {
    m_titleColors[state] = color;
    if (getState() == state) needsLayout();
}

// Falls back from the state's colour to the Normal colour, then to white.
Color3B ControlButton::getTitleColorForState(unsigned state) const {
    auto it = m_titleColors.find(state);
    if (it != m_titleColors.end()) return it->second;
    it = m_titleColors.find(ControlState::Normal);
    return it == m_titleColors.end() ? Color3B::WHITE : it->second;
}

// The state's node is replaced (the old one removed with cleanup), hidden, centred on its anchor and
// added at z; false when it is already the state's.
template <class T>
bool ControlButton::replaceStateChild(std::map<unsigned, T*>& table, T* node, unsigned state, int z) {
    auto it = table.find(state);
    if (it != table.end()) {
        if (it->second == node) return false;
        // The table's reference is released last, which keeps the old node alive through
        // removeChild().
        T* old = it->second;
        table.erase(it);
        if (old->getParent() == this) removeChild(old, true);
        old->release();
    }
    // A null node just empties the entry, and lookups for that state then fall back to Normal.
    if (node) {
        node->retain();
        table[state] = node;
        node->setVisible(false);
        node->setAnchorPoint(Point(0.5f, 0.5f));
        // A node that already has a parent stays under it and is not added here.
        if (!node->getParent()) addChild(node, z);
    }
    return true;
}

void ControlButton::setTitleLabelForState(Node* label, unsigned state) {
    if (!replaceStateChild(m_titleLabels, label, state, 1)) return;
    if (getState() == state) needsLayout();
}

Node* ControlButton::getTitleLabelForState(unsigned state) const { return lookup(m_titleLabels, state); }

void ControlButton::setTitleTTFForState(const std::string& fontName, unsigned state) {
    // The new label always starts at size 12, so setTitleTTFSizeForState() has to come after this
    // call. Its text may be the Normal title when the state has none.
    setTitleLabelForState(LabelTTF::create(getTitleForState(state), fontName, 12), state);
}

std::string ControlButton::getTitleTTFForState(unsigned state) const {
    LabelTTF* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontName() : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, unsigned state) {
    // The lookup can fall back, so for a state without its own label this resizes the Normal
    // label. Labels that are not LabelTTF are left alone.
    if (LabelTTF* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) l->setFontSize(size);
    if (getState() == state) needsLayout();
}

float ControlButton::getTitleTTFSizeForState(unsigned state) const {
    LabelTTF* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontSize() : 0.0f;
}

void ControlButton::setTitleBMFontForState(const std::string& fntFile, unsigned state) {
    setTitleLabelForState(LabelBMFont::create(getTitleForState(state), fntFile), state);
}

std::string ControlButton::getTitleBMFontForState(unsigned state) const {
    LabelBMFont* l = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state));
    return l ? l->getFntFile() : std::string();
}

// A preferred size set on the button is given to the new background (size + 1 first, so that one
// already at the size is laid out again).
void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, unsigned state) {
    if (!replaceStateChild(m_backgrounds, sprite, state, 0)) return;
    if (sprite && (m_preferredSize.width > 0.0f || m_preferredSize.height > 0.0f)) {
        sprite->setPreferredSize(Size(m_preferredSize.width + 1, m_preferredSize.height + 1));
        sprite->setPreferredSize(m_preferredSize);
    }
    if (getState() == state) needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned state) {
    // When no sprite can be made from the frame, the state keeps the background it had.
    if (Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(sprite, state);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(unsigned state) const { return lookup(m_backgrounds, state); }

// A size of 0 x 0 returns to fitting the background around the label. Any other size turns that
// off and goes to the backgrounds of all states; ones added later receive it in
// setBackgroundSpriteForState().
void ControlButton::setPreferredSize(const Size& size) {
    if (size.width == 0.0f && size.height == 0.0f) {
        m_adjustBackgroundImage = true;
    } else {
        m_adjustBackgroundImage = false;
        for (auto& kv : m_backgrounds) kv.second->setPreferredSize(size);
    }
    m_preferredSize = size;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    m_adjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Point& anchor) {
    m_labelAnchorPoint = anchor;
    if (m_titleLabel) m_titleLabel->setAnchorPoint(anchor);
}

// Margins count on both sides and only while the background adjusts to the label: an 80 x 24 label
// with margins 10 and 5 gives a 100 x 34 background.
void ControlButton::setMargins(int horizontal, int vertical) {
    m_marginH = horizontal;
    m_marginV = vertical;
    needsLayout();
}

void ControlButton::needsLayout() {
    if (!m_layoutAllowed) return;
    // The outgoing nodes are hidden before the switch below; the other states' nodes remain
    // children, so they would otherwise stay on screen.
    if (m_titleLabel) m_titleLabel->setVisible(false);
    if (m_backgroundSprite) m_backgroundSprite->setVisible(false);
    if (m_titleLabel) m_titleLabel->setAnchorPoint(m_labelAnchorPoint);

    unsigned state = getState();
    m_currentTitle = getTitleForState(state);
    m_currentTitleColor = getTitleColorForState(state);
    assign(m_titleLabel, getTitleLabelForState(state));
    if (m_titleLabel) {
        // The title is written on every layout because states can share a label: the Normal label
        // shows the Highlighted title while it stands in for that state.
        if (LabelProtocol* text = dynamic_cast<LabelProtocol*>(m_titleLabel)) text->setString(m_currentTitle);
        applyTitleStyle(m_titleLabel);
    }
    Point centre(m_contentSize.width / 2, m_contentSize.height / 2);
    if (m_titleLabel) m_titleLabel->setPosition(centre);
    assign(m_backgroundSprite, getBackgroundSpriteForState(state));
    if (m_backgroundSprite) m_backgroundSprite->setPosition(centre);

    // Measured only after the title is set, since the text decides the label's size and the
    // background may be sized from it.
    Size labelSize = m_titleLabel ? m_titleLabel->boundingBox().size : Size::ZERO;
    if (m_backgroundSprite) {
        if (m_adjustBackgroundImage) {
            m_backgroundSprite->setContentSize(
                Size(labelSize.width + 2.0f * m_marginH, labelSize.height + 2.0f * m_marginV));
        } else {
            Size pref = m_backgroundSprite->getPreferredSize();
            // A preferred side that is not positive takes the label's side: 200 x 0 with an 80 x
            // 24 label gives 200 x 24.
            if (pref.width <= 0) pref.width = labelSize.width;
            if (pref.height <= 0) pref.height = labelSize.height;
            m_backgroundSprite->setContentSize(pref);
        }
    }

    Rect box;
    // Tells whether box holds a real rectangle yet; a union with the default one would stretch the
    // result to the origin.
    bool any = false;
    if (m_titleLabel) {
        box = m_titleLabel->boundingBox();
        any = true;
    }
    if (m_backgroundSprite) {
        Rect bg = m_backgroundSprite->boundingBox();
        box = any ? box.unionWithRect(bg) : bg;
        any = true;
    }
    // Both nodes sit on the same point here, so with centred anchors the union takes the larger of
    // each side: an 80 x 24 label and a 60 x 40 background make the button 80 x 40. With neither
    // node it is 0 x 0.
    setContentSize(any ? box.size : Size::ZERO);
    // The content size has just changed, so the centre is worked out again and both nodes are
    // moved to it.
    centre = Point(m_contentSize.width / 2, m_contentSize.height / 2);
    if (m_titleLabel) {
        m_titleLabel->setPosition(centre);
        m_titleLabel->setVisible(true);
    }
    if (m_backgroundSprite) {
        m_backgroundSprite->setPosition(centre);
        m_backgroundSprite->setVisible(true);
    }
}

void ControlButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    Control::setSelected(selected);
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    // The flag is set directly because this method does its own layout; the base setter would lay
    // out as well.
    m_highlighted = highlighted;
    // A zoom still running is stopped by its tag, or it and the new one would both drive the
    // scale.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!m_zoomOnTouchDown) return;
    // Only an enabled, unselected button grows when highlighted. The other target is an absolute
    // 1.0, not the scale the button had before.
    float scale = (isHighlighted() && isEnabled() && !isSelected()) ? kZoomScale : 1.0f;
    Action* zoom = runAction(ScaleTo::create(kZoomDuration, scale));
    zoom->setTag(kZoomActionTag);
}

void ControlButton::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    // Hidden backgrounds get the opacity too, so a change of state does not bring back an old
    // value.
    for (auto& kv : m_backgrounds) kv.second->setOpacity(opacity);
}

void ControlButton::playClickSound() { m_sound.play(this, ClickSoundDelegate::Kind::ControlButton); }

bool ControlButton::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!canTakeTouch(touch)) return false;
    // The state is set before setHighlighted(), whose layout reads it to choose the title, label
    // and background.
    m_state = ControlState::Highlighted;
    m_pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    // A button disabled or selected during the touch loses its highlight, and its moves send no
    // events.
    if (!isEnabled() || !m_pushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    // The highlight flag records whether the previous position was inside. Pressing, moving
    // within, leaving, moving on outside and coming back sends TouchDown, DragInside, DragExit,
    // DragOutside and DragEnter.
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        m_state = ControlState::Highlighted;
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvent::DragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEvent::DragInside);
    } else if (isHighlighted()) {
        m_state = ControlState::Normal;
        setHighlighted(false);
        sendActionsForControlEvents(ControlEvent::DragExit);
    } else {
        sendActionsForControlEvents(ControlEvent::DragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    // The click sound or a handler may drop the last outside reference to the button, so it holds
    // itself until the end.
    retain();
    // Derived from the flag because the button may have been disabled while the touch was down.
    m_state = isEnabled() ? ControlState::Normal : ControlState::Disabled;
    m_pushed = false;
    setHighlighted(false);
    // Tested after the layout above, so the bounding box is that of the state the button has
    // returned to.
    if (isTouchInside(touch)) {
        playClickSound();
        sendActionsForControlEvents(ControlEvent::TouchUpInside);
    } else {
        sendActionsForControlEvents(ControlEvent::TouchUpOutside);
    }
    release();
}

void ControlButton::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    m_state = isEnabled() ? ControlState::Normal : ControlState::Disabled;
    m_pushed = false;
    setHighlighted(false);
    // No retain is needed here: sendActionsForControlEvents() holds the control while handlers
    // run, and nothing touches it afterwards.
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

void ControlButton::draw() {
    Renderer* pass = Renderer::current();
    // The button draws something itself only during a render pass and when its current background
    // is absent or has no sprite frame.
    if (!pass || (m_backgroundSprite && m_backgroundSprite->getSpriteFrame())) return;
    pass->drawMissingArtOf(*this, m_currentTitle.empty());
}

}  // namespace engine
