// The join requests as a screen of their own: the request page of the member screen's layout.
#pragma once

#include <string>
#include <vector>

#include "Game/Guild/GuildMemberPages.h"

// The request page of GuildMemberPages, oldest request first (its order button does nothing: the
// direction stays fixed). Its member and energy tabs put the member screen on pages 3 and 5 in
// its place. Registered for 13214, 13216, 13228 and 13229 while it lives.
class QZ_LayerGuildAgreeList : public GuildMemberPages {
public:
    static QZ_LayerGuildAgreeList* create();
    ~QZ_LayerGuildAgreeList() override;

    bool init() override;
    void onResetWnd() override;
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override;

    void onMemberCloseClick(engine::Ref* sender) override;
    void onGuildMemberClicked(engine::Ref* sender) override;
    void onActivityGetClicked(engine::Ref* sender) override;
    void onActivityGetAllClicked(engine::Ref* sender) override;
    void onGuildRefuseClicked(engine::Ref* sender, unsigned int controlEvent) override;
    void onServerMsgRecv(engine::Node* node, void* response);

private:
    void reloadRequests();
};
