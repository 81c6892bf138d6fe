// One description table: rows keyed by a 16-bit id.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <string>

#include "Common/DescriptionCommonUnit.h"
#include "engine/Ref.h"

// Loaded once from its file; an id keeps its first row.
class QZ_DescriptionCommon : public engine::Ref {
public:
    virtual void load(const std::string& path);
    void loadDocument(const xmlDoc* doc);
    bool isLoaded() const { return m_loaded; }

    bool contains(uint16_t id) const { return m_units.count(id) != 0; }
    DescriptionCommonUnit* getDesCommon(uint16_t id);
    size_t size() const { return m_units.size(); }

private:
    std::map<uint16_t, DescriptionCommonUnit> m_units;
    bool m_loaded = false;
};
