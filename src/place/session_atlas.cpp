#include "place/session_atlas.h"

#include <filesystem>
#include <memory>

#include "common/failure_log.h"
#include "core/session.h"
#include "place/atlas.h"
#include "store/data_paths.h"

Atlas* session_atlas(Session& s) {
    if (!s.atlas_read) {
        s.atlas_read = true;
        const std::filesystem::path path =
            s.city_database.empty() ? find_data_file(kCityDatabaseName) : s.city_database;
        try {
            s.atlas = std::make_shared<Atlas>(path);
        } catch (const std::exception& e) {
            // Without the atlas a typed zone is taken as it is; the calculations go on.
            failure_log::write("Не удалось прочитать базу городов «" + path.string() + "».", e.what());
        }
    }
    return s.atlas.get();
}
