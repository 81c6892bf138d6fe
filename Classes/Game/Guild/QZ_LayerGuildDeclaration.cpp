/*
 * Lets the player edit the guild's notice in a text field and sends the new text to the server.
 * The field reports typing and the closing of the keyboard to this class, which keeps the text
 * within the limit and cleans it. A press of the change button cleans the text again, checks it
 * and sends it through QZ_GuildDataManager; m_waiting then blocks a second request until the reply
 * arrives. The reply handler clears that flag, shows the result and, on success, stores the notice
 * and closes the popup.
 */
#include "Game/Guild/QZ_LayerGuildDeclaration.h"

#include <cstring>

#include "Common/PlatformHelper.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/TextFieldTTF.h"

namespace {
constexpr float kFontSize = 15;
}

QZ_LayerGuildDeclaration* QZ_LayerGuildDeclaration::create() {
    auto* popup = new QZ_LayerGuildDeclaration();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerGuildDeclaration::QZ_LayerGuildDeclaration() {
    // Registration happens in the constructor and is undone in the destructor, so the two stay
    // paired whatever init returns.
    SocketManager::getInstance()->registerResponseObject(
        GuildMsg::kChangeNoticeReply, callfuncND_selector(QZ_LayerGuildDeclaration::onServerMsgRecv), this);
}

QZ_LayerGuildDeclaration::~QZ_LayerGuildDeclaration() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The field is a child of a layout node and can outlive this destructor's body, so it must
    // lose its pointer to this object first.
    if (m_field) m_field->setDelegate(nullptr);
    engine::safeRelease(TeamAD);
}

bool QZ_LayerGuildDeclaration::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    // Without the "TeamAD" node there is no field and m_field stays null, which is why the methods
    // that use it outside the field's own callbacks test it.
    if (TeamAD) {
        engine::Size size = TeamAD->getContentSize();
        m_field = engine::TextFieldTTF::textFieldWithPlaceHolder(GuildPrompts::text("30000019"), size,
                                                                 engine::TextAlignment::Left, "Arial", kFontSize);
        // The field is as large as its parent and centred in it: a 200 by 30 node puts it at (100,
        // 15).
        m_field->setPosition(engine::Point(size.width / 2, size.height / 2));
        m_field->setString(QZ_GuildDataManager::getInstance()->getGuildNotice());
        m_field->setDelegate(this);
        TeamAD->addChild(m_field);
    }
    return true;
}

bool QZ_LayerGuildDeclaration::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("TeamAD", engine::Node*, TeamAD);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuildDeclaration::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerGuildDeclaration::onCloseClicked);
    QZ_BIND_MENU("Input", QZ_LayerGuildDeclaration::Input);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuildDeclaration::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_CONTROL("onChangeClicked", QZ_LayerGuildDeclaration::onChangeClicked);
    QZ_BIND_CONTROL("Cannel", QZ_LayerGuildDeclaration::Cannel);
    return nullptr;
}

// A line feed is the field's own (it ends the input). An insertion that would pass the limit is
// refused; the field takes the longest prefix of whole characters of the text with it that fits.
bool QZ_LayerGuildDeclaration::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) {
    // A zero or negative length gives an empty string instead of a huge size_t.
    std::string inserted(text, static_cast<size_t>(length > 0 ? length : 0));
    if (inserted.find('\n') != std::string::npos) return false;
    std::string whole = sender->getString() + inserted;
    // The limit itself is allowed. With 29 counted bytes in the field and a limit of 30, "a" makes
    // 30 and is left to the field, while "abc" makes 32, so the field is set to the old text plus
    // "a" here.
    if (GuildScreenKit::countedLength(whole) <= GuildIds::kNoticeBytes) return false;
    sender->setString(GuildScreenKit::fittingPrefix(whole, GuildIds::kNoticeBytes));
    GuildPrompts::toast("30000022");
    // True tells the field that the insertion has been dealt with; false here would let it add the
    // text a second time.
    return true;
}

bool QZ_LayerGuildDeclaration::onTextFieldDetachWithIME(engine::TextFieldTTF* sender) {
    // Input blanks the placeholder while the player types, so the prompt is put back here.
    sender->setPlaceHolder(GuildPrompts::text("30000020"));
    std::string text = sender->getString();
    QZ_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    // Spaces go after the dirty words have been replaced, and the result is written back, so the
    // field shows what a later change request starts from.
    sender->setString(GuildScreenKit::withoutSpaces(text, "30000021"));
    return false;
}

std::string QZ_LayerGuildDeclaration::cleanedText() {
    // Without a field the result is empty, which onChangeClicked answers with a toast and no
    // request.
    if (!m_field) return "";
    m_field->setPlaceHolder(GuildPrompts::text("30000020"));
    std::string text = m_field->getString();
    QZ_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    m_field->setString(text);
    return text;
}

void QZ_LayerGuildDeclaration::Input(engine::Ref*) {
    if (!m_field) return;
    m_field->attachWithIME();
    // Two blanks hide the prompt while the keyboard is open; onTextFieldDetachWithIME and
    // cleanedText restore it.
    m_field->setPlaceHolder("  ");
}

void QZ_LayerGuildDeclaration::onChangeClicked(engine::Ref*, unsigned int) {
    std::string text = cleanedText();
    if (text.empty()) {
        GuildPrompts::toast("30000007");
        return;
    }
    // The text has already been cleaned and written back by now, so a press during a pending
    // request still tidies the field but sends nothing.
    if (m_waiting) return;
    if (!PlatformHelper::safeContentChect(text)) {
        GuildPrompts::toast("50000131");
        return;
    }
    // Set only after every check has passed: a refused text must not leave the flag on, since only
    // a server reply clears it.
    m_waiting = true;
    QZ_GuildDataManager::getInstance()->cs_family_change_notice(text);
}

void QZ_LayerGuildDeclaration::onCloseClicked(engine::Ref*) { popLayer(false); }

void QZ_LayerGuildDeclaration::Cannel(engine::Ref*, unsigned int) { popLayer(false); }

// 13226: u8 result. 0: the manager's notice takes the field's text (over the server's echo the
// manager stored), the popup closes, box "30000023"; 1 and 3: boxes "30000024", "30000026"; 2: box
// "30000025", then a new main scene in place of the running one.
void QZ_LayerGuildDeclaration::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer || number != GuildMsg::kChangeNoticeReply) return;
    // Old messages are removed before the result is shown; done later, this would also take away
    // the result box.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // Cleared before the result byte is read, so that a reply too short to hold one still lets the
    // player try again.
    m_waiting = false;
    ReplyReader reader(buffer);
    uint8_t result = 0xFF;
    if (!reader.u8(result)) return;
    switch (result) {
        case 0:
            // The field is read before popLayer, while the popup and its children are certain to
            // exist.
            if (m_field) QZ_GuildDataManager::getInstance()->setGuildNotice(m_field->getString());
            popLayer(true);
            GuildPrompts::boxKey("30000023", "30000027");
            return;
        case 1:
            GuildPrompts::boxKey("30000024", "30000027");
            return;
        case 2:
            GuildPrompts::boxKey("30000025", "30000027");
            engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
            return;
        case 3:
            GuildPrompts::boxKey("30000026", "30000027");
            return;
        default:
            return;
    }
}
