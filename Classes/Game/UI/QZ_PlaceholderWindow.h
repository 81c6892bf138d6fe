// The window that stands for a screen whose subsystem is not built yet.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"

// A plain window that knows the class it stands for and the arguments it was made with. Making one
// logs "<class>::create(<arguments>)" and adds the same text to a process-wide list, so every route
// into a missing screen runs headless and leaves a trace that tests and the runner read. Screens of
// other subsystems derive from it until their own class replaces the stand-in:
//
//   class QZ_LayerX : public QZ_PlaceholderWindow {
//   public:
//       static QZ_LayerX* create(int page, bool flag) { return make<QZ_LayerX>("QZ_LayerX", page, flag); }
//   };
class QZ_PlaceholderWindow : public QZ_LayerWindow {
public:
    const std::string& getPlaceholderClass() const { return m_class; }
    const std::string& getPlaceholderArguments() const { return m_arguments; }
    // "QZ_LayerX(17, 1)".
    std::string describe() const { return m_class + "(" + m_arguments + ")"; }

    // The screens made so far ("QZ_LayerX(17, 1)" each), oldest first; at most kOpenedKept.
    static const std::vector<std::string>& opened();
    static void clearOpened();
    static constexpr size_t kOpenedKept = 1000;

protected:
    // Constructs T, initialises it, records and autoreleases it; none when init fails.
    template <class T, class... Args>
    static T* make(const char* className, const Args&... args) {
        T* window = new T();
        if (!window->init()) {
            delete window;
            return nullptr;
        }
        window->m_class = className;
        window->m_arguments = joinArguments(args...);
        window->recordMade();
        window->autorelease();
        return window;
    }

    // Arguments as the log shows them: integers in decimal, flags as 0 or 1, texts as they are.
    template <class... Args>
    static std::string joinArguments(const Args&... args) {
        std::ostringstream out;
        [[maybe_unused]] bool first = true;
        (appendArgument(out, first, args), ...);
        return out.str();
    }

private:
    template <class T>
    static void appendArgument(std::ostringstream& out, bool& first, const T& value) {
        if (!first) out << ", ";
        first = false;
        if constexpr (std::is_same<T, bool>::value) out << (value ? 1 : 0);
        else if constexpr (std::is_integral<T>::value && sizeof(T) == 1) out << static_cast<int>(value);
        else out << value;
    }
    void recordMade();

    std::string m_class;
    std::string m_arguments;
};
