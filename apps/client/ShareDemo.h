// The runner's share script: a share from the level-up popup through the desktop shell to its reward.
#pragma once

namespace platform {
class DesktopShell;
}

// setUp takes "--demo-share" out of the arguments; start, given the runner's shell, schedules the
// script when the option was given. Once the runner's scene has
// settled it opens the level-up popup of a level-10 role, touches its share button by its layout
// member "m_pGoShare", waits out the chat app's 4 s throttle, touches the share popup's "m_onOk",
// and when the game server's reward has come prints the shell's share calls and the rewards. It
// needs a game server (--game) for the reward, and paces the frames in real time while it waits
// for it; busy() is true until it is done or gave up.
namespace ShareDemo {
void setUp(int& argc, char** argv);
void start(platform::DesktopShell& shell);
bool busy();
}
