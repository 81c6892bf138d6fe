// The public notice store: the operator's announcements by id, and which of them are the login
// notice's title and content.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Common/QZ_DataManager.h"
#include "Common/QZ_LiveManagerCount.h"

class SerBuffer;
namespace engine {
class Node;
}

// Process-wide, made by the loading and destroyed by its teardown. Construction registers the store
// for 10303; a notice text once stored under its id is kept.
class QZ_PublicNoticeData : public QZ_DataManager {
public:
    static QZ_PublicNoticeData* getInstance();
    static void destroyInstance();

    // 10302: u32 the highest notice id held (0 when none).
    void cs_message_notice();
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_message_notice(SerBuffer* b);

    // The text of a notice, empty when no notice has that id.
    const std::string& getNotice(uint32_t id) const;
    const std::string& getTopNotice() const { return getNotice(m_titleId); }
    const std::string& getContentNotice() const { return getNotice(m_contentId); }
    uint32_t getMaxNoticeId() const { return m_notices.empty() ? 0 : m_notices.rbegin()->first; }
    uint32_t getTitleNoticeId() const { return m_titleId; }
    uint32_t getContentNoticeId() const { return m_contentId; }
    size_t getNoticeCount() const { return m_notices.size(); }

private:
    QZ_PublicNoticeData();
    ~QZ_PublicNoticeData() override;

    std::map<uint32_t, std::string> m_notices;
    uint32_t m_titleId = 0;
    uint32_t m_contentId = 0;
    QZ_LiveManagerCount::Token m_liveToken{"QZ_PublicNoticeData"};
};
