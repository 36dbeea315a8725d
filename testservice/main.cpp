// kivoquest-service: the local REST service of the app, on loopback by default.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "testservice/Service.h"

namespace {

// Turns the command line into a ServiceOptions, starts the service and keeps the main thread
// waiting until a signal ends it. Parsing comes first, and a bad option ends the process with
// status 2 before anything has started; a failed start gives 1 and a signalled stop gives 0.
// Stdout carries only the line with the base address, so a parent process can read it; usage,
// errors and the stop notice go to stderr.
void Usage() {
    std::fprintf(
        stderr,
        "usage: kivoquest-service --port N --data DIR [--bind ADDRESS] [--content DIR]\n"
        "                         [--fault "
        "ROUTE[*N]=delay:MS|status:CODE[:BODY]|malformed|drop|nulls|types|huge|empty|lost|hangup]"
        "...\n"
        "                         [--test-routes] [--quiet] [--training-games ID,ID,...]\n"
        "                         [--keep-alive SECONDS]\n"
        "                         [--geo-country CC]\n"
        "  --port 0 picks a free port; the first line on stdout names the base address.\n");
}

}  // namespace

int main(int argc, char** argv) {
    kq::service::ServiceOptions options;
    bool have_port = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the current option and moves the loop's own i past it, so the
        // value is not read again as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port") {
            std::string v = value();
            // The checks run left to right, so std::stoi sees one to five digits and cannot throw:
            // "65535" and "0" pass, "65536" fails the last test.
            if (v.empty() || v.size() > 5 ||
                v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) > 65535) {
                std::fprintf(stderr, "kivoquest-service: bad port %s\n", v.c_str());
                return 2;
            }
            options.port = std::stoi(v);
            have_port = true;
        } else if (arg == "--data") {
            options.data_dir = value();
        } else if (arg == "--bind") {
            options.bind = value();
        } else if (arg == "--content") {
            options.content_dir = value();
        } else if (arg == "--fault") {
            options.faults.push_back(value());
        } else if (arg == "--test-routes") {
            options.test_routes = true;
        } else if (arg == "--geo-country") {
            std::string code = value();
            if (code.size() < 2 || code.size() > 3 ||
                code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
                std::fprintf(stderr, "kivoquest-service: bad --geo-country %s\n", code.c_str());
                return 2;
            }
            options.geo_country = code;
        } else if (arg == "--quiet") {
            options.log = false;
        } else if (arg == "--keep-alive") {
            std::string v = value();
            if (v.empty() || v.size() > 4 ||
                v.find_first_not_of("0123456789") != std::string::npos) {
                std::fprintf(stderr, "kivoquest-service: bad --keep-alive %s\n", v.c_str());
                return 2;
            }
            options.keep_alive_seconds = std::stoi(v);
        } else if (arg == "--training-games") {
            std::string list = value();
            // The <= makes an empty last item count. "12,7" gives 12, then 7, and ends with at =
            // 5; "12," reaches at = 3, finds an empty id and is refused, as is an empty list.
            for (size_t at = 0; at <= list.size();) {
                size_t comma = std::min(list.find(',', at), list.size());
                std::string id = list.substr(at, comma - at);
                if (id.empty() || id.size() > 6 ||
                    id.find_first_not_of("0123456789") != std::string::npos) {
                    std::fprintf(stderr, "kivoquest-service: bad game id in --training-games: %s\n",
                                 list.c_str());
                    return 2;
                }
                options.training_games.push_back(std::stoi(id));
                at = comma + 1;
            }
        } else {
            Usage();
            return 2;
        }
    }
    // Port 0 is a valid request, so a flag tells whether a port was given.
    if (!have_port || options.data_dir.empty()) {
        Usage();
        return 2;
    }
    // SIGINT and SIGTERM are taken by a thread of their own, which stops the server cleanly.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so it must be set before the service is built; otherwise a
    // signal could reach another thread and kill the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    kq::service::Service service(options);
    std::string error;
    if (!service.Start(&error)) {
        std::fprintf(stderr, "kivoquest-service: %s\n", error.c_str());
        return 1;
    }
    std::printf("kivoquest-service listening on %s\n", service.BaseUrl().c_str());
    // Stdout into a pipe is fully buffered, so without the flush the reader would wait for the
    // address.
    std::fflush(stdout);
    int received = 0;
    // A signal that arrived during Start is still pending and is taken here at once.
    sigwait(&signals, &received);
    service.Stop();
    std::fprintf(stderr, "kivoquest-service: stopped\n");
    return 0;
}
