// The store-payment receipt keeper: empty hooks on this platform.
#pragma once

#include <string>

#include "engine/Ref.h"

// Process-wide; the role's store-payment answer hands it the server's receipt. Every operation
// does nothing here: receipts are settled by the game server.
class PayMentView : public engine::Ref {
public:
    static PayMentView* sharedPayMentView();
    static void destroyInstance();

    void setPayment(const std::string& text) { (void)text; }
    void loadFile() {}
    void saveFile() {}
    void checkList() {}
    void removeCoord(const std::string& receipt) { (void)receipt; }

private:
    PayMentView() = default;
    static PayMentView* s_PayMent;
};
