// The runner's script: the steps a player takes, read from a small line format.
#pragma once

#include <string>
#include <vector>

// One step a line; "#" starts a comment, blank lines are skipped, words are separated by spaces.
// A step that waits names what it waits for: a screen (class), a message (number or name, as in
// Classes/Common/MessageNameTable.h), or a node (layout member name).
//   screen CLASS         wait until a node of that class is shown on the running scene
//   gone CLASS           wait until none is
//   top CLASS            wait until the window on top (the last shown but toasts; the scene's
//                        class without windows) is of that class
//   node MEMBER [TEXT]   wait until a node of that layout member name is shown (showing TEXT,
//                        the rest of the line, when given)
//   text TEXT            wait until a shown node shows TEXT (a label's string, a button's title)
//   box, toast           wait until the message service's confirm box / a toast is shown
//   sent MESSAGE, received MESSAGE
//                        wait until that message is written / read and handled: a number or a name
//                        (cs_role_info, sc_role_info), counted from the last acting step, so
//                        "press X" then "received sc_y" waits for X's answer
//   answered TEXT [N]    wait until N answers (one by default) came in this run to HTTP
//                        addresses holding TEXT
//   pressable SELECTOR   wait until a shown menu item or button of that handler name can be
//                        pressed: enabled, its centre on the screen and not claimed first by
//                        another node (apps/client/TouchReach.h)
//   until CONDITION      the same, any of the conditions above after "until"
//   tap MEMBER           wait for a shown node of that layout member name, then tap its centre
//   press SELECTOR       wait for a shown menu item or button of that handler name, then tap it
//                        (of several, the topmost that can be pressed); a press, a tap or a
//                        touch whose node cannot act fails at once with the reason: a disabled
//                        button, a centre outside the screen, or another node that claims the
//                        touch first (the wait mask, a covering window)
//   tap MEMBER in CLASS, press SELECTOR in CLASS
//                        the same, only among the nodes under a node of that class
//   touch CLASS          wait for a shown node of that class, then tap its centre (a layer that
//                        takes any touch, as a story dialog)
//   drag MEMBER DX DY [in CLASS]
//                        wait for a shown node of that layout member name (under a node of CLASS
//                        with "in"), then drag from its centre by (DX, DY) points in four moves
//   scroll SELECTOR      wait for a shown menu item or button of that handler name standing in a
//                        list (a scroll view), then drag the list from a spot of it that no button
//                        takes, as a finger would, until the button's centre is in the middle of
//                        the list's view (as far as the list goes); nothing when it is in view
//   type MEMBER TEXT     wait for the shown edit box of that member name, then replace its text by
//                        TEXT (the rest of the line) through the keyboard and press return; a
//                        node of that name framing a text field: the field takes the keyboard,
//                        TEXT and return
//   box 1|2              wait for the confirm box, then press its first or second button
//   post PATH            post a control route to the dev server (PATH with its query, below the
//                        account server's base: "/dev/drop", "/dev/role?field=level&value=10")
//                        and wait for its answer
//   open CLASS           open a screen the built game has no way to yet (apps/client/RoadScreens.cpp:
//                        the level-up popup, on the running scene as the game would; the first
//                        world boss, the floor climb, challenge god and Changban, through the
//                        main scene's router; the kingdom war's sign-up through the war's entry)
//   picture [NAME]       save the screen as this frame draws it, named NAME (else the class on
//                        top), into the pictures folder (apps/client/RoadPictures.h)
//   background           the shell sends the game to the background and brings it back (what a
//                        phone does when the player switches away and returns)
//   platform N           the shell's login platform from now on (1 own accounts, 9 the platform
//                        login, the default); the first-login screen reads it when it opens
//   print MEMBER         wait until a node of that layout member name is shown, then print its text
//                        ("road: MEMBER "text"")
//   frames N             step N frames
//   limit N              frame limit of the waiting steps that follow (600 at the start)
//   when COND else COND  wait until either holds (a bare CLASS or any condition above: a message
//                        counts from the last acting step, as in "press X" then "when received
//                        sc_y else text REFUSAL");
//   ...                  with the first the steps up to the matching "end" are played, with the
//   end                  second they are passed over (a road that differs between runs)
//   include FILE         the steps of FILE (a path relative to this script's folder)
//   help                 print this list
// A waiting step that does not end within its limit fails the run; the limit holds in frames and
// in wall time at 1/60 s a frame, so a run on the manual clock waits as long for the network. A
// script whose steps all passed still fails when the game link is lost at its end (the reconnect
// dialog up, or its reconnection unanswered).
class RoadScript {
public:
    enum Kind {
        kScreen, kGone, kTop, kNode, kText, kBoxShown, kToast, kSent, kReceived, kAnswered, kPressable,  // conditions
        kTap, kPress, kTouch, kDrag, kScroll, kType, kBox, kPost, kOpen, kPicture, kBackground,  // acting
        kFrames, kWhen, kPlatform, kHelp, kPrint
    };
    // What a waiting step (or one side of "when") waits for.
    struct Condition {
        Kind kind = kScreen;
        std::string name;  // class, member, or the address text of "answered"
        std::string text;  // the text "node" waits for
        long number = 0;   // message number; the count of "answered"
    };
    struct Step {
        Kind kind = kFrames;
        std::string where;   // "file:line"
        std::string source;  // the line as written
        Condition cond;      // the condition of a waiting step, the first of "when"
        Condition other;     // the second condition of "when"
        std::string name;    // member, selector or class of an acting step; the path of "post"
        std::string text;    // what to type; the class of "in"
        long number = 0;     // frames, button, platform; for "when", the step after its end
        float dx = 0, dy = 0;  // the drag's distance
        long limit = 0;      // frames
        bool isWait() const { return kind <= kPressable; }
        bool isActing() const { return kind >= kTap && kind <= kBackground; }
    };
    static constexpr long kDefaultLimit = 600;

    // False with "FILE:N: reason" in error on a line it cannot read.
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& text, const std::string& name, std::string& error);
    const std::vector<Step>& steps() const { return m_steps; }
    // One line typed by a person: a step (or none for a blank line or a limit), false with the
    // reason ("when" blocks and "include" are for script files).
    bool parseLine(const std::string& line, std::vector<Step>& out, std::string& error);
    // The step list, for "help".
    static const char* help();

private:
    bool parseInto(const std::string& text, const std::string& name, const std::string& folder, int depth,
                   std::string& error);
    long m_limit = kDefaultLimit;
    std::vector<Step> m_steps;
};
