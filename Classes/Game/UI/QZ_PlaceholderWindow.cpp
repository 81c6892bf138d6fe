/*
 * Keeps the process-wide trace of windows made; make() calls recordMade() after filling the class
 * and arguments that describe() reads.
 */
#include "Game/UI/QZ_PlaceholderWindow.h"

#include "engine/Log.h"

namespace {
std::vector<std::string>& openedList() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

const std::vector<std::string>& QZ_PlaceholderWindow::opened() { return openedList(); }

void QZ_PlaceholderWindow::clearOpened() { openedList().clear(); }

void QZ_PlaceholderWindow::recordMade() {
    engine::log("%s::create(%s)", m_class.c_str(), m_arguments.c_str());
    std::vector<std::string>& list = openedList();
    // A full list drops its oldest entry before the new one goes in, so it stays at 1000.
    if (list.size() >= kOpenedKept) list.erase(list.begin());
    list.push_back(describe());
}
