// The title table by title id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

class QZ_TitleTemplete;

// Process-wide from the first getInstance until purgeData; owns its rows.
class QZ_TitleManager {
public:
    static QZ_TitleManager* getInstance();
    static void purgeData();

    QZ_TitleTemplete* getTitleByID(unsigned char id);
    void initTitleData();
    void clearTitleData();
    size_t getTitleCount() const { return m_titles.size(); }

private:
    QZ_TitleManager();
    ~QZ_TitleManager();

    static QZ_TitleManager* m_pSharedTitleManager;
    std::map<uint8_t, QZ_TitleTemplete*> m_titles;
};
