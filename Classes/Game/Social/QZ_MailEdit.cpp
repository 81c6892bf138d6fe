/*
 * Runs the mail editor, from typing to closing. Input is limited as it is inserted, cleaned of
 * forbidden words when the keyboard leaves and again on send, then checked and handed to
 * QZ_MailData::cs_mail_new. Sending does not close the window: the editor registers for kNewReply
 * in its constructor and pops itself only when that reply reports 1. The receiver comes from
 * m_receiver, which onResetWnd copies into the name box.
 */
#include "Game/Social/QZ_MailEdit.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Social/MailIds.h"
#include "Game/Social/QZ_LayerFriend.h"
#include "Game/Social/QZ_MailData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/TextFieldTTF.h"

using namespace MailIds;

namespace {
constexpr float kFontSize = 15.0f;
// U+2006 in UTF-8. It takes three bytes, which is why withoutSixPerEmSpaces erases 3 at a time.
const char* const kSixPerEmSpace = "\xE2\x80\x86";

// Takes a text key, not the text itself. Returning void lets OnClickSend refuse with "return
// toast(...)".
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// The UTF-8 length of the character whose lead byte this is (1 for a stray byte) and its weight.
size_t charLength(unsigned char lead) {
    // The tests run from the highest lead byte down, so the order matters: 0xE4 fails the first
    // and gives 3. A continuation byte such as 0x80 falls through to 1, so a scan always moves
    // forward.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
// A four-byte character weighs 3, like a three-byte one, so the counted size can be less than the
// string's real size: 28 emoji count 84 but take 112 bytes.
size_t charWeight(size_t length) { return length >= 3 ? 3 : length; }
}  // namespace

QZ_MailEdit* QZ_MailEdit::create() { return create(std::string()); }

// The receiver is stored before init() because init() ends in onResetWnd, which puts it into the
// name box.
QZ_MailEdit* QZ_MailEdit::create(const std::string& receiver) {
    auto* editor = new QZ_MailEdit();
    editor->m_receiver = receiver;
    return engine::autoreleasedIfInit(editor, editor->init());
}

QZ_MailEdit::QZ_MailEdit() {
    setWndccb(kEditLayout);
    SocketManager::getInstance()->registerResponseObject(kNewReply, callfuncND_selector(QZ_MailEdit::onServerMsgRecv),
                                                         this);
}

// The field is taken off the keyboard and its delegate cleared before the reference is dropped, so
// a field still held elsewhere does not keep a pointer to a destroyed editor.
QZ_MailEdit::~QZ_MailEdit() {
    if (m_textField) {
        m_textField->detachWithIME();
        m_textField->setDelegate(nullptr);
    }
    // Both checks come before getInstance(), so the unregistering is skipped when the client or
    // the manager has already gone.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(kNewReply, this);
    engine::safeRelease(m_textField);
    engine::safeRelease(m_pPreson);
    engine::safeRelease(m_pUnion);
    engine::safeRelease(m_pRoleName);
    engine::safeRelease(m_pEditBox);
}

// The base init must run first, since m_pEditBox is read right after it. With no such node the
// text field is still made, with an empty size, but has no parent.
bool QZ_MailEdit::init() {
    if (!QZ_LayerWindowEx::init()) return false;
    engine::Size frame = m_pEditBox ? m_pEditBox->getContentSize() : engine::Size();
    m_textField = engine::TextFieldTTF::textFieldWithPlaceHolder(QZ_GameInfo::GetDescription(kGameInfo, kContentHint),
                                                                 frame, engine::TextAlignment::Left, "Arial", kFontSize);
    // This reference is the editor's own and is balanced in the destructor. It keeps the field
    // valid even when there was no frame to add it to.
    engine::safeRetain(m_textField);
    if (m_textField && m_pEditBox) {
        m_textField->setPosition(engine::Point(frame.width / 2, frame.height / 2));
        m_pEditBox->addChild(m_textField);
    }
    onResetWnd();
    return true;
}

// Each member bound here has its safeRelease in the destructor, so a new binding needs one there
// too.
bool QZ_MailEdit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("Preson", engine::MenuItemImage*, m_pPreson);
    QZ_BIND_MEMBER("Union", engine::MenuItemImage*, m_pUnion);
    QZ_BIND_MEMBER("RoleName", engine::EditBox*, m_pRoleName);
    QZ_BIND_MEMBER("m_pEditBox", engine::Node*, m_pEditBox);
    return false;
}

engine::SEL_MenuHandler QZ_MailEdit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("OnClickClose", QZ_MailEdit::OnClickClose);
    QZ_BIND_MENU("OnClickPreson", QZ_MailEdit::OnClickPreson);
    QZ_BIND_MENU("OnClickUnion", QZ_MailEdit::OnClickUnion);
    QZ_BIND_MENU("OnClickFriend", QZ_MailEdit::OnClickFriend);
    QZ_BIND_MENU("onInputClick", QZ_MailEdit::onInputClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_MailEdit::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    QZ_BIND_CONTROL("OnClickSend", QZ_MailEdit::OnClickSend);
    return nullptr;
}

// Each reset writes m_receiver into the box again, replacing a name typed since. The delegates are
// set here too, so typing is limited only after the first reset, which init() makes.
void QZ_MailEdit::onResetWnd() {
    if (m_pRoleName) {
        m_pRoleName->setDelegate(this);
        m_pRoleName->setPlaceHolder(QZ_GameInfo::GetDescription(kGameInfo, kReceiverHint).c_str());
        m_pRoleName->setMaxLength(kReceiverChars);
        m_pRoleName->setInputMode(engine::kEditBoxInputModeSingleLine);
        m_pRoleName->setText(m_receiver);
    }
    if (m_textField) m_textField->setDelegate(this);
}

// Steps from lead byte to lead byte: "a", "é" and "中" count 1 + 2 + 3 = 6. A character cut off at
// the end still counts its full weight, and the step past the end finishes the loop.
size_t QZ_MailEdit::countedBytes(const std::string& text) {
    size_t total = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = charLength(static_cast<unsigned char>(text[i]));
        total += charWeight(n);
        i += n;
    }
    return total;
}

std::string QZ_MailEdit::fitted(const std::string& text, size_t limit) {
    size_t total = 0, i = 0;
    while (i < text.size()) {
        size_t n = charLength(static_cast<unsigned char>(text[i]));
        // Stops at the first character that is incomplete or would pass the limit, and does not
        // look for a smaller one further on, so the result is a prefix. With limit 4, "中中" gives
        // one character: 3 fits, 6 does not.
        if (i + n > text.size() || total + charWeight(n) > limit) break;
        total += charWeight(n);
        i += n;
    }
    return text.substr(0, i);
}

std::string QZ_MailEdit::withoutSixPerEmSpaces(const std::string& text) {
    std::string out = text;
    // The search resumes at the same position because the erase moves the following text down to
    // it. Two such spaces in a row are therefore both removed.
    for (size_t at = out.find(kSixPerEmSpace); at != std::string::npos; at = out.find(kSixPerEmSpace, at)) out.erase(at, 3);
    return out;
}

// Returns true to refuse the insertion.
bool QZ_MailEdit::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) {
    // A length of zero or less becomes an empty string. Cast directly, a negative one would turn
    // into a huge size.
    std::string inserted(text, static_cast<size_t>(length > 0 ? length : 0));
    // An insertion holding a line break is left to the field and is not measured here.
    if (inserted.find('\n') != std::string::npos) return false;
    std::string combined = sender->getString() + inserted;
    // The limit applies to the text as it would be after the insertion, and exactly kContentBytes
    // is still accepted.
    if (countedBytes(combined) <= kContentBytes) return false;
    // The part that fits is stored here because the refusal below drops the whole insertion. At 83
    // counted bytes, inserting "ab" keeps the "a" and reaches 84, while inserting "中" keeps
    // nothing of it.
    sender->setString(fitted(combined, kContentBytes));
    toast(kTooLong);
    return true;
}

// Brings back the hint that onInputClick blanked, and writes the filtered text into the field so
// the player sees what the filter changed.
bool QZ_MailEdit::onTextFieldDetachWithIME(engine::TextFieldTTF* sender) {
    sender->setPlaceHolder(QZ_TextMgr::getText(kContentPlaceholder));
    std::string text = sender->getString();
    QZ_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    sender->setString(text);
    return false;
}

void QZ_MailEdit::editBoxEditingDidEnd(engine::EditBox* box) {
    // Cleans the name in the box itself, since OnClickSend reads it from there without filtering
    // it again.
    if (box) box->setText(withoutSixPerEmSpaces(box->getText()));
}

void QZ_MailEdit::onInputClick(engine::Ref*) {
    if (!m_textField) return;
    m_textField->attachWithIME();
    // Two spaces blank out the hint while the player types. Both the detach handler and
    // OnClickSend restore it.
    m_textField->setPlaceHolder("  ");
}

// Empty content, then empty receiver, then forbidden characters are refused; else the mail goes.
void QZ_MailEdit::OnClickSend(engine::Ref*, unsigned int) {
    if (!m_textField) return;
    m_textField->setPlaceHolder(QZ_TextMgr::getText(kContentPlaceholder));
    sNewMail mail;
    // The box's current text wins over m_receiver, which serves only when the layout has no name
    // box.
    mail.name = m_pRoleName ? m_pRoleName->getText() : m_receiver;
    mail.content = m_textField->getString();
    // Filtered again because send may be tapped while the keyboard is still attached, before the
    // detach handler has run. The checks below then judge the text that would really be sent.
    QZ_DirtyWordsCheck::getInstance()->replaceDirtys(mail.content);
    m_textField->setString(mail.content);
    if (mail.content.empty()) return toast(kEmptyContent);
    if (mail.name.empty()) return toast(kEmptyReceiver);
    if (!PlatformHelper::safeContentChect(mail.content)) return toast(kBadCharacters);
    QZ_MailData::getInstance()->cs_mail_new(mail);
}

// 11411: u8 result; 1 closes the editor (at the end of the dispatch).
void QZ_MailEdit::onServerMsgRecv(engine::Node*, void* raw) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(raw, number);
    // A message that cannot be opened, or that carries another number, is ignored.
    if (!buffer || number != kNewReply) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    // A reply that is too short or has another result leaves the editor open with its text, so the
    // player can change it and send again.
    if (r.u8(result) && result == 1) popLayer(false);
}

void QZ_MailEdit::OnClickClose(engine::Ref*) { popLayer(false); }

void QZ_MailEdit::OnClickPreson(engine::Ref*) { engine::log("QZ_MailEdit::OnClickPreson"); }

void QZ_MailEdit::OnClickUnion(engine::Ref*) { engine::log("QZ_MailEdit::OnClickUnion"); }

// The friend list takes the editor's place instead of lying on top, and nothing typed so far is
// passed to it.
void QZ_MailEdit::OnClickFriend(engine::Ref*) {
    if (QZ_LayerFriend* list = QZ_LayerFriend::create()) replaceLayer(list, false);
}
