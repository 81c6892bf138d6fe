// Desktop runner: boots the game library as the shell would and runs its main loop.
#include <cstdio>

int main() {
    std::printf("qzclient: runner skeleton\n");
    return 0;
}
