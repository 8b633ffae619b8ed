#include "core/session.h"

#include "mainwin/data_entry.h"

Session::Session(Platform& p, std::filesystem::path dir) : platform(p), work_dir(std::move(dir)) {
    connect_form_handlers(*this);
}
