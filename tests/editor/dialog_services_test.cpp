// The services the data dialogs share: the localized name tables, the one
// message box, the cursors, and the integer and mark rules of their fields.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/dialog_support.hpp"
#include "editor/dialogs/base/name_tables.hpp"
#include "platform/ui/dialog_controls.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

using editor::NAME_TABLE;

// Only the tests that need a started editor window use this fixture; the number rules further down
// are free functions and run as plain tests.
class DialogServices : public EditorFixture {};

TEST_F(DialogServices, NameTablesFollowTheLoadedLocalization) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  struct CASE {
    NAME_TABLE kind;
    // Both bounds are inclusive, so countries 0 to 45 make 46 names, while months run from 1 to 12
    // and have no entry 0.
    std::int32_t lower, upper;
    std::int32_t index;
    const char* key;
  };
  const CASE cases[] = {
      {NAME_TABLE::countries, 0, 45, 7, "#NEUTRAL="},
      {NAME_TABLE::countries, 0, 45, 45, "#YUGOSLAVIA="},
      {NAME_TABLE::units, 0, 15, 5, "#ROCKETS="},
      {NAME_TABLE::research, 0, 16, 7, "#ROCKETS="},
      {NAME_TABLE::months, 1, 12, 1, "#JANUARY="},
      {NAME_TABLE::months, 1, 12, 12, "#DECEMBER="},
      {NAME_TABLE::political_alignments, 0, 2, 2, "#PA_ALLIED="},
      {NAME_TABLE::scorched_earth_flags, 0, 3, 3, "#SCORCHED_FULL="},
      {NAME_TABLE::build_flags, 0, 1, 1, "#BUILD_HOME="},
      {NAME_TABLE::event_scripts, 0, 15, 11, "#SCRIPT_ACTIVATION_#2="},
      {NAME_TABLE::seasons, 0, 8, 8, "#LATE_WINTER="},
      {NAME_TABLE::terrains, 0, 4, 0, "#RIVER="},
      {NAME_TABLE::resources, 0, 6, 4, "#CAPITAL="},
      {NAME_TABLE::ai_scripts, 0, 10, 10, "#SCRIPT_RESEARCH="},
      {NAME_TABLE::weather_zones, 0, 2, 1, "#FROZEN="},
  };
  for (const CASE& c : cases) {
    // Every row runs through the same four checks, so the key in the trace tells which row failed.
    SCOPED_TRACE(c.key);
    const auto names = editor::name_table(w, c.kind);
    EXPECT_EQ(names->lower(), c.lower);
    EXPECT_EQ(names->upper(), c.upper);
    EXPECT_EQ(names->item(c.index), w.localized_text(c.key));
    // The comparison above would also hold if both sides were empty, so the text itself must be
    // there too.
    EXPECT_FALSE(names->item(c.index).empty());
  }
  // A new array at every call, with the texts loaded at that moment.
  const auto first = editor::name_table(w, NAME_TABLE::countries);
  w.set_localized_text("#UK=", "Britain");
  const auto second = editor::name_table(w, NAME_TABLE::countries);
  // Both arrays are still held here, so different addresses prove two objects and not one address
  // used again.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(second->item(1), "Britain");
  // The array made before the change keeps its old text; a caller that wants the new one has to
  // ask for the table again.
  EXPECT_NE(first->item(1), "Britain");
}

TEST_F(DialogServices, OneMessageBoxForEveryDialogAndCursorsWithoutOrder) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  EXPECT_EQ(&editor::EDITOR_DIALOG::message_box(), &editor::EDITOR_DIALOG::message_box());
  editor::COUNTRY_DATA_DIALOG& d = w.country_data_dialog();
  // Default comes first with no wait before it, then again after one: the calls need no pairing.
  d.change_cursor_to_default();
  d.change_cursor_to_wait();
  d.change_cursor_to_default();
  EXPECT_TRUE(exits.empty());
}

TEST(DialogNumbers, IntegerTextsAndCountryRows) {
  // Blanks around the number are dropped but not accepted inside it, and a sign needs digits.
  // 2147483647 is the largest 32-bit value; one more gives no value instead of wrapping round.
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"42", 42},
      {"  -7 ", -7},
      {"+3", 3},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"4 2", std::nullopt},
      {"12a", std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(editor::integer_text(text), value) << text;
  // The rows leave out country 0 and the neutral country 7: row 5 gives 5 + 1 = 6, row 6 gives 6 +
  // 2 = 8, and row 43 gives 45.
  EXPECT_EQ(editor::country_of_row(0), 1);
  EXPECT_EQ(editor::country_of_row(5), 6);
  EXPECT_EQ(editor::country_of_row(6), 8);
  EXPECT_EQ(editor::country_of_row(43), 45);
  // A negative row falls back to the first country.
  EXPECT_EQ(editor::country_of_row(-1), 1);
  // The ids are both ends of the range and both sides of the gap at 7.
  for (std::int32_t id : {1, 6, 8, 45}) EXPECT_EQ(editor::country_of_row(editor::row_of_country(id)), id);
}

}  // namespace
}  // namespace qv7::test
