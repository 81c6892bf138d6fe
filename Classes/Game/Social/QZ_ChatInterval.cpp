#include "Game/Social/QZ_ChatInterval.h"

#include "Common/QZ_XmlChildCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Social/ChatIds.h"
#include "engine/Log.h"

// Every "talk" row of the root whose first child is "limit"; the last one wins.
QZ_ChatInterval::QZ_ChatInterval() {
    QZ_XmlDoc doc = QZ_XmlReader::load(ChatIds::kIntervalFile);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "talk")) {
        QZ_XmlChildCursor c(row);
        if (c.done()) {
            engine::log("Error:empty general in templete.");
            continue;
        }
        c.take("limit", m_interval);
    }
}
