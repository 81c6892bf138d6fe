// The runner's script: the steps a player takes, read from a small line format.
#pragma once

#include <string>
#include <vector>

// One step a line; "#" starts a comment, blank lines are skipped, words are separated by spaces.
//   limit N              frame limit of the waiting steps that follow (600 at the start)
//   screen CLASS         wait until a node of that class is shown on the running scene
//   gone CLASS           wait until none is
//   top CLASS            wait until the window on top (the last shown but toasts; the scene's
//                        class without windows) is of that class
//   tap MEMBER           wait for a shown node of that layout member name, then tap its centre
//   press SELECTOR       wait for a shown menu item or button of that handler name, then tap it
//   tap MEMBER in CLASS, press SELECTOR in CLASS
//                        the same, only among the nodes under a node of that class (two screens
//                        that name a button alike)
//   touch CLASS          wait for a shown node of that class, then tap its centre (a layer that
//                        takes any touch, as a story dialog)
//   type MEMBER TEXT     wait for the shown edit box of that member name, then replace its text by
//                        TEXT (the rest of the line) through the keyboard and press return
//   box 1|2              wait for the confirm box, then press its first or second button
//   print MEMBER [in CLASS]  wait for a shown label of that layout member name, then print its text
//   frames N             step N frames
//   picture [NAME]       save the screen as this frame draws it, named NAME (else the class on
//                        top), into the pictures folder (apps/client/RoadPictures.h)
//   when CLASS else OTHER  wait until a node of CLASS or of OTHER is shown; with CLASS the steps up
//   ...                  to the matching "end" are played, with OTHER they are passed over (a road
//   end                  that differs between runs: role creation only for a new account)
//   until CONDITION      step frames until it holds: screen CLASS, gone CLASS, top CLASS, box,
//                        toast, sent NUMBER, received NUMBER (messages counted from the step's
//                        start), answered TEXT [N] (N answers, one by default, came in this run
//                        to addresses holding TEXT)
// A waiting step that does not end within its limit fails the run; the limit holds in frames and
// in wall time at 1/60 s a frame, so a run on the manual clock waits as long for the network.
class RoadScript {
public:
    enum Kind { kScreen, kGone, kTop, kTap, kPress, kTouch, kType, kBox, kBoxShown, kToast, kSent, kReceived, kAnswered, kFrames, kWhen, kPicture, kPrint };
    struct Step {
        Kind kind = kFrames;
        int line = 0;
        std::string source;  // the line as written
        std::string name;    // class, member or selector
        std::string text;    // what to type; for "when", the other class; for "tap"/"press"/"print" with "in", the class
        long number = 0;     // frames, button or message number; for "when", the step after its end
        long limit = 0;      // frames
    };
    static constexpr long kDefaultLimit = 600;

    // False with "line N: reason" in error on a line it cannot read.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    const std::vector<Step>& steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};
