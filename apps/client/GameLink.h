// The runner's link to a game server: connects, exchanges heartbeats and prints them.
#pragma once

// One call from main: takes "--game HOST:PORT" out of the arguments and, when it was given,
// points the socket client at that server and, in the first frame, registers printers for the
// heartbeat answer and the kick notice and sends the first heartbeat (which connects). The heartbeat then runs every
// 10 s of frame time. The client is destroyed at exit. False after a message when the option is
// malformed.
namespace GameLink {
bool setUp(int& argc, char** argv);
}
