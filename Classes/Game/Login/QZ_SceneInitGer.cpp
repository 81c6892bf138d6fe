/*
 * Runs the screen where the player picks one of the offered generals. init loads the layout and
 * reads the offers from a table; a button opens a confirm popup, and chooseGerback turns an index
 * into a request for the offer's type id. While the request is out the buttons are disabled and
 * m_choicePending is set. Success starts role creation and the loading layer, while a refusal
 * enables the buttons again.
 */
#include "Game/Login/QZ_SceneInitGer.h"

#include <cstdlib>

#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LayerGerBuyConfirm.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"

namespace {
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
}  // namespace

engine::Scene* QZ_SceneInitGer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be created, the caller still gets a scene, only an empty one.
    if (QZ_SceneInitGer* layer = create()) scene->addChild(layer);
    return scene;
}

QZ_SceneInitGer::QZ_SceneInitGer() {
    // Registered from construction on, so the scene must unregister before it is gone.
    QZ_Replies::registerAll(this, {LoginMsg::kSelectGerReply}, callfuncND_selector(QZ_SceneInitGer::onServerMsgRecv));
}

QZ_SceneInitGer::~QZ_SceneInitGer() {
    // Done before the members are released, so no reply can reach a half-destroyed scene.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pNodeChoose);
    QZ_RELEASE_MEMBER_ARRAY(m_buttons);
}

bool QZ_SceneInitGer::init() {
    if (!QZ_LayerWindow::init()) return false;
    // This object is passed to the reader so that the layout's members and selectors are bound
    // through the methods below.
    QZ_LayoutFile::readInto(this, kLayout, this);
    addGerInList();
    return true;
}

bool QZ_SceneInitGer::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeChoose", engine::Node*, m_pNodeChoose);
    // The array follows the button order: "m_nButtonOne" is slot 0 and "m_nButtonFour" is slot 3.
    QZ_BIND_MEMBER("m_nButtonOne", engine::MenuItemImage*, m_buttons[0]);
    QZ_BIND_MEMBER("m_nButtonTwo", engine::MenuItemImage*, m_buttons[1]);
    QZ_BIND_MEMBER("m_nButtonThree", engine::MenuItemImage*, m_buttons[2]);
    QZ_BIND_MEMBER("m_nButtonFour", engine::MenuItemImage*, m_buttons[3]);
    return false;
}

engine::SEL_MenuHandler QZ_SceneInitGer::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onClickOne", QZ_SceneInitGer::onClickOne);
    QZ_BIND_MENU("onClickTwo", QZ_SceneInitGer::onClickTwo);
    QZ_BIND_MENU("onClickThree", QZ_SceneInitGer::onClickThree);
    QZ_BIND_MENU("onClickFour", QZ_SceneInitGer::onClickFour);
    return nullptr;
}

engine::SEL_ControlHandler QZ_SceneInitGer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onCommitClicked", QZ_SceneInitGer::onCommitClicked);
    return nullptr;
}

// Offers keep the row order of the table, because chooseGerback finds them by position.
void QZ_SceneInitGer::addGerInList() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kOfferTable);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "ger")) {
        // A row without attributes is logged and skipped; it does not end the loading.
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty chapter in templete.");
            continue;
        }
        QZ_XmlAttrCursor c(row);
        std::string typeId;
        // A row without "typeid" takes no position. With three rows of which the second lacks it,
        // the third is stored at index 1.
        if (c.take("typeid", typeId)) m_offers.push_back(typeId);
    }
}

void QZ_SceneInitGer::openConfirm(int button) {
    // The press itself sends nothing; the popup gets the button number, counted from 1, and this
    // scene.
    if (QZ_LayerGerBuyConfirm* popup = QZ_LayerGerBuyConfirm::create(button, this)) pushLayer(popup, false);
}

void QZ_SceneInitGer::onClickOne(engine::Ref*) { openConfirm(1); }
void QZ_SceneInitGer::onClickTwo(engine::Ref*) { openConfirm(2); }
void QZ_SceneInitGer::onClickThree(engine::Ref*) { openConfirm(3); }
void QZ_SceneInitGer::onClickFour(engine::Ref*) { openConfirm(4); }
void QZ_SceneInitGer::onCommitClicked(engine::Ref*, unsigned int) {}

// The index counts from 0 into m_offers, unlike the button numbers from 1 to 4 given to the popup.
void QZ_SceneInitGer::chooseGerback(int index) {
    engine::log("the index is %d", index);
    // The negative test comes first, since the cast would turn -1 into a huge size. With two
    // offers, indexes 0 and 1 pass and 2 only clears the message boxes.
    if (index < 0 || static_cast<size_t>(index) >= m_offers.size()) {
        message()->removeALLMessage();
        return;
    }
    // The ids are kept as text from the table and become numbers only here, for the u16 field of
    // the request.
    cs_role_select_ger(static_cast<uint16_t>(std::atoi(m_offers[index].c_str())));
}

void QZ_SceneInitGer::setButtonsEnabled(bool enabled) {
    // A button that the layout did not bind is null and is skipped.
    for (engine::MenuItemImage* button : m_buttons)
        if (button) button->setEnabled(enabled);
}

// 10182: u16 general type id.
void QZ_SceneInitGer::cs_role_select_ger(uint16_t typeId) {
    // Blocks a second choice until the answer; only a refusal enables the buttons again.
    setButtonsEnabled(false);
    // This mask lasts 5 s at most, but the buttons stay disabled after it has gone.
    message()->showMessage("", 5.0f);
    // Must be set before the reply is handled, because sc_role_select_ger ignores results while no
    // choice is pending.
    m_choicePending = true;
    engine::log("Send proto:%d", LoginMsg::kSelectGer);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* r = client->newRequest(LoginMsg::kSelectGer);
    r->getBuffer()->WriteUINT16(typeId);
    client->sendRequest(r);
}

void QZ_SceneInitGer::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = QZ_Replies::open(data, number);
    if (!b) return;
    if (number == LoginMsg::kSelectGerReply) sc_role_select_ger(b);
}

// 10183: u8 result (1 chosen; 2, 3, 4 refusals with their toasts; others only logged). A reply
// without its result byte changes nothing more than the message boxes.
void QZ_SceneInitGer::sc_role_select_ger(SerBuffer* b) {
    ReplyReader r(b);
    // Comes before the pending test, so even an unasked reply clears the message boxes.
    message()->removeALLMessage();
    uint8_t result = 0;
    if (!m_choicePending || !r.read(result)) return;
    // Cleared for success and refusal alike, so a repeated reply is not acted on twice.
    m_choicePending = false;
    if (result == 1) {
        engine::log("ger select succeed.");
        QZ_SDKFactory::getInstance()->getSDKPlatform()->createRole();
        if (QZ_SceneLoading* loading = QZ_SceneLoading::create()) addChild(loading);
        // Leaves before the buttons are enabled, so no other general can be picked while loading.
        return;
    }
    engine::log("ger select failed. errcode:%d", result);
    static const char* const kToasts[] = {"30000467", "30000468", "30000469"};
    // The range test guards the table: result 3 gives index 1 and shows "30000468", while 0 or 5
    // shows no toast.
    if (result >= 2 && result <= 4) message()->showMessage(QZ_TextMgr::getText(kToasts[result - 2]).c_str());
    // Reached for every result other than 1, so the player can choose again even when no toast was
    // shown.
    setButtonsEnabled(true);
}
