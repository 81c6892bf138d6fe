// The destiny (bond) table and the naming rule of attribute bonuses.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <map>

#include "Game/General/QZ_AttributeNameIndex.h"
#include "Game/General/QZ_DestinyData.h"

// Read from "xml/destiny.xml" (named through "xml/description/general_atrribute.xml") on first
// use; never talks to the server. Main thread only.
class QZ_DestinyManager {
public:
    static QZ_DestinyManager* getInstance();
    static void purgeData();

    QZ_DestinyData* getDestinyDataByID(int32_t id) const;
    const std::map<uint32_t, QZ_DestinyData*>& getDestinyMap() const { return m_destinies; }

    // Names the attribute from the description document's index (built once per load).
    static void getDestinyAttribute(QZ_DestinyAttribute* attribute, const QZ_AttributeNameIndex& names);
    // The same from the document itself (indexes it for this one call).
    static void getDestinyAttribute(QZ_DestinyAttribute* attribute, xmlDoc* description);

    // A new bonus (one reference, the caller's) from an "Attribute" element, named.
    static QZ_DestinyAttribute* newAttribute(const xmlNode* element, const QZ_AttributeNameIndex& names);

    // The description document every table names its attributes from.
    static constexpr const char* kAttributeNames = "xml/description/general_atrribute.xml";

private:
    QZ_DestinyManager();
    ~QZ_DestinyManager();
    void initDestinyData();

    std::map<uint32_t, QZ_DestinyData*> m_destinies;  // owned
};
