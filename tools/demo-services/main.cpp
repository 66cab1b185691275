// Serves a scripted demo on loopback ports, with a certificate made for the run, and prints the
// environment that points the app at it. Runs until interrupted.

#include "DemoServices.h"

#include <iostream>
#include <mutex>
#include <signal.h>
#include <string_view>

int main(int argc, char** argv)
{
    demo::DemoOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--force-update") {
            options.forceUpdate = true;
        } else {
            std::cerr << "usage: demo-services [--force-update]\n";
            return 2;
        }
    }

    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Blocked before any fake starts its threads, so they all leave the signals to sigwait below.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    std::mutex printing;
    demo::DemoServices services(options, [&printing](const std::string& line) {
        std::lock_guard hold(printing);
        std::cout << "# " << line << std::endl;
    });
    demo::startDemoServices(services);
    {
        std::lock_guard hold(printing);
        services.print(std::cout);
    }

    int received = 0;
    sigwait(&stop, &received);
    return 0;
}
