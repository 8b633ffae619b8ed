// A printer of the system for the window tests, whose machines have none: a
// print server on the loopback that the system's printing library (CUPS) of
// the thread that makes it asks while it lives. It lists one printer, the
// default one, with a printer description of A4 paper; the system's print
// dialog then opens on that printer, as on a desk with one. Any other request
// (a job sent to the printer included) is answered as done, and nothing is
// printed.
#pragma once

#include <string>
#include <thread>

class SystemPrinter {
public:
    // `name`: letters, digits and "_", as the printing system names a printer.
    explicit SystemPrinter(std::string name);
    ~SystemPrinter();
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;

    const std::string& name() const { return name_; }
    // Why the printer could not be set up; "" when it is listed.
    const std::string& problem() const { return problem_; }

private:
    // Answers the printing library's requests until told to stop.
    void serve();

    std::string name_, problem_;
    int port_ = 0;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    void* library_ = nullptr;
    void (*set_server_)(const char*) = nullptr;
    std::thread thread_;
};
