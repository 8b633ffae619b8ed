#include "core/session.h"

Session::Session(Platform& p, std::filesystem::path dir) : platform(p), work_dir(std::move(dir)) {}
