// The game's push button: per-state titles drawn with LabelFX, a 0.05 s zoom while pressed, a
// click sound when released inside, and no touches while hidden or scrolled out of view.
#pragma once

#include <map>
#include <string>

#include "engine/ControlButton.h"

// A control button (states, tables, fallbacks to the normal state, preferred size, margins and the
// zoom to 0.9 tagged 0xCCCB0001 are the engine button's) with these differences:
// - titles are LabelFX labels (setTitleTTFForState makes one); the layout gives a LabelFX title the
//   current title colour as its fill colour and the button's shadow blur, offset and colour; other
//   labels get no colour from the button;
// - a touch begins only inside the button while it is enabled and visible under visible ancestors,
//   and, for every ancestor that is a scroll view, inside that view's rectangle;
// - the click sound is the effect-button delegate (ButtonFxSd, through the game's click-sound
//   factory): setSoundFile gives it a sound of its own.
// Layouts make it through ButtonWithFXLoader under the class name "ButtonWithFX".
class ButtonWithFX : public engine::ControlButton {
public:
    // An empty "Helvetica" 12 LabelFX title and an empty background.
    ENGINE_CREATE_FUNC(ButtonWithFX)
    static ButtonWithFX* create(engine::Node* label, engine::Scale9Sprite* background);
    // A LabelFX title and an empty background.
    static ButtonWithFX* create(const std::string& title, const std::string& fontName, float fontSize);
    // An empty "Arial" 30 LabelFX title.
    static ButtonWithFX* create(engine::Scale9Sprite* background);
    bool init() override;

    // A new LabelFX with the state's title, that font and size 12.
    void setTitleTTFForState(const std::string& fontName, unsigned state) override;
    // The font of the state's LabelFX, or "".
    std::string getTitleTTFForState(unsigned state) const;
    // The font size of the state's LabelFX, or 0.
    float getTitleTTFSizeForState(unsigned state) const;

    void setShadowColor(const engine::Color3B& color);
    const engine::Color3B& getShadowColor() const { return m_shadowColor; }
    void setShadowBlur(float blur);
    float getShadowBlur() const { return m_shadowBlur; }
    void setShadowOffset(const engine::Size& offset);
    const engine::Size& getShadowOffset() const { return m_shadowOffset; }

    // The per-state tables; a setter takes the new table and drops the old one (labels and
    // backgrounds are held by one counted reference each while in a table).
    const std::map<unsigned, std::string>& getTitleDispatchTable() const { return m_titles; }
    void setTitleDispatchTable(const std::map<unsigned, std::string>& table) { m_titles = table; }
    const std::map<unsigned, engine::Color3B>& getTitleColorDispatchTable() const { return m_titleColors; }
    void setTitleColorDispatchTable(const std::map<unsigned, engine::Color3B>& table) { m_titleColors = table; }
    const std::map<unsigned, engine::Node*>& getTitleLabelDispatchTable() const { return m_titleLabels; }
    void setTitleLabelDispatchTable(const std::map<unsigned, engine::Node*>& table);
    const std::map<unsigned, engine::Scale9Sprite*>& getBackgroundSpriteDispatchTable() const { return m_backgrounds; }
    void setBackgroundSpriteDispatchTable(const std::map<unsigned, engine::Scale9Sprite*>& table);

    // Gives the click-sound delegate (made when missing) a sound of its own.
    void setSoundFile(const std::string& path);
    // Plays the click sound (the delegate is made when missing).
    void executePlaySound(engine::Ref* sender);
    void playClickSound() override { executePlaySound(this); }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    void checkInitArguments(engine::Node* label, engine::Scale9Sprite* background) override;
    void applyTitleStyle(engine::Node* label) override;

private:
    engine::Color3B m_shadowColor = engine::Color3B::BLACK;
    float m_shadowBlur = 0.0f;
    engine::Size m_shadowOffset;
};
