/*
 * Lets the player choose a sex and a name, creates the role on the game server and moves on to
 * story part 2. The constructor reads the name lists, init binds the layout and remembers the
 * button pictures, and a tap on a button changes m_sex, which steers the random names, the effects
 * and the byte sent. After a commit the server replies drive the path: onServerMsgRecv hands the
 * creation reply to sc_account_create, which either goes to the story or first sends the phone
 * number and leaves the rest to sc_role_phone_number.
 */
#include "Game/Login/QZ_SceneRoleCreate.h"

#include <cstdlib>

#include "Common/PlatformHelper.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/PhoneNumberLogic.h"
#include "Game/Login/QZ_SceneStory.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox5.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// The sprite frame a picture of a menu item shows, retained into the slot; none without one.
void takeFrame(engine::Node* picture, engine::SpriteFrame*& slot) {
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    // Retained before the old frame is released, so that storing the frame already in the slot
    // cannot free it in between.
    engine::safeRetain(frame);
    engine::safeRelease(slot);
    slot = frame;
}

// Without an item or a remembered frame the button keeps its present picture.
void showFrame(engine::MenuItemImage* item, engine::SpriteFrame* frame) {
    if (item && frame) item->setNormalSpriteFrame(frame);
}

void restart(engine::ParticleSystem* effect) {
    if (!effect) return;
    // Stopped before the reset, so an effect still running from an earlier tap begins anew.
    effect->stopSystem();
    effect->resetSystem();
}
}  // namespace

engine::Scene* QZ_SceneRoleCreate::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (QZ_SceneRoleCreate* layer = create()) scene->addChild(layer);
    return scene;
}

QZ_SceneRoleCreate::QZ_SceneRoleCreate() {
    // Replies are registered from construction on and given up in the destructor, so the handler
    // is also removed when init fails and the screen is destroyed early.
    QZ_Replies::registerAll(this, {LoginMsg::kRoleCreateReply, LoginMsg::kPhoneBindReply},
                            callfuncND_selector(QZ_SceneRoleCreate::onServerMsgRecv));
    readNameTable();
}

QZ_SceneRoleCreate::~QZ_SceneRoleCreate() {
    QZ_Replies::unregisterAll(this);
    // A box that has another delegate by now is left alone; one that still points here would
    // otherwise call into a destroyed screen.
    for (engine::EditBox* box : {m_pAccount, m_pKey, m_pPhoneNumber})
        if (box && box->getDelegate() == this) box->setDelegate(nullptr);
    engine::safeRelease(m_pMale);
    engine::safeRelease(m_pFemale);
    engine::safeRelease(m_pAccount);
    engine::safeRelease(m_pKey);
    engine::safeRelease(m_pPhoneNumber);
    engine::safeRelease(m_pNodeEffectFemale);
    engine::safeRelease(m_pNodeEffectMale);
    QZ_RELEASE_MEMBER_ARRAY(m_pEffect);
    engine::safeRelease(m_maleNormal);
    engine::safeRelease(m_maleSelected);
    engine::safeRelease(m_femaleNormal);
    engine::safeRelease(m_femaleSelected);
    engine::safeRelease(m_pAnimationManager);
}

// The name pieces by type; an element's "type" counts only as its first attribute, so an element
// that does not start with it takes the type before it (1 for the first such element).
void QZ_SceneRoleCreate::readNameTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kNameTable);
    if (!doc) {
        // The lists then stay empty, pick yields empty pieces and the screen opens with a blank
        // name.
        engine::log("init name templete failed.");
        return;
    }
    // Kept outside the loop so that the value lives on from row to row: after a row of type 2, a
    // row with just a name also joins the female names.
    int type = 1;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "name")) {
        QZ_XmlAttrCursor c(row);
        c.take("type", type);
        std::string piece;
        if (!c.take("name", piece)) continue;
        // A piece with a type outside 0 to 2 is dropped, yet that type still carries over to a
        // following row without one.
        if (type == 0) m_surnames.push_back(piece);
        else if (type == 1) m_maleNames.push_back(piece);
        else if (type == 2) m_femaleNames.push_back(piece);
    }
}

// Any type other than 0 and 1 gives the female names.
const std::vector<std::string>& QZ_SceneRoleCreate::getNames(int type) const {
    return type == 0 ? m_surnames : type == 1 ? m_maleNames : m_femaleNames;
}

// Opens with the female button selected, no effect running and a random female name.
bool QZ_SceneRoleCreate::init() {
    if (!QZ_LayerWindow::init()) return false;
    bool withCode = QZ_ServerList::getInstance()->getIsShowCode() == 1;
    QZ_LayoutFile::readInto(this, withCode ? kLayoutWithCode : kLayout, this, m_pAnimationManager);
    if (m_pMale) {
        // The pictures must be taken before a tap handler runs: showFrame installs the selected
        // frame as the normal one, so a later reading would return the swapped picture.
        takeFrame(m_pMale->getNormalImage(), m_maleNormal);
        takeFrame(m_pMale->getSelectedImage(), m_maleSelected);
        m_pMale->setZoomOnTouchDown(false);
    }
    if (m_pFemale) {
        takeFrame(m_pFemale->getNormalImage(), m_femaleNormal);
        takeFrame(m_pFemale->getSelectedImage(), m_femaleSelected);
        m_pFemale->setZoomOnTouchDown(false);
    }
    for (engine::EditBox* box : {m_pAccount, m_pKey, m_pPhoneNumber})
        if (box) box->setDelegate(this);
    randomName();
    if (m_pNodeEffectFemale) m_pNodeEffectFemale->setVisible(false);
    if (m_pNodeEffectMale) m_pNodeEffectMale->setVisible(false);
    // With kFemale already set, this swaps the pictures and returns early, so the name picked
    // above stays and the effects remain hidden.
    onFemaleClicked(nullptr);
    return true;
}

// The two layouts need not hold the same nodes, so the other methods test these members for null
// before using them.
bool QZ_SceneRoleCreate::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("Male", engine::MenuItemImage*, m_pMale);
    QZ_BIND_MEMBER("Female", engine::MenuItemImage*, m_pFemale);
    QZ_BIND_MEMBER("Account", engine::EditBox*, m_pAccount);
    QZ_BIND_MEMBER("key", engine::EditBox*, m_pKey);
    QZ_BIND_MEMBER("PhoneNumber", engine::EditBox*, m_pPhoneNumber);
    QZ_BIND_MEMBER("m_pNodeEffectFemale", engine::Node*, m_pNodeEffectFemale);
    QZ_BIND_MEMBER("m_pNodeEffectMale", engine::Node*, m_pNodeEffectMale);
    QZ_BIND_MEMBER_ARRAY("m_pEffect%d", engine::ParticleSystem*, m_pEffect, 0);
    return false;
}

engine::SEL_MenuHandler QZ_SceneRoleCreate::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onMaleClicked", QZ_SceneRoleCreate::onMaleClicked);
    QZ_BIND_MENU("onFemaleClicked", QZ_SceneRoleCreate::onFemaleClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneRoleCreate::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_SceneRoleCreate::onCommitClicked);
    QZ_BIND_CONTROL("onRandomClicked", QZ_SceneRoleCreate::onRandomClicked);
    return nullptr;
}

// An empty list gives nothing instead of a division by its size of 0.
const std::string& QZ_SceneRoleCreate::pick(const std::vector<std::string>& list) {
    // Static because a reference to it is returned; a local string would be gone by the time
    // randomName reads it.
    static const std::string kNone;
    if (list.empty()) return kNone;
    // lrand48 gives no negative numbers, so the cast keeps the value. With five pieces a result of
    // 12 picks index 12 % 5 = 2.
    return list[static_cast<size_t>(lrand48()) % list.size()];
}

// m_sex must be set before the call, since it chooses the list of given names. The result replaces
// whatever the player has typed.
void QZ_SceneRoleCreate::randomName() {
    const std::string& surname = pick(m_surnames);
    const std::string& given = pick(m_sex == kMale ? m_maleNames : m_femaleNames);
    if (m_pAccount) m_pAccount->setText(surname + given);
}

// Shows one sex's effect node, hides the other and restarts the matching pair: entries 2 and 3 for
// male, 0 and 1 for female, so m_pEffect needs at least four places.
void QZ_SceneRoleCreate::showEffects(bool male) {
    if (m_pNodeEffectMale) m_pNodeEffectMale->setVisible(male);
    if (m_pNodeEffectFemale) m_pNodeEffectFemale->setVisible(!male);
    restart(m_pEffect[male ? 2 : 0]);
    restart(m_pEffect[male ? 3 : 1]);
}

void QZ_SceneRoleCreate::onMaleClicked(engine::Ref*) {
    showFrame(m_pMale, m_maleSelected);
    showFrame(m_pFemale, m_femaleNormal);
    // A tap on the sex already chosen ends here, so it neither overwrites a typed name nor
    // restarts the effects.
    if (m_sex == kMale) return;
    m_sex = kMale;
    randomName();
    showEffects(true);
}

void QZ_SceneRoleCreate::onFemaleClicked(engine::Ref*) {
    showFrame(m_pFemale, m_femaleSelected);
    showFrame(m_pMale, m_maleNormal);
    // The pictures have to be set before this test, because init calls this method to show the
    // female button as selected.
    if (m_sex == kFemale) return;
    m_sex = kFemale;
    randomName();
    showEffects(false);
}

void QZ_SceneRoleCreate::onRandomClicked(engine::Ref*, unsigned int) { randomName(); }

void QZ_SceneRoleCreate::editBoxEditingDidEnd(engine::EditBox* editBox) {
    // The commit strips plain spaces alone, so six-per-em spaces have to go here, in whichever of
    // the three boxes was edited.
    if (editBox) editBox->setText(QZ_MessageBox5::withoutSixPerEmSpaces(editBox->getText()));
}

// The checks in their order; each refusal tells the player and leaves the screen as it was (only
// a refused phone number empties its box).
void QZ_SceneRoleCreate::onCommitClicked(engine::Ref*, unsigned int) {
    // A missing box counts as an empty name and is refused.
    std::string name = m_pAccount ? m_pAccount->getText() : "";
    if (name.empty()) {
        message()->showMessage(text("30000423"), text("30000424"), text("30000425"));
        return;
    }
    // The name " Li Wei " becomes "LiWei". One made of spaces alone ends up empty and is refused
    // with "30000426" instead of the "30000424" of an empty box.
    std::string stripped;
    for (char ch : name)
        if (ch != ' ') stripped += ch;
    if (stripped.empty()) {
        message()->showMessage(text("30000423"), text("30000426"), text("30000425"));
        return;
    }
    // Written back because cs_account_create sends the box's text, not this variable; without this
    // line the spaces would go to the server.
    if (m_pAccount) m_pAccount->setText(stripped);
    if (QZ_DirtyWordsCheck::getInstance()->checkDatabuf(stripped)) {
        message()->showMessage(text("30000423"), text("30000426"), text("30000425"));
        return;
    }
    if (!PlatformHelper::safeContentChect(stripped)) {
        message()->showMessage(text("50000131"));
        return;
    }
    // Stored before the server has answered; after a refusal the next accepted commit overwrites
    // it.
    QZ_RoleData::getInstance()->setName(stripped.c_str());
    if (m_pPhoneNumber) {
        // Just the two results tested below stop the commit. With any other the role is created
        // first, and sc_account_create decides later whether there is a number to send.
        int code = PhoneNumberLogic::check(m_pPhoneNumber->getText(), true);
        if (code == PhoneNumberLogic::kWrongLength || code == PhoneNumberLogic::kNotDigits) {
            m_pPhoneNumber->setText("");
            return;
        }
    }
    cs_account_create();
}

// 10003: string role name, u8 sex (1 male, 2 female).
void QZ_SceneRoleCreate::cs_account_create() {
    // Taken down again by sc_account_create when the reply arrives.
    message()->showMessage("", 10.0f);
    engine::log("Send proto:%d", LoginMsg::kRoleCreate);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(LoginMsg::kRoleCreate);
    r->getBuffer()->Write(std::string(m_pAccount ? m_pAccount->getText() : ""));
    r->getBuffer()->WriteUINT8(m_sex);
    client->sendRequest(r);
}

// 10133: string phone number.
bool QZ_SceneRoleCreate::cs_role_phone_number(const char* number) {
    // False tells the caller that nothing was sent and no reply will follow, so it has to carry on
    // itself; true leaves the next step to sc_role_phone_number.
    if (PhoneNumberLogic::check(number, false) != PhoneNumberLogic::kValid) return false;
    message()->showMessage(" ", 60.0f);
    // Set before sending, because sc_role_phone_number drops a reply that arrives while this is
    // false.
    m_phonePending = true;
    sendStringRequest(LoginMsg::kPhoneBind, number);
    return true;
}

void QZ_SceneRoleCreate::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // open also fills in the message number, which picks the handler below; without a buffer there
    // is nothing to read.
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == LoginMsg::kRoleCreateReply) sc_account_create(b);
    else if (number == LoginMsg::kPhoneBindReply) sc_role_phone_number(b);
}

// 10004: u8 result (1 created; 0 and 2 to 6 refusals with their toasts; any other value shows
// "30000433" for that many seconds).
void QZ_SceneRoleCreate::sc_account_create(SerBuffer* b) {
    ReplyReader r(b);
    message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    // Indexed by the result itself: 3 shows "30000429". The null at index 1 is never used, as a
    // result of 1 skips the refusal branch. A result of 9 lies past the table and shows "30000433"
    // for 9 seconds.
    static const char* const kToasts[] = {"30000427", nullptr, "30000428", "30000429", "30000430", "30000431",
                                          "30000432"};
    if (result != 1) {
        if (result < 7) message()->showMessage(text(kToasts[result]));
        else message()->showMessage(text("30000433"), static_cast<float>(result), nullptr, nullptr, nullptr);
        // The screen stays up, so the player can change the name and commit again.
        return;
    }
    engine::log("主公创建成功");
    QZ_RoleData::getInstance()->setIsCreateRoleLogin(1);
    // The cast gives null for a platform that is not a QZ_SDKManager, and the flag is then set in
    // the role data alone.
    if (auto* platform = dynamic_cast<QZ_SDKManager*>(QZ_SDKFactory::getInstance()->getSDKPlatform()))
        platform->setIsCreateRoleLogin(1);
    // Handed on after a success only, so a refused creation leaves the stored invite code
    // untouched.
    if (m_pKey) QZ_ServerList::getInstance()->setInviteCode(m_pKey->getText());
    // A phone number that cannot be sent any more (it was checked at commit) does not hold the
    // player back either.
    if (m_pPhoneNumber && *m_pPhoneNumber->getText() && cs_role_phone_number(m_pPhoneNumber->getText())) return;
    // Reached with no phone box, an empty one or a number that fails the check. When a number did
    // go out, the story waits for its reply instead.
    gotoStoryPart2();
}

// 10134: u8 result; when 0, string the bound phone number. Story part 2 follows whatever the
// result; a reply that no binding of this screen asked for is ignored.
void QZ_SceneRoleCreate::sc_role_phone_number(SerBuffer* b) {
    ReplyReader r(b);
    if (!m_phonePending) return;
    // Cleared at once, so a repeated reply cannot start the story a second time.
    m_phonePending = false;
    message()->removeALLMessage();
    uint8_t result = 0;
    // A success whose number is unreadable or empty leaves the role data as it is, but the player
    // still gets the message.
    if (r.read(result) && result == 0) {
        std::string number;
        if (r.str(number) && !number.empty()) QZ_RoleData::getInstance()->setPhoneNumber(number.c_str());
        message()->showMessage(text("50000147"));
    }
    gotoStoryPart2();
}

// Replacing the scene gives up this screen, so both callers make it their last step.
void QZ_SceneRoleCreate::gotoStoryPart2() { engine::Director::getInstance()->replaceScene(QZ_SceneStory::scene(2)); }
