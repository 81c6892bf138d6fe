#include "Common/PayMentView.h"

PayMentView* PayMentView::s_PayMent = nullptr;

PayMentView* PayMentView::sharedPayMentView() {
    if (!s_PayMent) s_PayMent = new PayMentView();
    return s_PayMent;
}

void PayMentView::destroyInstance() { engine::safeRelease(s_PayMent); }
