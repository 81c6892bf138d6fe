#include "Game/Fight/QZ_ActionData.h"

#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

namespace {
QZ_ActionData* g_actionData = nullptr;

bool isElement(const xmlNode* node, const char* name) {
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// The attribute of that name wherever it stands on the element; the field keeps its default
// without one. The table names its attributes, so their order does not matter.
template <class T>
void attr(const xmlNode* row, const char* name, T& field) {
    QZ_XmlAttrCursor::find(row, name, field);
}

// Attributes of an "effect" element.
QZ_ActionEffect* readEffect(const xmlNode* row) {
    QZ_ActionEffect* e = new QZ_ActionEffect();
    attr(row, "effectName", e->effectName);
    attr(row, "effectTime", e->effectTime);
    attr(row, "effectStartTime", e->effectStartTime);
    attr(row, "effectType", e->effectType);
    attr(row, "sound", e->sound);
    attr(row, "flipType", e->flipType);
    return e;
}

// Attributes of a "speffect" element.
QZ_ActionEffect* readSpecialEffect(const xmlNode* row) {
    QZ_ActionEffect* e = new QZ_ActionEffect();
    attr(row, "effectName", e->effectName);
    attr(row, "effectTime", e->effectTime);
    attr(row, "ccbirate", e->ccbirate);
    attr(row, "sound", e->sound);
    return e;
}
}  // namespace

QZ_Action::~QZ_Action() {
    while (effects) {
        QZ_ActionEffect* next = effects->next;
        delete effects;
        effects = next;
    }
    delete specialEffect;
}

QZ_ActionData* QZ_ActionData::getInstance() {
    if (!g_actionData) {
        g_actionData = new QZ_ActionData();
        g_actionData->initActions();
    }
    return g_actionData;
}

void QZ_ActionData::destroyInstance() {
    delete g_actionData;
    g_actionData = nullptr;
}

QZ_ActionData::~QZ_ActionData() { clear(); }

void QZ_ActionData::clear() {
    for (auto& a : m_actions) delete a.second;
    m_actions.clear();
}

QZ_Action* QZ_ActionData::getActionByID(uint8_t id) const {
    auto it = m_actions.find(id);
    if (it == m_actions.end()) {
        engine::log("ID:%d action not exist.", id);
        return nullptr;
    }
    return it->second;
}

void QZ_ActionData::initActions() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kTablePath);
    if (!doc) engine::log("QZ_ActionData: cannot read %s", kTablePath);
    readDocument(doc.get());
}

void QZ_ActionData::initActionsFromMemory(const std::string& bytes) {
    QZ_XmlDoc doc(QZ_XmlReader::parseMemory(bytes.data(), bytes.size()));
    readDocument(doc.get());
}

void QZ_ActionData::readDocument(xmlDoc* doc) {
    clear();
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "action")) readAction(row);
}

// One template from the attributes (by name, in any order) and the "effect" / "speffect" children.
// An id that does not fit the 8-bit key is logged and the row skipped, so it cannot replace
// another id's template; a second row of an id replaces the first.
void QZ_ActionData::readAction(xmlNode* row) {
    QZ_Action* a = new QZ_Action();
    attr(row, "actionName", a->actionName);
    attr(row, "actionFlipName", a->actionFlipName);
    attr(row, "actionTime", a->actionTime);
    attr(row, "actionType", a->actionType);
    attr(row, "actionID", a->actionID);
    attr(row, "moveTime", a->moveTime);
    if (a->actionID < 0 || a->actionID > 255) {
        engine::log("QZ_ActionData: actionID %d does not fit the table, row skipped", a->actionID);
        delete a;
        return;
    }
    QZ_ActionEffect** tail = &a->effects;
    for (xmlNode* child = row->children; child; child = child->next) {
        if (isElement(child, "effect")) {
            *tail = readEffect(child);
            tail = &(*tail)->next;
        } else if (isElement(child, "speffect")) {
            delete a->specialEffect;
            a->specialEffect = readSpecialEffect(child);
        }
    }
    uint8_t key = static_cast<uint8_t>(a->actionID);
    auto it = m_actions.find(key);
    if (it != m_actions.end()) {
        delete it->second;
        it->second = a;
    } else {
        m_actions.emplace(key, a);
    }
}
