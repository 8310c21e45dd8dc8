// The map size and select map position dialogs on a small campaign.

#include "common/model/map_position.hpp"
#include "editor/dialogs/map/map_size_dialog.hpp"
#include "editor/dialogs/map/select_map_position_dialog.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/data_dialog_fixture.hpp"

namespace qv7::test {
namespace {

using MapDialogs = DataDialogFixture;

TEST_F(MapDialogs, MapSizeStepsByTwoWithinItsLimits) {
  editor::MAIN_WINDOW& w = open_campaign();
  editor::MAP_SIZE_DIALOG& d = w.map_size_dialog();
  // (width, height) before, the arrow (bar, code), and the box after.
  struct CASE {
    std::int32_t width, height;
    int bar, code;
    std::string shown;
  };
  const CASE cases[] = {{100, 50, 1, plat::SB_LINEUP, "102"},   {100, 50, 2, plat::SB_LINEDOWN, "48"},
                        {255, 50, 1, plat::SB_LINEUP, "256"},   {11, 50, 1, plat::SB_LINEDOWN, "10"},
                        {256, 50, 1, plat::SB_LINEUP, "256"},   {10, 10, 2, plat::SB_LINEDOWN, "10"},
                        {20, 127, 2, plat::SB_LINEUP, "128"},   {20, 12, 1, plat::SB_THUMBPOSITION, "20"}};
  for (const CASE& c : cases) {
    w.set_map_size(c.width, c.height);
    run(d, {[&] {
      EXPECT_EQ(d.edit(1).text(), std::to_string(c.width));
      EXPECT_EQ(d.edit(2).text(), std::to_string(c.height));
      d.on_vertical_scroll(d.scroll_bar(c.bar), c.code);
      EXPECT_EQ(d.edit(c.bar).text(), c.shown) << c.width << "x" << c.height;
      d.end_dialog(2);
    }});
  }
  // OK without a change ends with 2; nothing is resized.
  w.set_map_size(20, 12);
  EXPECT_EQ(run(d, {[&] { d.on_menu_command(1); }}), 2);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MapDialogs, MapSizeAsksBeforeAShrink) {
  editor::MAIN_WINDOW& w = open_campaign();
  editor::MAP_SIZE_DIALOG& d = w.map_size_dialog();
  // A width over 256 shows as it is while its bar stands at 256: OK counts
  // it as a shrink. Answered No, the dialog stays open and nothing changes.
  w.set_map_size(300, 12);
  plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    boxes.push_back(r);
    return plat::IDNO;
  });
  run(d, {[&] {
            EXPECT_EQ(d.edit(1).text(), "300");
            EXPECT_EQ(d.scroll_bar(1).position(), 256);
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEUP);
            d.on_menu_command(1);
          },
          [&] {
            EXPECT_TRUE(d.is_running());
            shot("map_size_dialog");
            d.end_dialog(2);
          }});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, w.localized_text("#WARNING=") + ":  " + w.localized_text("#MAP_SIZE_WARNING=") + "\t");
  EXPECT_EQ(boxes[0].style, plat::MB_YESNO | plat::MB_ICONWARNING);
  EXPECT_EQ(w.map_width(), 300);
  EXPECT_EQ(w.map_height(), 12);
}

TEST_F(MapDialogs, MapPositionOpensOnTheViewsMiddleAndStaysOnTheMap) {
  editor::MAIN_WINDOW& w = open_campaign();
  w.set_map_offsets(0, 0);
  editor::SELECT_MAP_POSITION_DIALOG& d = w.select_map_position_dialog();
  const std::int32_t x = w.max_visible_horizontal_tiles() / 2 - 1;
  const std::int32_t y = w.max_visible_vertical_tiles() / 2;
  run(d, {[&] {
            EXPECT_EQ(d.edit(1).text(), std::to_string(x));
            EXPECT_EQ(d.edit(2).text(), std::to_string(y));
            EXPECT_EQ(d.center_position()->x(), x);
            EXPECT_EQ(d.center_position()->y(), y);
            // One beyond the last column or far beyond: the position
            // stays and the edit shows it again; an empty or signed text
            // stays as typed.
            const std::string shown_x = std::to_string(x);
            for (const auto& [typed, shown] : {std::pair{"20", shown_x.c_str()}, std::pair{"9999", shown_x.c_str()},
                                               std::pair{"", ""}, std::pair{"-1", "-1"}, std::pair{"x", "x"}}) {
              d.edit(1).set_box_text(typed);
              EXPECT_EQ(d.center_position()->x(), x) << typed;
              EXPECT_EQ(d.edit(1).text(), shown) << typed;
            }
            d.edit(1).set_box_text("19");
            d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEUP);
            EXPECT_EQ(d.center_position()->x(), 19);
            d.edit(2).set_box_text("0");
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEDOWN);
            EXPECT_EQ(d.center_position()->y(), 0);
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEUP);
            EXPECT_EQ(d.center_position()->y(), 1);
            EXPECT_EQ(d.edit(2).text(), "1");
          },
          [&] { shot("select_map_position_dialog"); }});
  EXPECT_EQ(d.center_position()->x(), 19);
}

}  // namespace
}  // namespace qv7::test
