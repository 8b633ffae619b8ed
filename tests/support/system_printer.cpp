#include "support/system_printer.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

namespace {

// An attribute of an IPP message: its value tag, name and value bytes.
std::string ipp_attribute(std::uint8_t tag, std::string_view name, std::string_view value) {
    std::string out(1, static_cast<char>(tag));
    auto length = [&out](std::size_t n) {
        out += static_cast<char>((n >> 8) & 0xFF);
        out += static_cast<char>(n & 0xFF);
    };
    length(name.size());
    out += name;
    length(value.size());
    out += value;
    return out;
}

std::string ipp_integer(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    return {static_cast<char>(u >> 24), static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>(u & 0xFF)};
}

// IPP's value tags and groups used here.
constexpr std::uint8_t kOperationGroup = 0x01, kJobGroup = 0x02, kEnd = 0x03, kPrinterGroup = 0x04;
constexpr std::uint8_t kInteger = 0x21, kBoolean = 0x22, kEnum = 0x23, kText = 0x41, kName = 0x42, kKeyword = 0x44,
                       kUri = 0x45, kCharset = 0x47, kLanguage = 0x48;
// The operations answered with the printer: CUPS-Get-Default, CUPS-Get-Printers,
// Get-Printer-Attributes; with a job: Print-Job, Create-Job.
constexpr int kGetDefault = 0x4001, kGetPrinters = 0x4002, kGetPrinterAttributes = 0x000B, kPrintJob = 0x0002,
              kCreateJob = 0x0005;

// A description of a printer of A4 paper, as the printing library hands it to Qt.
std::string printer_description(const std::string& name) {
    return "*PPD-Adobe: \"4.3\"\n"
           "*FormatVersion: \"4.3\"\n"
           "*FileVersion: \"1.0\"\n"
           "*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n"
           "*PCFileName: \"TEST.PPD\"\n"
           "*Manufacturer: \"Test\"\n"
           "*Product: \"(" +
           name +
           ")\"\n"
           "*ModelName: \"" +
           name +
           "\"\n"
           "*ShortNickName: \"" +
           name +
           "\"\n"
           "*NickName: \"" +
           name +
           "\"\n"
           "*PSVersion: \"(3010.000) 0\"\n"
           "*LanguageLevel: \"3\"\n"
           "*ColorDevice: True\n"
           "*DefaultColorSpace: RGB\n"
           "*FileSystem: False\n"
           "*Throughput: \"1\"\n"
           "*LandscapeOrientation: Plus90\n"
           "*TTRasterizer: Type42\n"
           "*OpenUI *PageSize/Media Size: PickOne\n"
           "*OrderDependency: 10 AnySetup *PageSize\n"
           "*DefaultPageSize: A4\n"
           "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*CloseUI: *PageSize\n"
           "*OpenUI *PageRegion: PickOne\n"
           "*OrderDependency: 10 AnySetup *PageRegion\n"
           "*DefaultPageRegion: A4\n"
           "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*CloseUI: *PageRegion\n"
           "*DefaultImageableArea: A4\n"
           "*ImageableArea A4/A4: \"18 36 577 806\"\n"
           "*DefaultPaperDimension: A4\n"
           "*PaperDimension A4/A4: \"595 842\"\n";
}

// The answer to an IPP request: successful, with the printer or a job where
// the operation asks for one.
std::string ipp_answer(std::string_view request, const std::string& name, int port) {
    if (request.size() < 8) return {};
    const int operation = (static_cast<std::uint8_t>(request[2]) << 8) | static_cast<std::uint8_t>(request[3]);
    std::string out{'\x02', '\x00', '\x00', '\x00'};  // IPP 2.0, successful-ok
    out += request.substr(4, 4);                      // the request's id
    out += static_cast<char>(kOperationGroup);
    out += ipp_attribute(kCharset, "attributes-charset", "utf-8");
    out += ipp_attribute(kLanguage, "attributes-natural-language", "en");
    if (operation == kGetDefault || operation == kGetPrinters || operation == kGetPrinterAttributes) {
        out += static_cast<char>(kPrinterGroup);
        out += ipp_attribute(kName, "printer-name", name);
        out += ipp_attribute(kUri, "printer-uri-supported",
                             "ipp://127.0.0.1:" + std::to_string(port) + "/printers/" + name);
        out += ipp_attribute(kUri, "device-uri", "file:///dev/null");
        out += ipp_attribute(kText, "printer-info", name);
        out += ipp_attribute(kText, "printer-location", "");
        out += ipp_attribute(kText, "printer-make-and-model", name);
        out += ipp_attribute(kEnum, "printer-state", ipp_integer(3));  // idle
        out += ipp_attribute(kKeyword, "printer-state-reasons", "none");
        out += ipp_attribute(kEnum, "printer-type", ipp_integer(0x800C));  // a local printer that prints in colour and duplex
        out += ipp_attribute(kBoolean, "printer-is-accepting-jobs", "\x01");
        out += ipp_attribute(kBoolean, "printer-is-shared", std::string(1, '\0'));
    } else if (operation == kPrintJob || operation == kCreateJob) {
        out += static_cast<char>(kJobGroup);
        out += ipp_attribute(kInteger, "job-id", ipp_integer(1));
        out += ipp_attribute(kEnum, "job-state", ipp_integer(9));  // completed
    }
    out += static_cast<char>(kEnd);
    return out;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One connection of the printing library: the bytes come in, whole requests
// go out answered.
struct Connection {
    int fd = -1;
    std::string in;
    bool continued = false;  // "100 Continue" sent for the request under way
};

void send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// A chunked body from `at` on: its bytes into *body and where it ends; npos
// while it is not whole yet.
std::size_t chunked_end(const std::string& in, std::size_t at, std::string* body) {
    for (;;) {
        const std::size_t line_end = in.find("\r\n", at);
        if (line_end == std::string::npos) return std::string::npos;
        const std::size_t size = std::stoul(in.substr(at, line_end - at), nullptr, 16);
        at = line_end + 2;
        if (size == 0) {
            const std::size_t trailer_end = in.find("\r\n", at);
            return trailer_end == std::string::npos ? std::string::npos : trailer_end + 2;
        }
        if (in.size() < at + size + 2) return std::string::npos;
        *body += in.substr(at, size);
        at += size + 2;
    }
}

// Answers each whole request the connection holds.
void answer_requests(Connection& c, const std::string& name, int port) {
    for (;;) {
        const std::size_t head_end = c.in.find("\r\n\r\n");
        if (head_end == std::string::npos) return;
        const std::string head = c.in.substr(0, head_end + 2);
        // The request line, then a field a line, their names and values in lower case.
        const std::size_t first_space = head.find(' '), second_space = head.find(' ', first_space + 1);
        const std::string method = head.substr(0, first_space);
        const std::string path = head.substr(first_space + 1, second_space - first_space - 1);
        std::map<std::string, std::string> fields;
        for (std::size_t at = head.find("\r\n") + 2; at < head.size();) {
            const std::size_t line_end = head.find("\r\n", at);
            const std::string line = head.substr(at, line_end - at);
            at = line_end + 2;
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::size_t value = colon + 1;
            while (value < line.size() && line[value] == ' ') ++value;
            fields[lower(line.substr(0, colon))] = lower(line.substr(value));
        }
        const std::size_t body_start = head_end + 4;
        std::string body;
        std::size_t end = body_start;
        if (fields["transfer-encoding"] == "chunked") {
            end = chunked_end(c.in, body_start, &body);
        } else if (!fields["content-length"].empty()) {
            const std::size_t length = std::stoul(fields["content-length"]);
            end = c.in.size() >= body_start + length ? body_start + length : std::string::npos;
            if (end != std::string::npos) body = c.in.substr(body_start, length);
        }
        if (end == std::string::npos) {
            // The library waits for leave to send the body.
            if (fields["expect"] == "100-continue" && !c.continued) {
                send_all(c.fd, "HTTP/1.1 100 Continue\r\n\r\n");
                c.continued = true;
            }
            return;
        }
        const bool get = method == "GET";
        std::string status = "200 OK", type = "application/ipp", answer;
        if (get && path.size() > 4 && path.compare(path.size() - 4, 4, ".ppd") == 0) {
            type = "application/vnd.cups-ppd";
            answer = printer_description(name);
        } else if (get) {
            status = "404 Not Found";
            type = "text/plain";
        } else {
            answer = ipp_answer(body, name, port);
        }
        send_all(c.fd, "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                           "\r\nContent-Length: " + std::to_string(answer.size()) + "\r\n\r\n" + answer);
        c.in.erase(0, end);
        c.continued = false;
    }
}

}  // namespace

SystemPrinter::SystemPrinter(std::string name) : name_(std::move(name)) {
    // The library's own call to choose its server: Qt loads the library for
    // its printers, and the tests' machines have it with Qt, its headers not.
    library_ = ::dlopen("libcups.so.2", RTLD_NOW);
    if (library_) set_server_ = reinterpret_cast<void (*)(const char*)>(::dlsym(library_, "cupsSetServer"));
    if (!set_server_) {
        problem_ = "the printing library (libcups.so.2) cannot be loaded";
        return;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::pipe2(stop_, O_CLOEXEC) != 0) {
        problem_ = std::string("no server on the loopback: ") + std::strerror(errno);
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
    set_server_(("127.0.0.1:" + std::to_string(port_)).c_str());
}

SystemPrinter::~SystemPrinter() {
    // The library asks the system's own server again.
    if (thread_.joinable()) {
        set_server_(nullptr);
        const char stop = 0;
        [[maybe_unused]] const ssize_t told = ::write(stop_[1], &stop, 1);
        thread_.join();
    }
    for (const int fd : {listener_, stop_[0], stop_[1]})
        if (fd >= 0) ::close(fd);
    if (library_) ::dlclose(library_);
}

void SystemPrinter::serve() {
    std::vector<Connection> connections;
    for (;;) {
        std::vector<pollfd> watched{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Connection& c : connections) watched.push_back({c.fd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (watched[0].revents != 0) break;
        if (watched[1].revents & POLLIN) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) connections.push_back({fd, {}, false});
        }
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (watched[i].revents == 0) continue;
            Connection& c = connections[i - 2];
            char buffer[65536];
            const ssize_t got = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                ::close(c.fd);
                c.fd = -1;
                continue;
            }
            c.in.append(buffer, static_cast<std::size_t>(got));
            answer_requests(c, name_, port_);
        }
        std::erase_if(connections, [](const Connection& c) { return c.fd < 0; });
    }
    for (const Connection& c : connections) ::close(c.fd);
}
