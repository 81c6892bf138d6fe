#include "engine/EditBox.h"

#include "engine/EditBoxDelegate.h"
#include "engine/TextInput.h"
#include "engine/Touch.h"
#include "engine/Utf8.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Node* background) {
    EditBox* box = new EditBox();
    return autoreleasedIfInit(box, box->initWithSizeAndBackground(size, background));
}

EditBox::EditBox() { m_ignoreAnchorPointForPosition = false; }

// Gone without asking anyone: the delegate may be half destroyed by now.
EditBox::~EditBox() { TextInput::getInstance()->removeDelegate(this); }

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    if (background) {
        m_background = background;
        background->setAnchorPoint(Point(0.5f, 0.5f));
        addChild(background, -1);
    }
    setContentSize(size);
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    if (m_background) {
        m_background->setContentSize(size);
        m_background->setPosition(Point(size.width * 0.5f, size.height * 0.5f));
    }
}

std::string EditBox::getDisplayedText() const {
    if (!isPassword()) return m_text;
    return std::string(Utf8::charCount(m_text), '*');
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

bool EditBox::isShownOnScreen() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool EditBox::isTouchInside(const Touch* touch) const {
    Point p = convertTouchToNodeSpace(touch);
    return Rect(Point::ZERO, m_contentSize).containsPoint(p);
}

bool EditBox::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    return isShownOnScreen() && isTouchInside(touch);
}

void EditBox::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    if (isTouchInside(touch)) openKeyboard();
}

void EditBox::didAttachWithIME() {
    m_returnPressed = false;
    RetainScope hold(this);
    if (EditBoxDelegate* d = m_delegate.get()) d->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    RetainScope hold(this);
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
        size_t room = have >= static_cast<size_t>(m_maxLength) ? 0 : static_cast<size_t>(m_maxLength) - have;
        insert = Utf8::prefix(insert, room);
    }
    if (!insert.empty()) {
        m_text += insert;
        changed();
    }
    if (newline == std::string::npos || !isEditing()) return;
    m_returnPressed = true;
    closeKeyboard();
}

void EditBox::deleteBackward() {
    size_t size = Utf8::lastCharSize(m_text);
    if (size == 0) return;
    RetainScope hold(this);
    m_text.erase(m_text.size() - size);
    changed();
}

void EditBox::changed() {
    if (EditBoxDelegate* d = m_delegate.get()) d->editBoxTextChanged(this, m_text);
}

}  // namespace engine
