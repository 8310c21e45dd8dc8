// The shift map dialog's bands and distances, its warning, and a shift
// refused before anything changes.

#include <filesystem>

#include "common/core/map.hpp"
#include "common/model/tile.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/map/shift_map_dialog.hpp"
#include "editor/main_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/up_down.hpp"
#include "tests/editor/data_dialog_fixture.hpp"

namespace qv7::test {
namespace {

// Controls go by number: 1 is the column distance, 2 the first and 3 the last column of the band;
// 4, 5 and 6 are the same for the rows. The helpers go through window at each call, so every test
// opens its campaign before it uses them.
class ShiftMapDialog : public DataDialogFixture {
 public:
  editor::SHIFT_MAP_DIALOG& dialog() { return window->shift_map_dialog(); }
  void set(int n, std::int32_t v) { dialog().spin(n).set_position(v); }
  std::pair<std::int32_t, std::int32_t> range(int n) { return {dialog().spin(n).min(), dialog().spin(n).max()}; }
  using RANGE = std::pair<std::int32_t, std::int32_t>;
};

// The whole map is the band at first: columns 0 to 19 and rows 0 to 11 of a 20 x 12 map. With
// nothing free beside it neither distance can leave 0, so the distance spins and both shift
// buttons are disabled, while the bands can be edited.
TEST_F(ShiftMapDialog, OpensWithWholeBandsAndLockedDistances) {
  open_campaign();  // 20 x 12
  run(dialog(), {[&] {
    editor::SHIFT_MAP_DIALOG& d = dialog();
    const char* shown[6] = {"0", "0", "19", "0", "0", "11"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(d.edit(n).text(), shown[n - 1]) << n;
    EXPECT_EQ(range(1), RANGE(0, 0));
    EXPECT_EQ(range(4), RANGE(0, 0));
    EXPECT_EQ(range(3), RANGE(0, 19));
    EXPECT_FALSE(d.spin(1).is_enabled());
    EXPECT_FALSE(d.spin(4).is_enabled());
    EXPECT_FALSE(d.x_button().is_enabled());
    EXPECT_FALSE(d.y_button().is_enabled());
    EXPECT_TRUE(d.spin(5).is_enabled());
  }});
}

// The distance runs from minus the first column to the map's last column minus the band's last
// one. Each change of the band is followed by a check of that range, and a distance that no longer
// fits is pulled to its nearer end.
TEST_F(ShiftMapDialog, NarrowingABandGivesTheDistanceItsRangeAndLocksTheOtherAxis) {
  open_campaign();
  run(dialog(), {[&] {
    editor::SHIFT_MAP_DIALOG& d = dialog();
    set(2, 3);
    // Columns 3 to 19 have three free columns on the left and none on the right, hence -3 to 0.
    EXPECT_EQ(range(1), RANGE(-3, 0));
    EXPECT_TRUE(d.spin(1).is_enabled());
    for (int n = 4; n <= 6; ++n) EXPECT_FALSE(d.spin(n).is_enabled()) << n;
    EXPECT_FALSE(d.edit(5).is_enabled());
    // The last column cannot go below the first one.
    EXPECT_EQ(range(3), RANGE(3, 19));
    set(2, 0);
    EXPECT_EQ(range(1), RANGE(0, 0));
    EXPECT_FALSE(d.spin(1).is_enabled());
    EXPECT_TRUE(d.spin(5).is_enabled());
    // Band 3 .. 5 moved by -3; a lower first column lowers the distance.
    set(3, 5);
    set(2, 3);
    // For the band 3 to 5 the free space is 3 columns on the left and 19 - 5 = 14 on the right.
    EXPECT_EQ(range(1), RANGE(-3, 14));
    set(1, -3);
    EXPECT_TRUE(d.x_button().is_enabled());
    set(2, 2);
    // With first column 2 the lowest distance is -2, so the -3 set before becomes -2 in both the
    // spin and its edit field.
    EXPECT_EQ(d.spin(1).position(), -2);
    EXPECT_EQ(d.edit(1).text(), "-2");
    EXPECT_EQ(range(2), RANGE(0, 5));
    // A distance of 4 and a last column raised so that fewer columns remain.
    set(1, 4);
    set(3, 17);
    // The last column 17 leaves 19 - 17 = 2 columns on the right, so the distance 4 drops to 2.
    EXPECT_EQ(d.spin(1).position(), 2);
    set(1, 0);
    // A distance of 0 moves nothing, so the button is disabled although the band is still
    // narrowed.
    EXPECT_FALSE(d.x_button().is_enabled());
    // With the first column 0, the last column at 0 keeps the range.
    set(2, 0);
    set(3, 10);
    const RANGE before = range(1);
    set(3, 0);
    EXPECT_EQ(range(1), before);
    // The rows work the same way and lock the columns.
    set(3, 19);
    set(6, 8);
    // Rows 0 to 8 of 0 to 11 have no room above and 11 - 8 = 3 rows below.
    EXPECT_EQ(range(4), RANGE(0, 3));
    EXPECT_FALSE(d.spin(2).is_enabled());
    set(4, 3);
    EXPECT_TRUE(d.y_button().is_enabled());
  },
  [&] { shot("shift_map_dialog"); }});
}

TEST_F(ShiftMapDialog, ThePreviewMarksTheBandAndTheStripItWillCover) {
  editor::MAIN_WINDOW& w = open_campaign();  // 20 x 12
  editor::SHIFT_MAP_DIALOG& d = dialog();
  run(d, {[&] {
    set(2, 3);
    set(3, 5);
    set(1, -3);
    // The pixels are read from the primary surface, so the preview has to be drawn there after the
    // last change of the band.
    d.draw_mini_map_to_screen();
    const plat::Rect p = d.preview_rect();
    auto pixel = [&](std::int32_t x, std::int32_t y) {
      const plat::Point at = d.client_to_screen({x, y});
      // Only the low 24 bits, the colour itself, are compared.
      return w.primary_surface()->bitmap()->pixel(at.x, at.y) & 0xFFFFFF;
    };
    const std::uint32_t blue = plat::Color::rgb(0, 0, 255).to_pixel();
    // The width is divided by 19, the last column's number, not by 20: column 0 falls on the left
    // edge and column 19 on the right one. The strip has the width of the distance, 3 columns.
    const std::int32_t a = p.width() * 3 / 19;
    const std::int32_t b = p.width() * 5 / 19;
    const std::int32_t strip = p.width() * 3 / 19;
    const std::int32_t middle = p.top + p.height() / 2;
    // The band's first and last columns, the black outline.
    EXPECT_EQ(pixel(p.left + a, middle), blue);
    EXPECT_EQ(pixel(p.left + b, middle), blue);
    EXPECT_EQ(pixel(p.right, middle), 0u);
    EXPECT_EQ(pixel(p.left + 1, p.top), 0u);
    // The strip it will cover, left of the band, holds the hatch; right of
    // the band there is none.
    auto hatched = [&](std::int32_t from, std::int32_t to) {
      std::int32_t count = 0;
      for (std::int32_t x = from; x < to; ++x)
        for (std::int32_t y = p.top + 2; y < p.bottom - 1; ++y) count += pixel(x, y) == blue;
      return count;
    };
    // The count starts one pixel inside the outline and stops before the band's first line, so
    // neither can pass for hatch.
    EXPECT_GT(hatched(p.left + a - strip + 1, p.left + a), 0);
    EXPECT_EQ(hatched(p.left + b + 2, p.right - 1), 0);
  }});
}

// The columns named are those the band lands on outside itself. Moving 5 to 9 by -2 covers 3 and
// 4; moving 4 to 10 by 2 covers 11 and 12. Rows 0 to 3 moved by 1 cover row 4 alone, which is then
// named as both ends.
TEST_F(ShiftMapDialog, TheWarningNamesTheOverwrittenColumnsAndNoKeepsTheDialog) {
  editor::MAIN_WINDOW& w = open_campaign();
  editor::SHIFT_MAP_DIALOG& d = dialog();
  const std::string proceed = "\t\n\n" + w.localized_text("#COUNTRY_DATA_PROCEED=");
  const std::string x_text = w.localized_text("#WARNING=") + ":  " + w.localized_text("#SHIFT_MAP_WARNING_PART_1=");
  run(d, {[&] {
    EXPECT_EQ(d.warning_text(true, -2, 5, 9),
              x_text + " (3, *)  ->  (4, *) " + w.localized_text("#SHIFT_MAP_WARNING_PART_2A=") + proceed);
    EXPECT_EQ(d.warning_text(true, 2, 4, 10),
              x_text + " (11, *)  ->  (12, *) " + w.localized_text("#SHIFT_MAP_WARNING_PART_2A=") + proceed);
    EXPECT_EQ(d.warning_text(false, 1, 0, 3),
              x_text + " (*, 4)  ->  (*, 4) " + w.localized_text("#SHIFT_MAP_WARNING_PART_2B=") + proceed);
    plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return plat::IDNO;
    });
    set(2, 5);
    set(1, -2);
    d.notify(d.x_button(), plat::BN_CLICKED);
    EXPECT_TRUE(d.is_running());
    EXPECT_EQ(d.spin(1).position(), -2);
    ASSERT_EQ(boxes.size(), 1u);
    // Only the first column was set, so the band in the box's text still ends at 19, the map's
    // last column.
    EXPECT_EQ(boxes[0].text, d.warning_text(true, -2, 5, 19));
    EXPECT_EQ(boxes[0].style, plat::MB_YESNO | plat::MB_ICONWARNING);
  }});
}

TEST_F(ShiftMapDialog, AnUnwritableCampaignFileRefusesTheShiftBeforeAnyChange) {
  editor::MAIN_WINDOW& w = open_campaign();
  temp.write("Campaigns/Shift.cgn", "stored campaign");
  temp.write("Campaigns/_Shift/Scripts/AI/garrison.txt", "script");
  w.set_file_name(w.execution_path() + "Campaigns\\Shift.cgn");
  const std::filesystem::path file = temp.host() + "/Campaigns/Shift.cgn";
  // Read-only for its owner: the file can still be opened for reading, but not for storing the
  // campaign.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  editor::SHIFT_MAP_DIALOG& d = dialog();
  const std::int32_t result = run(d, {[&] {
    set(2, 5);
    set(1, -2);
    plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      // The style also carries an icon, so the question is recognised by its buttons alone. It
      // gets Yes; the box that follows gets OK.
      return r.buttons() == plat::MB_YESNO ? plat::IDYES : plat::IDOK;
    });
    d.notify(d.x_button(), plat::BN_CLICKED);
  }});
  // Restored before the first ASSERT, which would leave the test early and the file read-only.
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  // A shift that is carried out gives 1, as the next test shows.
  EXPECT_EQ(result, 2);
  ASSERT_EQ(boxes.size(), 2u);
  // The first box is the warning, the second names the file that could not be written.
  EXPECT_NE(boxes[1].text.find("Shift.cgn"), std::string::npos);
  EXPECT_EQ(temp.read("Campaigns/Shift.cgn"), "stored campaign");
  // The script is unchanged too, so the refusal comes before the scripts are shifted and not only
  // before the campaign is stored.
  EXPECT_EQ(temp.read("Campaigns/_Shift/Scripts/AI/garrison.txt"), "script");
}

// Yes: the band moves on the map and in the scripts, and the campaign is
// stored marked as changed by the editor.
TEST_F(ShiftMapDialog, YesShiftsTheBandEverywhereAndStoresTheCampaign) {
  editor::MAIN_WINDOW& w = open_campaign();
  w.set_campaign_file_directory_structure("Shift.cgn", "Templates");
  w.set_file_name(w.execution_path() + "Campaigns\\Shift.cgn");
  // A position outside the blocks compiles to nothing but is shifted too.
  const std::string garrison = "Campaigns/_Shift/Scripts/AI/garrison.txt";
  temp.write(garrison, "#GOAL_POSITION= 4,7\n");
  // The script was written to disk behind the editor's back, so it is read again before the shift.
  w.reload_ai_scripts();
  ASSERT_TRUE(w.ai_script_integrity_verified());
  auto& tiles = *campaign().tile_map();
  // Each tile of row 7 carries its own column in its index, which shows later where it came from.
  for (std::int32_t x = 0; x < tiles.width(); ++x) tiles.item_at(x, 7)->set_index(100 + x);
  editor::SHIFT_MAP_DIALOG& d = dialog();
  const std::int32_t result = run(d, {[&] {
    set(3, 5);
    set(2, 3);
    set(1, 2);  // columns 3 .. 5 to 5 .. 7
    plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return plat::IDYES;
    });
    d.notify(d.x_button(), plat::BN_CLICKED);
  }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(boxes.size(), 1u);
  // Column 4 lies in the band 3 to 5 and moves by 2 to 6; the row stays 7.
  EXPECT_EQ(temp.read(garrison), "#GOAL_POSITION= 6,7\n");
  const auto stored = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(temp.host() + "/Campaigns/Shift.cgn"));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->c());
  // Columns 5 to 7 now hold the tiles of 3 to 5, with indices 103 to 105.
  for (std::int32_t x = 5; x <= 7; ++x) EXPECT_EQ(stored->tile_map()->item_at(x, 7)->index(), 100 + x - 2) << x;
  // Column 8 is the first one past the covered strip and keeps its own tile.
  EXPECT_EQ(stored->tile_map()->item_at(8, 7)->index(), 108);
}

}  // namespace
}  // namespace qv7::test
