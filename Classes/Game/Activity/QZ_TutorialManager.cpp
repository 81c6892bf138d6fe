/*
 * Reads the step table once, keeps a passed flag for each row beside it, and decides which guided
 * step may start. A server reply sets the current type and its status, and initData turns that
 * status back into flags. A screen then asks by tag or id, the step that may start is noted in
 * m_curType, and triggerComplete or skipTutorial moves the status on and reports it.
 * m_tutorialType ties this together: it selects the entry of m_status and m_curType and is sent
 * with a status, so it has to be set before the flags are rebuilt or a status goes out.
 */
#include "Game/Activity/QZ_TutorialManager.h"

#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Activity/QZ_LayerTutorial.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace TutorialMsg;
using namespace TutorialIds;

namespace {
const char* const kRule = "===========================";
}

QZ_TutorialManager::QZ_TutorialManager()
    : QZ_ManagerSingleton("QZ_TutorialManager", {kSetStateReply, kGetStateReply}),
      m_templates(engine::Array::create()),
      m_data(engine::Array::create()) {
    m_templates->retain();
    m_data->retain();
    // The table comes first because initData makes one record for each of its rows. If the table
    // cannot be loaded there are no records, isPassed then answers true for every id, and no step
    // starts.
    if (!initTemplete()) engine::log("Tutorial initTemplete failed.");
    if (!initData()) engine::log("Tutorial initData failed.");
    // initData has just set this to true, but no step has been started at this point.
    m_isNeedOpen = false;
}

QZ_TutorialManager::~QZ_TutorialManager() {
    m_templates->release();
    m_data->release();
    m_tutorialType = 0;
}

// Every child element of the root is a row; its attributes are decimal integers but "text".
bool QZ_TutorialManager::initTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kTable);
    if (!doc) {
        engine::log("[QZ_TutorialManager::LoadXml] could not load the (%s) file.", kTable);
        return false;
    }
    struct Field {
        const char* name;
        void (QZ_TutorialTemplete::*set)(int32_t);
    };
    // Pairs an attribute name with its setter. A new integer column needs an entry here and a
    // property in the template; an attribute that is neither listed here nor "text" is ignored.
    static const Field kFields[] = {
        {"id", &QZ_TutorialTemplete::setTypeID},          {"type", &QZ_TutorialTemplete::setType},
        {"tagid", &QZ_TutorialTemplete::setTagID},        {"rolelevel", &QZ_TutorialTemplete::setRoleLevel},
        {"gernum", &QZ_TutorialTemplete::setGerNum},      {"nextid", &QZ_TutorialTemplete::setNextTypeID},
        {"previd", &QZ_TutorialTemplete::setPrevTypeID},  {"show", &QZ_TutorialTemplete::setIsShow},
    };
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc))) {
        QZ_TutorialTemplete* t = QZ_TutorialTemplete::create();
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            if (std::strcmp(c.name(), "text") == 0) {
                std::string text;
                c.read(text);
                t->setText(text);
                continue;
            }
            for (const Field& f : kFields)
                if (std::strcmp(c.name(), f.name) == 0) {
                    int32_t value = 0;
                    c.read(value);
                    (t->*f.set)(value);
                }
        }
        // Rows stay in file order and ids are not compared, so with a repeated id the searches by
        // id stop at the earlier row.
        m_templates->addObject(t);
    }
    return true;
}

QZ_TutorialTemplete* QZ_TutorialManager::getTempleteByID(int32_t id) const {
    for (engine::Ref* r : *m_templates) {
        auto* t = static_cast<QZ_TutorialTemplete*>(r);
        if (t->getTypeID() == id) return t;
    }
    return nullptr;
}

QZ_TutorialData* QZ_TutorialManager::getDataByID(int32_t id) const {
    for (engine::Ref* r : *m_data) {
        auto* d = static_cast<QZ_TutorialData*>(r);
        if (d->getTypeID() == id) return d;
    }
    return nullptr;
}

// Answering true for an unknown id matters twice in canTriggerByTypeID: a first step whose
// previous id has no row can still start, while a step that itself has no record is refused as
// already passed.
bool QZ_TutorialManager::isPassed(int32_t id) const {
    if (QZ_TutorialData* d = getDataByID(id)) return d->getIsPassed();
    engine::log("tutorial check failed:%d", id);
    return true;
}

// ---------------------------------------------------------------- progress

void QZ_TutorialManager::markRange(int32_t first, int32_t last, bool passed) {
    // Both ends belong to the range. Gaps in the ids do no harm, because the records are scanned
    // and not the numbers.
    for (engine::Ref* r : *m_data) {
        auto* d = static_cast<QZ_TutorialData*>(r);
        if (d->getTypeID() >= first && d->getTypeID() <= last) d->setIsPassed(passed);
    }
}

// Example with first 2 and rows 5, 4 and 2 linked by their previous ids: status 5 marks 5, 4 and
// 2, and the walk ends when row 2 names a previous id below 2. Steps off this chain keep their
// flag. A chain that loops back on itself ends after at most count + 1 rounds.
void QZ_TutorialManager::walkBack(int32_t status, int32_t first, int32_t last) {
    // Each step moves to an earlier row of the table's chain; the table bounds the walk.
    for (unsigned guard = 0; status >= first && status <= last && guard <= m_data->count(); ++guard) {
        QZ_TutorialTemplete* row = getTempleteByID(status);
        if (!row) {
            engine::log("not find tutorial id:%d", status);
            return;
        }
        QZ_TutorialData* d = getDataByID(status);
        if (!d) return;
        d->setIsPassed(true);
        status = row->getPrevTypeID();
    }
}

// Makes new records, so a flag that does not follow from the status is lost. A step that was open
// no longer counts as open, yet m_curType stays as the caller left it. For a type other than the
// two guides no record is marked.
bool QZ_TutorialManager::initData() {
    engine::log("QZ_TutorialManager::initData 1");
    m_data->removeAllObjects();
    m_isOpen = false;
    m_isNeedOpen = true;
    for (engine::Ref* r : *m_templates) {
        QZ_TutorialData* d = QZ_TutorialData::create();
        d->setTypeID(static_cast<QZ_TutorialTemplete*>(r)->getTypeID());
        m_data->addObject(d);
    }
    // setTutorialTpye stores whatever byte it gets, while m_status has kTypeCount entries, so a
    // larger type falls back to entry 0.
    uint8_t type = m_tutorialType < kTypeCount ? m_tutorialType : 0;
    int32_t status = m_status[type];
    engine::log("statusID:%d", status);
    if (type == kTypeGreenhand) {
        // Status 0 means nothing is done and a status above the last step means the guide is
        // finished. A value between is the step completed last, and the steps before it are found
        // through the previous ids.
        if (status == 0)
            markRange(0, kGreenhandLast, false);
        else if (status > kGreenhandLast)
            markRange(0, kGreenhandLast, true);
        else
            walkBack(status, 2, kGreenhandLast);
    } else if (type == kTypePvp) {
        if (status == 0 || status == kPvpFirst) {
            // Raised to the first step because canTriggerByTagID starts no PvP step while the
            // status is below kPvpFirst. This happens on the client only; no message is sent.
            if (status == 0) m_status[kTypePvp] = kPvpFirst;
            markRange(kPvpFirst, kPvpLast, false);
        } else if (status >= kPvpFirst + 1 && status <= kPvpPart1Last) {
            walkBack(status, kPvpFirst + 1, kPvpPart1Last);
        } else if (status >= kPvpPart1Done) {
            // Only part one is marked. Whether a step of part two may start is left to the status
            // tests in the two trigger methods.
            markRange(kPvpFirst, kPvpPart1Last, true);
        }
    }
    engine::log("QZ_TutorialManager::initData 2");
    return true;
}

// ---------------------------------------------------------------- starting a step

bool QZ_TutorialManager::canTriggerByTypeID(int32_t id) {
    // One step at a time: every request is refused until triggerComplete, skipTutorial, initData
    // or setIsOpen clears the flag.
    if (m_isOpen) return false;
    if (isPassed(id)) {
        engine::log("isPassed tutorial id:%d", id);
        return false;
    }
    QZ_TutorialTemplete* row = getTempleteByID(id);
    if (!row) {
        engine::log("unkown tutorial id:%d", id);
        return false;
    }
    if (!isPassed(row->getPrevTypeID())) {
        engine::log("prevID tutorial id:%d", id);
        return false;
    }
    if (m_tutorialType == kTypePvp) {
        int status = m_status[kTypePvp];
        // The status chooses which ids are let through. Up to the end of part one only the steps
        // of part one pass, at exactly kPvpPart1Done any id passes, and with any other status only
        // ids from kPvpPart1Done to kPvpLast do.
        bool allowed = status <= kPvpPart1Last   ? id >= kPvpFirst && id <= kPvpPart1Last
                       : status == kPvpPart1Done ? true
                                                 : id >= kPvpPart1Done && id <= kPvpLast;
        if (!allowed) return false;
    }
    // The step is now the running one although m_isOpen is still false. Until the caller sets that
    // flag, another successful request replaces the step noted here.
    if (m_tutorialType < kTypeCount) m_curType[m_tutorialType] = id;
    engine::log("%s", kRule);
    engine::log("tutorial start id:%d  type:%d", id, m_tutorialType);
    engine::log("%s", kRule);
    m_isNeedOpen = !(id == kPvpPart1EndStep || id == kQuietStepDaily);
    return true;
}

// Goes by the current tutorial type, never by a row's own type.
bool QZ_TutorialManager::canTriggerByTagID(int tag) {
    for (engine::Ref* r : *m_templates) {
        auto* row = static_cast<QZ_TutorialTemplete*>(r);
        // Several rows may carry one tag, and a row that cannot start is passed over. With steps 3
        // and 7 on the same tag and 3 already passed, the search goes on to 7 and starts it if its
        // own conditions hold.
        if (row->getTagID() != tag) continue;
        int32_t id = row->getTypeID();
        if (m_tutorialType == kTypeGreenhand) {
            // canTriggerByTypeID stands last because it changes the running step when it agrees,
            // so the range tests must have ruled out the other ids before it is called.
            if (m_status[kTypeGreenhand] <= kGreenhandLast && id <= kGreenhandLast && canTriggerByTypeID(id)) {
                engine::log("=====QZ_TutorialManager::canTriggerByTagID TYPE_GREENHAND tagID=(%d)====", tag);
                return true;
            }
        } else if (m_tutorialType == kTypePvp) {
            int status = m_status[kTypePvp];
            if (status >= kPvpFirst && status <= kPvpPart1Done && id >= kPvpFirst && id <= kPvpPart1Done &&
                canTriggerByTypeID(id)) {
                engine::log("=====QZ_TutorialManager::canTriggerByTagID TYPE_PVP 1 tagID=(%d)====", tag);
                return true;
            }
            if (status >= kPvpPart2First && status <= kPvpLast && id >= kPvpPart2First && id <= kPvpLast &&
                canTriggerByTypeID(id)) {
                engine::log("=====QZ_TutorialManager::canTriggerByTagID TYPE_PVP 2 tagID=(%d)====", tag);
                return true;
            }
        }
    }
    return false;
}

int QZ_TutorialManager::getTutorialNodeTag() const {
    if (!m_isOpen) return -1;
    QZ_TutorialTemplete* row = getTempleteByID(getCurTypeID(m_tutorialType));
    return row ? row->getTagID() : -1;
}

// Does not look at m_isOpen, so it already answers between a successful trigger and the opening of
// the layer.
bool QZ_TutorialManager::checkDialog() const {
    QZ_TutorialTemplete* row = getTempleteByID(getCurTypeID(m_tutorialType));
    return row && row->getType() == kDialogRowType;
}

// ---------------------------------------------------------------- completing and skipping

// Only a tutorial layer of that tag goes (the main scene is the running scene's child 101, a tag
// a step may well carry), and it is destroyed after the frame: the press or the reply that
// completes the step may come from inside that layer.
void QZ_TutorialManager::removeStepLayer(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    for (engine::Ref* r : *scene->getChildren()) {
        auto* child = static_cast<engine::Node*>(r);
        if (child->getTag() != tag) continue;
        if (!dynamic_cast<QZ_LayerTutorial*>(child) && !dynamic_cast<QZ_LayerTutorialDialog*>(child)) continue;
        child->retain();
        child->autorelease();
        child->removeFromParentAndCleanup(true);
        // The child list has just changed, so the loop must not take another turn; at most one
        // layer goes per call.
        return;
    }
}

void QZ_TutorialManager::triggerComplete(bool noSend) {
    engine::log("QZ_TutorialManager::triggerComplete 1");
    uint8_t type = m_tutorialType < kTypeCount ? m_tutorialType : 0;
    int32_t step = m_curType[type];
    QZ_TutorialData* d = getDataByID(step);
    // An ordinary completion sets the running step back to 0, so a second call ends here without
    // changing or sending anything, as long as the table has no step 0.
    if (!d) {
        engine::log("can't find tutorial typeid:%d", step);
        engine::log("QZ_TutorialManager::triggerComplete 2");
        return;
    }
    d->setIsPassed(true);
    m_status[type] = static_cast<uint16_t>(step);
    if (!noSend) cs_role_set_guide_state(static_cast<uint16_t>(step));
    m_isOpen = false;
    engine::log("%s", kRule);
    engine::log("tutorial complete id:%d  type:%d", step, type);
    engine::log("%s", kRule);
    if (QZ_TutorialTemplete* row = getTempleteByID(step)) removeStepLayer(row->getTagID());
    m_curType[type] = 0;
    int32_t end = 0;
    // These steps close a guide or its first part, and a second status then follows the step's
    // own. Completing kGreenhandEndStep sends the step id and then 109, so the finished value is
    // the last one sent; with noSend only 109 goes out.
    if (type == kTypePvp && step == kPvpPart1EndStep) end = kPvpPart1Done;
    if (type == kTypePvp && step == kPvpEndStep) end = kPvpDone;
    if (type == kTypeGreenhand && step == kGreenhandEndStep) end = kGreenhandDone;
    if (!end) return;
    m_status[type] = static_cast<uint16_t>(end);
    m_curType[type] = end;
    cs_role_set_guide_state(static_cast<uint16_t>(end));
    initData();
}

void QZ_TutorialManager::skipTutorial() {
    uint8_t type = m_tutorialType < kTypeCount ? m_tutorialType : 0;
    int32_t value = m_curType[type];
    if (type == kTypeGreenhand) {
        markRange(1, kGreenhandLast, true);
        value = kGreenhandDone;
    } else if (type == kTypePvp) {
        markRange(kPvpFirst, kPvpLast, true);
        // The running step tells which part is being skipped. The flags of both parts were set
        // above, so after a skip in part one those of part two stay set until the next initData,
        // which marks only part one for kPvpPart1Done.
        value = m_curType[type] > kPvpPart1Last ? kPvpDone : kPvpPart1Done;
    }
    m_status[type] = static_cast<uint16_t>(value);
    m_curType[type] = value;
    cs_role_set_guide_state(static_cast<uint16_t>(value));
    m_isOpen = false;
    m_isNeedOpen = false;
}

// A local switch: nothing is sent to the server. Type and status are set before initData because
// it reads both. For the PvP guide an id of 0 ends as status kPvpFirst while the running step
// stays 0.
void QZ_TutorialManager::change_tutorial_cannel(uint8_t type, int32_t id) {
    if (type >= kTypeCount) return;
    m_tutorialType = type;
    m_status[type] = static_cast<uint16_t>(id);
    m_curType[type] = id;
    initData();
    engine::log("%s", kRule);
    engine::log("change_tutorial_cannel id:%d  type:%d", id, type);
    engine::log("%s", kRule);
}

// ---------------------------------------------------------------- messages

void QZ_TutorialManager::cs_role_get_all_guide_state() {
    // Each valid reply makes its own type current, so when the answers come in the order asked,
    // the new-player guide is the one left current.
    sendByteRequest(kGetState, kTypePvp);
    sendByteRequest(kGetState, kTypeGreenhand);
}

void QZ_TutorialManager::cs_role_get_guide_state() { sendByteRequest(kGetState, m_tutorialType); }

void QZ_TutorialManager::cs_role_set_guide_state(uint16_t status) {
    engine::log("Send proto:%d", kSetState);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kSetState);
    // The status goes before the type byte. The type comes from m_tutorialType and not from an
    // argument, so the caller must have made the right guide current first.
    request->getBuffer()->WriteUINT16(status);
    request->getBuffer()->WriteUINT8(m_tutorialType);
    client->sendRequest(request);
}

void QZ_TutorialManager::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("QZ_TutorialManager::onServerMsgRecv %d", number);
    ReplyReader r(buffer);
    if (number == kGetStateReply) sc_role_get_guide_state(r);
    if (number == kSetStateReply) sc_role_set_guide_state(r);
}

// 10154: u16 status, u8 result (1 valid), u8 tutorial type. The type becomes current; a role
// above level 10, or a stored status other than 0, finishes the guide (109 or 250, sent unless
// already so), so a guide runs only for a young role whose state is 0.
void QZ_TutorialManager::sc_role_get_guide_state(ReplyReader& r) {
    uint16_t status = 0;
    uint8_t result = 0, type = 0;
    r.u16(status);
    r.u8(result);
    // The type is the last field, so a message too short to hold it is logged and changes no
    // state.
    bool typed = r.u8(type);
    if (result != 1 || !typed) {
        engine::log("data16:%d  data8:%d", status, result);
        return;
    }
    if (type >= kTypeCount) {
        engine::log("tutorial type %d unknown", type);
        return;
    }
    m_status[type] = status;
    // Set before the sends below, which take their type from it.
    m_tutorialType = type;
    if (QZ_RoleData::getInstance()->getLevel() > kMaxRoleLevel || status != 0) {
        // Example for type 0 at level 5: status 12 becomes 109 and is sent, status 109 is kept
        // without a message, and status 0 stays 0 so that the guide can run. A type other than the
        // two guides keeps the status it was sent.
        if (type == kTypeGreenhand && m_status[type] != kGreenhandDone) {
            m_status[type] = kGreenhandDone;
            cs_role_set_guide_state(kGreenhandDone);
        } else if (type == kTypePvp && m_status[type] != kPvpDone) {
            m_status[type] = kPvpDone;
            cs_role_set_guide_state(kPvpDone);
        }
    }
    initData();
}

// 10156: u8 result; 1 stored, others only logged (the client keeps its own state).
void QZ_TutorialManager::sc_role_set_guide_state(ReplyReader& r) {
    uint8_t result = 0;
    r.u8(result);
    if (result != 1) engine::log("tutorial status errcode:%d  index:%d", result, m_tutorialType);
}
