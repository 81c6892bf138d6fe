// The process-wide set of description tables listed by "xml/description/config.xml".
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Common/QZ_DescriptionCommon.h"
#include "engine/Ref.h"

// Tables by file name ("quality.xml", "gameinfo.xml" ...); every lookup miss gives null, silently.
class QZ_DescriptionCommonTable : public engine::Ref {
public:
    static QZ_DescriptionCommonTable* getInstance();
    static void destroyInstance();

    void loadConfig(const std::string& configPath);
    void loadDesCommon(const std::string& name);
    DescriptionCommonUnit* getDesCommon(const std::string& file, uint16_t id);
    QZ_DescriptionCommon* getTable(const std::string& file);

private:
    QZ_DescriptionCommonTable() = default;
    ~QZ_DescriptionCommonTable() override;
    std::map<std::string, QZ_DescriptionCommon*> m_tables;
};
