// The guild's member screen: the members, the join requests or the energy gifts sent to the player.
#pragma once

#include <string>
#include <vector>

#include "Game/Guild/GuildMemberPages.h"

// One of three pages (kmGuildPage 3 members, 4 requests, 5 energy gifts) on the layout of
// GuildMemberPages, drawn from the guild manager. Registered for 13210, 13212, 13218, 13220,
// 13224, 13228, 13229, 13242, 13243, 13247, 13249 and 13253 while it lives; replies redraw it. A
// player without a guild sees it close at its next redraw.
//
// Collecting every gift runs as timed steps at least 31 ms apart (not as a wait on the main
// thread): the givers' names are taken at the press; each step collects one giver's gift (13246)
// and, when a member bears the name, sends one back (13244); the last step removes the messages,
// asks for the sent list again (13248) and empties the giver list. Closing the screen ends them.
class QZ_LayerGuildMember : public GuildMemberPages {
public:
    static QZ_LayerGuildMember* create(kmGuildPage page);
    ~QZ_LayerGuildMember() override;

    using GuildMemberPages::init;

    virtual bool init(kmGuildPage page);
    void onResetWnd() override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;

    void onMemberCloseClick(engine::Ref* sender) override;
    void onGuildMemberClicked(engine::Ref* sender) override;
    void onGuildVerifyClicked(engine::Ref* sender) override;
    void onActivityGetClicked(engine::Ref* sender) override;
    void onActivityGetAllClicked(engine::Ref* sender) override;
    void onGuildOrderClicked(engine::Ref* sender, unsigned int controlEvent) override;
    void onGuildRefuseClicked(engine::Ref* sender, unsigned int controlEvent) override;
    void onServerMsgRecv(engine::Node* node, void* response);

    // The request order: true newest first.
    bool getNewestFirst() const { return m_newestFirst; }
    // Gifts still to collect from the press of "onActivityGetAllClicked".
    size_t pendingGifts() const { return m_gifts.size() - m_nextGift; }

private:
    void switchPage(kmGuildPage page);
    // One giver of the gifts taken at the press: 13246, then 13244 for a member of that name.
    void collectGift(const std::string& name);
    void tickGifts(float dt);
    void finishGifts();

    bool m_newestFirst = false;
    std::vector<std::string> m_gifts;
    size_t m_nextGift = 0;
    double m_lastGiftAt = 0;
};
