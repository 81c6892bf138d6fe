/*
 * Prompts for one line of input and hands it to a delegate. init lays an invisible full-window
 * menu under the layout to stop touches, and binding "Account" makes the box the edit box's
 * delegate. From then on the end of editing rewrites the text without U+2006, and the confirm
 * button passes the text on and closes the prompt.
 */
#include "Game/UI/QZ_MessageBox5.h"

#include "Game/UI/QZ_MessageEditDeleate.h"
#include "engine/Control.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace {
const char* text(const char* s) { return s ? s : ""; }
const char kSixPerEmSpace[] = "\xE2\x80\x86";
}  // namespace

QZ_MessageBox5::~QZ_MessageBox5() {
    // Others may still hold the edit box, so it must not keep a pointer to this object; a delegate
    // set by someone else is left in place.
    if (m_editBox && m_editBox->getDelegate() == this) m_editBox->setDelegate(nullptr);
    engine::safeRelease(m_title);
    engine::safeRelease(m_onOk2);
    engine::safeRelease(m_editBox);
}

// The blocking menu goes first, so the layout's widgets lie over it.
bool QZ_MessageBox5::init() {
    if (!Layer::init()) return false;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Node* normal = engine::Node::create();
    engine::Node* selected = engine::Node::create();
    // The empty nodes draw nothing; their size gives the menu item its touch area, here the whole
    // window.
    normal->setContentSize(win);
    selected->setContentSize(win);
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected);
    engine::Menu* blocker = engine::Menu::createWithItem(item);
    if (blocker) {
        if (item) item->setPosition(engine::Point::ZERO);  // the menu's origin is the window's centre
        addChild(blocker, 0);
    }
    setTouchEnabled(false);
    loadLayout(kLayout);
    return true;
}

bool QZ_MessageBox5::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("m_title", engine::LabelTTF*, m_title);
    QZ_BIND_MEMBER("m_onOk2", engine::ControlButton*, m_onOk2);
    // Bound by hand, since the edit box needs its colour and delegate as soon as it is there. A
    // node of the wrong type is logged, and the name still counts as handled.
    if (target == this && memberName == "Account") {
        if (QZ_LayoutBinding::bindMember(m_editBox, node)) {
            m_editBox->setFontColor(engine::Color3B(255, 255, 255));
            m_editBox->setDelegate(this);
        } else {
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        }
        return true;
    }
    return false;
}

engine::SEL_ControlHandler QZ_MessageBox5::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onConfirmClicked2", QZ_MessageBox5::onConfirmClicked2);
    return nullptr;
}

void QZ_MessageBox5::set(const char* title, const char* placeholder, const char* buttonTitle,
                         QZ_MessageEditDeleate* delegate) {
    if (m_title) m_title->setString(text(title));
    m_delegate.set(delegate);
    if (m_onOk2) {
        m_onOk2->setTitleForState(text(buttonTitle), engine::ControlState::Normal);
        m_onOk2->setTitleForState(text(buttonTitle), engine::ControlState::Selected);
        m_onOk2->setTitleForState(text(buttonTitle), engine::ControlState::Highlighted);
    }
    if (m_editBox) m_editBox->setPlaceHolder(text(placeholder));
}

std::string QZ_MessageBox5::withoutSixPerEmSpaces(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        // Near the end compare sees fewer than three bytes and cannot match, so the tail is
        // copied. "a", U+2006, "b" is five bytes: index 0 is copied, 1 jumps to 4, and "ab"
        // remains. In UTF-8 the byte E2 only starts a character, so no other character is cut.
        if (value.compare(i, 3, kSixPerEmSpace) == 0) {
            i += 3;
            continue;
        }
        out += value[i++];
    }
    return out;
}

void QZ_MessageBox5::editBoxEditingDidEnd(engine::EditBox* editBox) {
    if (!editBox) return;
    editBox->setText(withoutSixPerEmSpaces(editBox->getText()));
}

void QZ_MessageBox5::onConfirmClicked2(engine::Ref*, unsigned int) {
    // The delegate may remove the prompt from within setString; the reference keeps it alive for
    // the getParent check, which avoids a second removal.
    engine::RetainScope keep(this);
    if (QZ_MessageEditDeleate* d = m_delegate.get()) d->setString(m_editBox ? m_editBox->getText() : "");
    if (getParent()) removeSelf();
}
