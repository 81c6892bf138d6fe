#include "Game/Dungeon/QZ_EventData.h"

#include <libxml/tree.h>

#include <cstdio>
#include <string>

#include "Common/QZ_Aescypt.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Login/QZ_ServerList.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

void setNumber(xmlNode* element, const char* name, unsigned long long value) {
    xmlNewProp(element, BAD_CAST name, BAD_CAST std::to_string(value).c_str());
}
void setNumber(xmlNode* element, const char* name, long long value) {
    xmlNewProp(element, BAD_CAST name, BAD_CAST std::to_string(value).c_str());
}

// The plain name with its ".xml" replaced by ".xb", as the table reader looks for the twin.
std::string twinName(const std::string& plain) {
    size_t dot = plain.rfind('.');
    return (dot == std::string::npos ? plain : plain.substr(0, dot)) + ".xb";
}

}  // namespace

QZ_EventData::QZ_EventData() : m_harmList(engine::Array::create()) { m_harmList->retain(); }

QZ_EventData::~QZ_EventData() { m_harmList->release(); }

void QZ_EventData::setIsOfflinePlay(bool on) {
    setBuffNumYuanJun(on ? 100 : 0);
    m_offlinePlay = on;
}

std::string QZ_EventData::rankFileName() const {
    return engine::formatString(EventIds::kReportFileFormat, engine::FileUtils::getInstance()->getWritablePath().c_str(),
                                static_cast<int>(QZ_ServerList::getNowServerID()), static_cast<int>(getEventID()));
}

// The plain document: root "EventData" (serverid, cursavedinfoid), one "report" (bosslevel,
// intervalsec, bossmaxhp) holding a "rank" (username, harm) per ranking entry in order and then a
// "lucky" (username) per lucky player; numbers decimal, bossmaxhp and harm unsigned 64-bit. It
// is saved under the plain name, enciphered into a temporary twin that is renamed over the ".xb"
// and the plain file is removed, so a failed step never replaces a good report: when the plain
// save fails nothing is enciphered and the old ".xb" stays.
bool QZ_EventData::saveRank() {
    const std::string plain = rankFileName();
    const std::string twin = twinName(plain);
    xmlDoc* doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNode* root = xmlNewNode(nullptr, BAD_CAST "EventData");
    xmlDocSetRootElement(doc, root);
    setNumber(root, "serverid", static_cast<long long>(QZ_ServerList::getNowServerID()));
    setNumber(root, "cursavedinfoid", static_cast<long long>(getCurSaveInfoID()));
    xmlNode* report = xmlNewChild(root, nullptr, BAD_CAST "report", nullptr);
    setNumber(report, "bosslevel", static_cast<long long>(m_report.getBossLevel()));
    setNumber(report, "intervalsec", static_cast<long long>(m_report.getInterValSec()));
    setNumber(report, "bossmaxhp", static_cast<unsigned long long>(m_report.getBossMaxHp()));
    for (engine::Ref* o : *m_report.getHuaInfoList()) {
        auto* harm = static_cast<QZ_EventHarm*>(o);
        xmlNode* rank = xmlNewChild(report, nullptr, BAD_CAST "rank", nullptr);
        xmlNewProp(rank, BAD_CAST "username", BAD_CAST harm->getName().c_str());
        setNumber(rank, "harm", static_cast<unsigned long long>(harm->getHarm()));
    }
    for (engine::Ref* o : *m_report.getLuckyRoleList()) {
        xmlNode* lucky = xmlNewChild(report, nullptr, BAD_CAST "lucky", nullptr);
        xmlNewProp(lucky, BAD_CAST "username", BAD_CAST static_cast<engine::String*>(o)->getCString());
    }
    xmlChar* text = nullptr;
    int bytes = 0;
    xmlDocDumpFormatMemoryEnc(doc, &text, &bytes, "UTF-8", 1);
    xmlFreeDoc(doc);
    bool written = false;
    if (FILE* out = text ? std::fopen(plain.c_str(), "wb") : nullptr) {
        written = std::fwrite(text, 1, static_cast<size_t>(bytes), out) == static_cast<size_t>(bytes);
        written = std::fclose(out) == 0 && written;
    }
    xmlFree(text);
    if (!written) {
        engine::FileUtils::removeFile(plain);
        engine::log("%s cannot be written; the saved report stays as it was", plain.c_str());
        return false;
    }
    engine::log("%s被创建，写入%d个字节\n", plain.c_str(), bytes);
    const std::string temp = twin + ".tmp";
    bool ok = QZ_Aescypt::encrypt_stream(plain.c_str(), temp.c_str()) > 0 && std::rename(temp.c_str(), twin.c_str()) == 0;
    if (!ok) {
        engine::FileUtils::removeFile(temp);
        engine::log("%s cannot be written; the saved report stays as it was", twin.c_str());
    }
    engine::FileUtils::removeFile(plain);
    return ok;
}

// Root attributes in any order: a "serverid" of another server sets CurSaveInfoID to 0 and stops;
// "cursavedinfoid" sets it. Then each "report": its attributes in any order, both lists emptied,
// each "rank" appended to the ranking and each "lucky" to the lucky names.
void QZ_EventData::loadRank() {
    QZ_XmlDoc doc = QZ_XmlReader::load(rankFileName());
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return;
    for (QZ_XmlAttrCursor c(root); !c.done(); c.next()) {
        const std::string name = c.name();
        if (name == "serverid") {
            int server = 0;
            c.read(server);
            if (server != static_cast<int>(QZ_ServerList::getNowServerID())) {
                setCurSaveInfoID(0);
                return;
            }
        } else if (name == "cursavedinfoid") {
            int32_t id = 0;
            c.read(id);
            setCurSaveInfoID(id);
        }
    }
    for (xmlNode* report : QZ_XmlElements(root, "report")) {
        for (QZ_XmlAttrCursor c(report); !c.done(); c.next()) {
            const std::string name = c.name();
            if (name == "bosslevel") {
                int16_t level = 0;
                c.read(level);
                m_report.setBossLevel(level);
            } else if (name == "intervalsec") {
                int32_t seconds = 0;
                c.read(seconds);
                m_report.setInterValSec(seconds);
            } else if (name == "bossmaxhp") {
                uint64_t hp = 0;
                c.read(hp);
                m_report.setBossMaxHp(hp);
            }
        }
        m_report.getHuaInfoList()->removeAllObjects();
        m_report.getLuckyRoleList()->removeAllObjects();
        for (xmlNode* child = report->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE) continue;
            const std::string tag = reinterpret_cast<const char*>(child->name);
            std::string user;
            QZ_XmlAttrCursor::find(child, "username", user);
            if (tag == "rank") {
                uint64_t harm = 0;
                QZ_XmlAttrCursor::find(child, "harm", harm);
                m_report.addHarm(user, harm);
            } else if (tag == "lucky") {
                m_report.addLucky(user);
            }
        }
    }
}
