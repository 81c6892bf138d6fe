/*
 * Joins a touchable control to the shared TextInput: a touch or code asks it to attach the box,
 * and it then drives the box through the attach, detach, insert and delete hooks. The hooks edit
 * the text and pass each step on to the delegate, and draw() paints the text, or the placeholder
 * while it is empty. Delegate calls may run code that drops the box or swaps the delegate, so the
 * hooks hold a retain and fetch the delegate anew for each call.
 */
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/TextInput.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "engine/Utf8.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    EditBox* box = new EditBox();
    return autoreleasedIfInit(box, box->initWithSizeAndBackground(size, background));
}

// Gone without asking anyone: the delegate may be half destroyed by now.
EditBox::~EditBox() { TextInput::getInstance()->removeDelegate(this); }

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background) {
    if (!Control::init()) return false;
    if (background) {
        // Set before setContentSize() below, which sizes and centres the background through
        // placeBackground().
        m_background = background;
        background->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(background, -1);
    }
    setContentSize(size);
    return true;
}

// A null frame changes nothing, so this cannot remove a background.
void EditBox::setBackgroundSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    if (m_background) {
        m_background->setSpriteFrame(frame);
        return;
    }
    m_background = Scale9Sprite::createWithSpriteFrame(frame);
    if (!m_background) return;
    m_background->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(m_background, -1);
    placeBackground();
}

void EditBox::setContentSize(const Size& size) {
    Control::setContentSize(size);
    placeBackground();
}

// The background fills the box (a 0 x 0 box leaves the frame at its own size).
void EditBox::placeBackground() {
    if (!m_background) return;
    m_background->setPreferredSize(m_contentSize);
    m_background->setPosition(Point(m_contentSize.width * 0.5f, m_contentSize.height * 0.5f));
}

// Counts characters, not bytes: a two-byte é shows as one star.
std::string EditBox::getDisplayedText() const {
    if (!isPassword()) return m_text;
    return std::string(Utf8::charCount(m_text), '*');
}

namespace {
constexpr float kTextInset = 4.0f;        // points between the box's left edge and its text
constexpr float kDefaultFontSize = 20.0f;  // a box given no font size
}  // namespace

void EditBox::draw() {
    Renderer* pass = Renderer::current();
    if (!pass) return;
    if (!m_background || !m_background->getSpriteFrame()) pass->drawMissingArtOf(*this, false);
    bool placeholder = m_text.empty();
    std::string shown = placeholder ? m_placeholder : getDisplayedText();
    if (shown.empty()) return;
    // A placeholder without a size of its own takes the box's font size, and 20 applies when that
    // is unset too: placeholder 0 with font 24 gives 24, 0 with 0 gives 20.
    int size = placeholder && m_placeholderFontSize > 0 ? m_placeholderFontSize : m_fontSize;
    float points = size > 0 ? static_cast<float>(size) : kDefaultFontSize;
    const std::string& font = placeholder && !m_placeholderFontName.empty() ? m_placeholderFontName : m_fontName;
    float scale = Director::getInstance()->getContentScaleFactor();
    Texture2D* text = m_shownText.get(shown, font, points * scale, 0.0f, TextAlignment::Left);
    const Size& t = text->getContentSize();
    Rect dst(kTextInset, (m_contentSize.height - t.height) * 0.5f, t.width, t.height);
    pass->drawText(text, dst, placeholder ? m_placeholderFontColor : m_fontColor, Rect(Point::ZERO, m_contentSize));
}

void EditBox::setFont(const char* fontName, int fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setPlaceholderFont(const char* fontName, int fontSize) {
    setPlaceholderFontName(fontName);
    setPlaceholderFontSize(fontSize);
}

bool EditBox::openKeyboard() { return TextInput::getInstance()->attach(this); }

void EditBox::touchDownAction(Ref* sender, unsigned int controlEvent) {
    (void)sender;
    (void)controlEvent;
    openKeyboard();
}

void EditBox::closeKeyboard() { TextInput::getInstance()->detach(this); }

bool EditBox::isEditing() const { return TextInput::getInstance()->isAttached(this); }

void EditBox::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    // A touch that slides off the box before it lifts opens nothing.
    if (isTouchInside(touch)) openKeyboard();
}

void EditBox::didAttachWithIME() {
    m_returnPressed = false;
    RetainScope hold(this);
    if (EditBoxDelegate* d = m_delegate.get()) d->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    RetainScope hold(this);
    // Read and cleared before the delegate runs, since editBoxEditingDidEnd() may open the box
    // again and start a new edit.
    bool returned = m_returnPressed;
    m_returnPressed = false;
    if (EditBoxDelegate* d = m_delegate.get()) d->editBoxEditingDidEnd(this);
    if (!returned) return;
    if (EditBoxDelegate* d = m_delegate.get()) d->editBoxReturn(this);
}

// Text before a line feed is added (cut to the maximum length); the line feed is the return key.
void EditBox::insertText(const char* text, size_t length) {
    RetainScope hold(this);
    std::string insert(text, length);
    size_t newline = insert.find('\n');
    if (newline != std::string::npos) insert.erase(newline);
    if (m_maxLength > 0) {
        size_t have = Utf8::charCount(m_text);
        // setText() can leave more characters than the limit, so testing first keeps the unsigned
        // subtraction from wrapping. With limit 5 and text abc, typing defg adds de.
        size_t room = have >= static_cast<size_t>(m_maxLength) ? 0 : static_cast<size_t>(m_maxLength) - have;
        insert = Utf8::prefix(insert, room);
    }
    if (!insert.empty()) {
        m_text += insert;
        changed();
    }
    // The delegate may have closed the keyboard in changed(), so editing is tested again here. The
    // flag goes up before the close because didDetachWithIME() reads it.
    if (newline == std::string::npos || !isEditing()) return;
    m_returnPressed = true;
    closeKeyboard();
}

void EditBox::deleteBackward() {
    size_t size = Utf8::lastCharSize(m_text);
    // The size is in bytes and covers the whole last character; with no text there is nothing to
    // erase and no change to report.
    if (size == 0) return;
    RetainScope hold(this);
    m_text.erase(m_text.size() - size);
    changed();
}

void EditBox::changed() {
    if (EditBoxDelegate* d = m_delegate.get()) d->editBoxTextChanged(this, m_text);
}

}  // namespace engine
