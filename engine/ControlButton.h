// The control button: per-state titles, title colours, title labels and nine-slice backgrounds,
// a preferred size, a zoom while pressed and a click sound.
#pragma once

#include <map>
#include <string>

#include "engine/ClickSoundSlot.h"
#include "engine/Control.h"

namespace engine {

class Scale9Sprite;
class SpriteFrame;

// Per-state lookups fall back to the normal state: title (else ""), title colour (else white),
// title label and background. Labels are children at z 1 and backgrounds at z 0, hidden unless
// they are the current state's.
//
// Layout (needsLayout): the current state's label shows the state's title in its colour, centred;
// the background is centred and sized to the label's box plus the margins on each side (adjust on,
// the default) or to its own preferred size, each dimension <= 0 replaced by the label's (adjust
// off); the button takes the size of the union of both boxes. setPreferredSize(0 x 0) turns adjust
// on; any other size turns it off and is given to every background.
//
// Without a background picture a drawing pass shows the button's content as missing art (labelled
// with its handler's name when it has no title); the title draws over it.
// Touches: began (refused by the control rules) -> state Highlighted, pushed, touch down. Moved:
// drag enter / inside / exit / outside by whether the touch is inside; a disabled, selected or
// not pushed button only drops its highlight. Ended: state Normal, then inside: the click sound,
// then touch up inside; outside: touch up outside. Cancelled: touch cancel.
// Zoom on touch down (on by default): highlighting runs a kZoomDuration scale to kZoomScale (to 1
// when unhighlighted, disabled or selected), tagged kZoomActionTag.
class ControlButton : public Control {
public:
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomDuration = 0.05f;
    static constexpr float kZoomScale = 0.9f;
    static constexpr int kDefaultHorizontalMargin = 8;
    static constexpr int kDefaultVerticalMargin = 2;

    // An empty "Helvetica" 12 title and an empty background.
    ENGINE_CREATE_FUNC(ControlButton)
    // label: a LabelTTF, LabelBMFont or any node implementing LabelProtocol.
    static ControlButton* create(Node* label, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    // An empty "Arial" 30 title.
    static ControlButton* create(Scale9Sprite* background);
    ~ControlButton() override;
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);

    // --- per state
    virtual void setTitleForState(const std::string& title, unsigned state);
    std::string getTitleForState(unsigned state) const;
    virtual void setTitleColorForState(const Color3B& color, unsigned state);
    Color3B getTitleColorForState(unsigned state) const;
    virtual void setTitleLabelForState(Node* label, unsigned state);
    Node* getTitleLabelForState(unsigned state) const;
    // A new LabelTTF with the state's title, that font and size 12.
    virtual void setTitleTTFForState(const std::string& fontName, unsigned state);
    std::string getTitleTTFForState(unsigned state) const;
    virtual void setTitleTTFSizeForState(float size, unsigned state);
    float getTitleTTFSizeForState(unsigned state) const;
    virtual void setTitleBMFontForState(const std::string& fntFile, unsigned state);
    std::string getTitleBMFontForState(unsigned state) const;
    virtual void setBackgroundSpriteForState(Scale9Sprite* sprite, unsigned state);
    virtual void setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned state);
    Scale9Sprite* getBackgroundSpriteForState(unsigned state) const;

    // --- layout
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_adjustBackgroundImage; }
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    void setLabelAnchorPoint(const Point& anchor);
    const Point& getLabelAnchorPoint() const { return m_labelAnchorPoint; }
    void setMargins(int horizontal, int vertical);
    int getHorizontalOrigin() const { return m_marginH; }
    int getVerticalMargin() const { return m_marginV; }
    void needsLayout() override;

    const std::string& getCurrentTitle() const { return m_currentTitle; }
    const Color3B& getCurrentTitleColor() const { return m_currentTitleColor; }
    Node* getTitleLabel() const { return m_titleLabel; }
    void draw() override;
    Scale9Sprite* getBackgroundSprite() const { return m_backgroundSprite; }
    bool isPushed() const { return m_pushed; }

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    // Also every background's.
    void setOpacity(uint8_t opacity) override;

    // --- click sound
    void setClickSoundDelegate(ClickSoundDelegate* delegate) { m_sound.set(delegate); }
    ClickSoundDelegate* getClickSoundDelegate() const { return m_sound.get(); }
    // Played when a touch ends inside, before touch up inside.
    virtual void playClickSound();

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    // Logs a missing label or background at initialisation (which goes on with what it has).
    virtual void checkInitArguments(Node* label, Scale9Sprite* background);
    // Styles the current title label for the current title colour (the layout's step after the
    // title is written): the base gives it the colour.
    virtual void applyTitleStyle(Node* label);

    template <class T>
    static T* lookup(const std::map<unsigned, T*>& table, unsigned state);
    template <class T>
    bool replaceStateChild(std::map<unsigned, T*>& table, T* node, unsigned state, int z);

    std::map<unsigned, std::string> m_titles;
    std::map<unsigned, Color3B> m_titleColors;
    std::map<unsigned, Node*> m_titleLabels;            // retained
    std::map<unsigned, Scale9Sprite*> m_backgrounds;  // retained
    std::string m_currentTitle;
    Color3B m_currentTitleColor = Color3B::WHITE;
    Node* m_titleLabel = nullptr;             // retained
    Scale9Sprite* m_backgroundSprite = nullptr;  // retained
    Size m_preferredSize;
    Point m_labelAnchorPoint = Point(0.5f, 0.5f);
    int m_marginH = kDefaultHorizontalMargin;
    int m_marginV = kDefaultVerticalMargin;
    bool m_adjustBackgroundImage = true;
    bool m_zoomOnTouchDown = true;
    bool m_pushed = false;
    bool m_layoutAllowed = false;
    ClickSoundSlot m_sound;
};

}  // namespace engine
