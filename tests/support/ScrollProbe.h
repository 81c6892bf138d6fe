// A scroll-view delegate that counts did-scroll and did-zoom and can run code on each.
#pragma once

#include <functional>

#include "engine/ScrollView.h"
#include "engine/ScrollViewDelegate.h"

namespace testsupport {

class ScrollProbe : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(engine::ScrollView* view) override {
        ++scrolls;
        last = view->getContentOffset();
        if (onScroll) onScroll(view);
    }
    void scrollViewDidZoom(engine::ScrollView*) override { ++zooms; }

    int scrolls = 0;
    int zooms = 0;
    engine::Point last;
    std::function<void(engine::ScrollView*)> onScroll;
};

}  // namespace testsupport
