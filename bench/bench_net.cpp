// Cost of the HTTP client on loopback (one request, twenty at once) and of picture encode/decode.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/tcp.h>

#include <thread>

#include "bench_report.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Picture.h"

namespace {

// A loopback server answering "/ping" with a short text.
struct PingServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    PingServer() {
        // An open connection can occupy a worker, so 24 threads leave room for the batch of
        // twenty. The server takes ownership of the pool.
        server.new_task_queue = [] { return new httplib::ThreadPool(24); };
        server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"status":"success"})", "application/json");
        });
        // cpp-httplib leaves Nagle on: every answer on a reused connection would wait ~40 ms for an
        // ACK. Accepted sockets inherit the option from the listening one.
        server.set_socket_options([](socket_t sock) {
            int yes = 1;
            // This callback replaces the library's default one, so address reuse has to be set
            // here too.
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        });
        // Binding before the thread starts means the port the system picked is already known to
        // Url().
        port = server.bind_to_any_port("127.0.0.1");
        // The call blocks until stop(), hence its own thread. It captures this, so the object must
        // stay where it is.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PingServer() {
        // Stopping comes first: it makes the listening call return, and join() would otherwise
        // wait for ever.
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ping"; }
};

void RunBatch(kq::HttpClient& client, const std::string& url, int count) {
    std::vector<std::shared_ptr<kq::HttpOperation>> ops;
    // All requests are sent before any is waited for, so they overlap.
    for (int i = 0; i < count; ++i) ops.push_back(client.Send(kq::HttpRequest::Get(url)));
    for (auto& op : ops) {
        // Polling serves the whole client, so later requests advance while the first is awaited,
        // and those already finished skip this loop.
        while (op->keepWaiting()) {
            client.WaitForActivity(5);
            client.Poll();
        }
    }
}

void BM_LoopbackGet(benchmark::State& state) {
    kq::Debug::SetPrintLevel(kq::LogLevel::Warning);  // one info line per request otherwise
    PingServer server;
    // Declared after the server, so it is destroyed first, while the server still runs. It is also
    // kept across the timed runs.
    kq::HttpClient client;
    kq::bench::Measure(state, "ms", [&] { RunBatch(client, server.Url(), 1); });
}
BENCHMARK(BM_LoopbackGet)->Name("net.loopback_get");

void BM_Parallel20(benchmark::State& state) {
    kq::Debug::SetPrintLevel(kq::LogLevel::Warning);
    PingServer server;
    kq::HttpClient client;
    kq::bench::Measure(state, "ms", [&] { RunBatch(client, server.Url(), 20); });
}
BENCHMARK(BM_Parallel20)->Name("net.loopback_20_parallel_get");

kq::RgbaImage Picture512() {
    kq::RgbaImage image{512, 512, std::vector<std::uint8_t>(512 * 512 * 4)};
    // A fixed pattern, the same in every run: byte 475 is 255, and byte 476 wraps round to 0.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = std::uint8_t(i * 7 / 13);
    return image;
}

void BM_JpegEncode(benchmark::State& state) {
    kq::RgbaImage image = Picture512();
    kq::bench::Measure(state, "ms", [&] { benchmark::DoNotOptimize(kq::EncodeJpeg(image, 75)); });
}
BENCHMARK(BM_JpegEncode)->Name("net.jpeg_encode_512");

void BM_PngDecode(benchmark::State& state) {
    // Encoded once, outside the timed part, so that only decoding is measured.
    auto png = kq::EncodePng(Picture512());
    std::string bytes(png.begin(), png.end());
    kq::RgbaImage out;
    std::string error;
    kq::bench::Measure(state, "ms", [&] { kq::DecodeImage(bytes, out, error); });
}
BENCHMARK(BM_PngDecode)->Name("net.png_decode_512");

}  // namespace

KQ_BENCH_MAIN()
