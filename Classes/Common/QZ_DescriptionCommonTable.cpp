#include "Common/QZ_DescriptionCommonTable.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"

namespace {
QZ_DescriptionCommonTable* g_table = nullptr;
const char* const kConfigPath = "xml/description/config.xml";
const char* const kFolder = "xml/description/";
}  // namespace

// The table set; the first call loads the configuration and every table it lists.
QZ_DescriptionCommonTable* QZ_DescriptionCommonTable::getInstance() {
    if (!g_table) {
        g_table = new QZ_DescriptionCommonTable();
        g_table->loadConfig(kConfigPath);
    }
    return g_table;
}

// Frees every table; the next getInstance reads them again (tests, a resource update).
void QZ_DescriptionCommonTable::destroyInstance() {
    if (g_table) g_table->release();
    g_table = nullptr;
}

QZ_DescriptionCommonTable::~QZ_DescriptionCommonTable() {
    for (auto& t : m_tables) t.second->release();
}

// Registers every table named by a child of the configuration's root whose first attribute is
// "path" (the name is relative to "xml/description/").
void QZ_DescriptionCommonTable::loadConfig(const std::string& configPath) {
    QZ_XmlDoc doc = QZ_XmlReader::load(configPath);
    for (xmlNode* child : QZ_XmlElements(QZ_XmlReader::root(doc))) {
        std::string name;
        if (QZ_XmlAttrCursor(child).take("path", name)) loadDesCommon(name);
    }
}

// Loads "xml/description/" + name under that name; a name already present keeps its first table.
void QZ_DescriptionCommonTable::loadDesCommon(const std::string& name) {
    if (m_tables.count(name)) return;
    QZ_DescriptionCommon* table = new QZ_DescriptionCommon();
    table->load(kFolder + name);
    m_tables[name] = table;
}

QZ_DescriptionCommon* QZ_DescriptionCommonTable::getTable(const std::string& file) {
    auto it = m_tables.find(file);
    return it == m_tables.end() ? nullptr : it->second;
}

// The row of that id in that table, or null when either is unknown.
DescriptionCommonUnit* QZ_DescriptionCommonTable::getDesCommon(const std::string& file, uint16_t id) {
    QZ_DescriptionCommon* table = getTable(file);
    return table ? table->getDesCommon(id) : nullptr;
}
