/*
 * Shows a story text that appears one character per frame and reacts to taps. The text is cut to
 * the buffer size, converted to UTF-16 and counted once in init; three counters (bytes, units,
 * characters) then advance together through it. A tap during the reveal completes it, and a later
 * tap either runs the stored callback and removes the dialog or completes the open tutorial step.
 * Setting a callback therefore decides which way the dialog ends.
 */
#include "Game/Activity/QZ_LayerTutorialDialog.h"

#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Activity/TutorialIds.h"
#include "Game/UI/LabelFX.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Menu.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace {

// The text cut to the buffer (1,023 bytes and the terminator) after its last whole character.
std::string fitted(const std::string& text) {
    const size_t limit = TutorialIds::kTextBufferBytes - 1;
    // Text after an embedded zero byte is dropped, as it would be in a C string.
    std::string out = text.substr(0, text.find('\0'));
    if (out.size() <= limit) return out;
    // The byte at cut is the first one dropped. If it is a continuation byte (10xxxxxx), the cut
    // would split a character, so it moves back to that character's first byte. With two ASCII
    // letters followed by three-byte characters, one starts at byte 1022; byte 1023 lies inside
    // it, so 1022 bytes are kept.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    return out.substr(0, cut);
}

// The UTF-8 bytes of the character starting at that UTF-16 unit, and the units it takes: a pair
// beyond the basic plane is one four-byte character.
void stepOf(const std::u16string& units, size_t at, size_t& bytes, size_t& taken) {
    // For example, U+4E3B is one unit and three bytes, while U+1F600 is the pair D83D DE00, two
    // units and four bytes. A surrogate without its partner counts as one unit of three bytes.
    char16_t u = units[at];
    taken = 1;
    if (u < 0x80) bytes = 1;
    else if (u < 0x800) bytes = 2;
    else if (u >= 0xD800 && u <= 0xDBFF && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF) {
        bytes = 4;
        taken = 2;
    } else {
        bytes = 3;
    }
}

}  // namespace

QZ_LayerTutorialDialog* QZ_LayerTutorialDialog::create() {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    QZ_TutorialTemplete* row = tutorial->getTempleteByID(tutorial->getCurTypeID(tutorial->getTutorialTpye()));
    return create(row ? row->getText() : std::string(), true);
}

QZ_LayerTutorialDialog* QZ_LayerTutorialDialog::create(const std::string& text, bool isLeft) {
    auto* dialog = new QZ_LayerTutorialDialog();
    return engine::autoreleasedIfInit(dialog, dialog->init(text, isLeft));
}

QZ_LayerTutorialDialog::~QZ_LayerTutorialDialog() {
    engine::safeRelease(m_pLeft);
    engine::safeRelease(m_pRight);
    engine::safeRelease(m_pText);
    engine::safeRelease(m_pMenu);
}

bool QZ_LayerTutorialDialog::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("left", engine::Node*, m_pLeft);
    QZ_BIND_MEMBER("right", engine::Node*, m_pRight);
    QZ_BIND_MEMBER("text", LabelFX*, m_pText);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTutorialDialog::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerTutorialDialog::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTutorialDialog::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerTutorialDialog::init(const std::string& text, bool isLeft) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_MessageBox3::addBackdrop(this, 0);
    // Units and count come from the cut text, not the argument, so that all three counters end
    // together.
    m_text = fitted(text);
    m_units = engine::Utf8::toUtf16(m_text);
    for (size_t at = 0; at < m_units.size();) {
        size_t bytes = 0, taken = 0;
        stepOf(m_units, at, bytes, taken);
        at += taken;
        ++m_charCount;
    }
    m_left = isLeft;
    QZ_LayoutFile::readInto(this, TutorialIds::kDialogLayout, this);
    if (m_pMenu) m_pMenu->setTouchPriority(TutorialIds::kLayerTouchPriority);
    if (m_pLeft) m_pLeft->setVisible(isLeft);
    if (m_pRight) m_pRight->setVisible(!isLeft);
    if (m_pText) m_pText->setString("");
    schedule(schedule_selector(QZ_LayerTutorialDialog::tickShowText));
    return true;
}

void QZ_LayerTutorialDialog::setCallBack(engine::Ref* target, engine::SEL_CallFunc callback) {
    m_target = target;
    // A null target also drops the callback, so closing then takes the tutorial path.
    m_callback = target ? callback : nullptr;
}

// One character a frame, until the whole text is shown.
void QZ_LayerTutorialDialog::tickShowText(float) {
    // Reaching any one of the ends stops the timer; an empty text stops at the first tick.
    if (m_shownBytes >= m_text.size() || m_shownChars >= m_charCount || m_shownUnits >= m_units.size()) {
        unschedule(schedule_selector(QZ_LayerTutorialDialog::tickShowText));
        return;
    }
    size_t bytes = 0, taken = 0;
    stepOf(m_units, m_shownUnits, bytes, taken);
    // The clamp keeps the byte count within the text, which onCloseClicked compares against its
    // size.
    m_shownBytes = std::min(m_shownBytes + bytes, m_text.size());
    m_shownUnits += taken;
    ++m_shownChars;
    if (m_pText) m_pText->setString(m_text.substr(0, m_shownBytes));
}

void QZ_LayerTutorialDialog::showAll() {
    // All counters jump to their ends, so a tick that still arrives finds nothing to add.
    m_shownBytes = m_text.size();
    m_shownUnits = m_units.size();
    m_shownChars = m_charCount;
    if (m_pText) m_pText->setString(m_text);
    unschedule(schedule_selector(QZ_LayerTutorialDialog::tickShowText));
}

void QZ_LayerTutorialDialog::onCloseClicked(engine::Ref*) {
    if (m_shownBytes < m_text.size()) {
        showAll();
        return;
    }
    // The callback or the step's completion may remove the dialog while this method is still using
    // it.
    engine::RetainScope keep(this);
    if (m_callback) {
        engine::Ref* target = m_target.get();
        engine::SEL_CallFunc callback = m_callback;
        // Cleared before the call, so a close triggered from inside the callback can't run it
        // again.
        m_callback = nullptr;
        // The target is held weakly; if it is gone, the call is skipped and the dialog is still
        // removed.
        if (target) (target->*callback)();
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
        return;
    }
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}
