// Quillmer's windows carry the icon that the menu entry names, as the
// installed icon theme holds it; where no theme holds it the viewer starts as
// it did, its windows without an icon of their own.
#include <gtest/gtest.h>

#include <QWindow>

#include "desktop/program_start.h"
#include "drawing/draw_test_support.h"
#include "drawing/viewer_state.h"
#include "support/icon_theme.h"
#include "viewer/natal_form.h"
#include "viewer_test_folder.h"

namespace {

TEST(MenuIcon, QuillmersFormTakesTheMenuEntrysIconFromTheTheme) {
    draw_test::ensure_app();
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "the theme holds the icon" : "the theme lacks the icon");
        TestIconTheme theme(installed);
        take_menu_icon();
        ViewerTestFolder dir;
        ViewerState v;
        NatalForm form(v, dir.str(), "");
        form.winId();
        ASSERT_NE(form.windowHandle(), nullptr);
        const QIcon icon = form.windowHandle()->icon();
        EXPECT_EQ(shows_theme_icon(icon), installed);
        EXPECT_EQ(icon.isNull(), !installed);
    }
}

}  // namespace
