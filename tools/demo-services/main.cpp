// Serves a scripted demo on loopback ports, with a certificate made for the run, and prints the
// environment that points the app at it. Runs until interrupted.

#include "DemoServices.h"

#include "support/TestCertificates.h"

#include <iostream>
#include <signal.h>

int main()
{
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Blocked before any fake starts its threads, so they all leave the signals to sigwait below.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    demo::DemoServices services;
    for (const auto registration : { &demo::registerArchiveService, &demo::registerAccountService }) {
        registration(services);
    }
    services.set("SCORVANE_EXTRA_CA_FILE", testing_support::TestCertificates::shared().caFile().string());
    services.note("the certificate lives as long as this program; stop it with Ctrl+C");
    services.print(std::cout);

    int received = 0;
    sigwait(&stop, &received);
    return 0;
}
