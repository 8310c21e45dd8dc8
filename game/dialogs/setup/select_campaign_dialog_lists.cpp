// The rows of the campaign selection: the campaign files of the campaigns
// folder grouped by their stored switches, and their texts.
#include <cmath>
#include <map>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

ref<ARRAY<std::string>> SELECT_CAMPAIGN_DIALOG::month_names() {
  // The array counts from 1 so that a date's month can index it directly, while the key table
  // counts from 0.
  auto names = std::make_shared<ARRAY<std::string>>(1, 12);
  const char* keys[] = {"#JANUARY=", "#FEBRUARY=", "#MARCH=",     "#APRIL=",   "#MAY=",      "#JUNE=",
                        "#JULY=",    "#AUGUST=",   "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="};
  for (std::int32_t m = 1; m <= 12; ++m) names->put(main().localized_text(keys[m - 1]), m);
  return names;
}

ref<CAMPAIGN> SELECT_CAMPAIGN_DIALOG::read_campaign(const std::string& file_name) {
  // The cast gives null for a stored object of another type, which the caller treats like a file
  // it cannot use.
  auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(
      main().retrieve_stored_object(execution_path_ + campaigns_text() + "\\" + file_name));
  if (!campaign) return nullptr;
  // A date the month names and the seasons cannot show makes the file
  // unreadable rather than a row that fails when it is drawn.
  const ref<DATE>& date = campaign->date();
  if (!date || date->month() < 1 || date->month() > 12) return nullptr;
  if (campaign->season() < 1 || campaign->season() > 4) return nullptr;
  // set_campaign_lists dereferences the economy and the date without a test of its own, so both
  // have to be refused here when null.
  if (!campaign->economy()) return nullptr;
  return campaign;
}

// Builds the parallel lists behind the rows. Entry row - 1 in each of them belongs to the same
// campaign, so every path through the row loop must add exactly one entry to each list.
void SELECT_CAMPAIGN_DIALOG::set_campaign_lists() {
  try {
    campaign_scenario_list_.clear();
    std::vector<std::string> files;
    std::vector<std::string> listing;
    for (const std::string& entry : plat::list_folder(directory_)) {
      if (is_campaign_file(entry)) listing.push_back(entry);
    }
    // Each file is read once for the four grouping passes and its row: a
    // campaign is a large read, and the file stays as it was meanwhile.
    std::map<std::string, ref<CAMPAIGN>> read_files;
    // A failed read is kept as null too, so a bad file is not tried again in the later passes. The
    // returned references stay valid because std::map does not move its entries when others are
    // added.
    const auto read_once = [&](const std::string& file) -> const ref<CAMPAIGN>& {
      const auto found = read_files.find(file);
      return found != read_files.end() ? found->second : read_files.emplace(file, read_campaign(file)).first->second;
    };
    // The passes fix the order of the rows: first neither switch, then scenario only, then c only,
    // then both. Within a group the files keep the order of the folder listing.
    for (const auto& [scenario, c] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
      for (const std::string& file : listing) {
        const ref<CAMPAIGN>& read = read_once(file);
        // Files that could not be read and campaigns with d() set get no row at all.
        if (!read || read->d() || read->scenario() != scenario || read->c() != c) continue;
        files.push_back(file);
        // Filled together with files, so that it lines up with the name, date and description
        // lists filled below.
        campaign_scenario_list_.push_back(read->scenario());
      }
    }
    campaign_name_list_.clear();
    campaign_date_list_.clear();
    campaign_description_list_.clear();
    MAIN_WINDOW& window = main();
    const std::string custom = "[" + window.localized_text("#SELECT_CAMPAIGN_TEXT_3=") + "]";
    for (const std::string& file : files) {
      // The member serves as the loop's variable, so afterwards it holds the last campaign listed,
      // not the one on the selected row.
      campaign_ = read_once(file);
      // Drops the last four characters, a dot and a three-letter extension: "north.abc" would be
      // listed as "north".
      campaign_name_list_.push_back(file.substr(0, file.size() - 4));
      // A campaign that breaks what the game relies on is listed with its
      // first fault and refused at the start, rather than failing later:
      // the check is the one a loaded game passes.
      const std::string fault = campaign_ ? campaign_fault(*campaign_) : std::string();
      if (!campaign_ || !fault.empty()) {
        // A campaign with a fault still gets an entry in each list, empty except for the
        // description; leaving one out would shift all later rows. The error text put there is
        // what unreadable() looks for.
        campaign_date_list_.push_back("");
        campaign_description_list_.push_back(window.localized_text("#FILE_READ_ERROR=") +
                                             (fault.empty() ? "" : " (" + fault + ")"));
        for (auto& line : info_lists_) line.push_back("");
        continue;
      }
      const DATE& date = *campaign_->date();
      const std::string month = month_names()->item(date.month());
      const std::string day = std::to_string(date.day()), year = std::to_string(date.year());
      // The setting is cut to a whole number first, so 1.5 counts as 1. The fifth of March 1942
      // then reads "5. March 1942", and with other values "March 5, 1942".
      campaign_date_list_.push_back(std::trunc(window.setting_value("#INTERNATIONAL_DATE_FORMAT=")) == 1
                                        ? day + ". " + month + " " + year
                                        : month + " " + day + ", " + year);
      // This prefix is the only record of c() kept for the row; marked() finds it again by its
      // text, so both places must build the same string.
      campaign_description_list_.push_back(campaign_->c() ? custom + " - " + campaign_->description()
                                                          : campaign_->description());
      const ECONOMY& economy = *campaign_->economy();
      info_lists_[0].push_back(window.localized_text("#SELECT_CAMPAIGN_TEXT_8=") + " " +
                               window.localized_text(economy.seasonal() ? "#ECONOMY_TEXT_2=" : "#ECONOMY_TEXT_3="));
      info_lists_[1].push_back(window.localized_text("#SELECT_CAMPAIGN_TEXT_9=") + " " +
                               window.localized_text(economy.alternate() ? "#ECONOMY_TEXT_6=" : "#ECONOMY_TEXT_7="));
      // The third line depends on the economy: a seasonal one tells whether it is normalized, the
      // others give their turn length as a number.
      info_lists_[2].push_back(
          economy.seasonal()
              ? window.localized_text("#SELECT_CAMPAIGN_TEXT_10=") + " " +
                    window.localized_text(economy.normalized() ? "#SELECT_CAMPAIGN_TEXT_4=" : "#SELECT_CAMPAIGN_TEXT_5=")
              : window.localized_text("#SELECT_CAMPAIGN_TEXT_11=") + " " + std::to_string(economy.turn_length()));
      info_lists_[3].push_back(
          window.localized_text(campaign_->axis_turn() ? "#SELECT_CAMPAIGN_TEXT_6=" : "#SELECT_CAMPAIGN_TEXT_7="));
    }
  } catch (...) {
    rescue_feature("set_campaign_lists");
  }
}

// Takes a row from 1 to row_count() and does not test it. draw_row and description_font, which
// call this, need a valid row as well.
bool SELECT_CAMPAIGN_DIALOG::marked(std::int32_t row) {
  const std::string mark = "[" + main().localized_text("#SELECT_CAMPAIGN_TEXT_3=") + "]";
  return campaign_description_list_[row - 1].find(mark) != std::string::npos;
}

bool SELECT_CAMPAIGN_DIALOG::unreadable(std::int32_t row) {
  return campaign_description_list_[row - 1].find(main().localized_text("#FILE_READ_ERROR=")) != std::string::npos;
}

std::shared_ptr<plat::Font> SELECT_CAMPAIGN_DIALOG::description_font(std::int32_t row) {
  // The error text takes precedence: an unreadable row gets the upright font even if its text
  // contains the mark.
  return !unreadable(row) && marked(row) ? arial_italic_font() : arial_font();
}

// Wraps with the font that the drawing uses, so the line count in on_left_button_down matches what
// the info box shows. The lines are worked out anew on each call.
std::vector<std::string> SELECT_CAMPAIGN_DIALOG::description_lines(std::int32_t row) {
  // The shadow takes one pixel more than the text.
  return wrapped_lines(*description_font(row), campaign_description_list_[row - 1],
                       info_description_rect().width() - 1);
}

void SELECT_CAMPAIGN_DIALOG::draw_row(std::int32_t row) {
  // Turns the list row into the row on the page. The caller must pass a row of the current page,
  // or the text lands outside the list box.
  const std::int32_t k = row - list_offset_;
  const bool is_marked = marked(row);
  const bool is_unreadable = unreadable(row);
  plat::Dc& buffer = must(client_buffer_dc_);
  // This font is for the name and the date; the description asks description_font, which also
  // considers whether the row is unreadable.
  const auto font = is_marked ? arial_italic_font() : arial_font();
  draw_outlined_text(buffer, buffer, " " + campaign_name_list_[row - 1], name_text_rect(k), plat::DT_LEFT, font,
                     campaign_scenario_list_[row - 1] ? *gold() : *light_gold(), black, true, false, false);
  draw_outlined_text(buffer, buffer, " " + campaign_date_list_[row - 1], date_text_rect(k), plat::DT_LEFT, font,
                     *medium_grey(), black, true, false, false);
  // A description longer than its place ends at a whole word; the info box
  // shows it whole.
  const plat::Rect place = description_text_rect(k);
  // The leading space is measured along with the text, and the width is one pixel short to leave
  // room for the shadow.
  const std::string description =
      fitted_line(*description_font(row), " " + campaign_description_list_[row - 1], place.width() - 1);
  draw_outlined_text(buffer, buffer, description, place, plat::DT_LEFT, description_font(row),
                     is_unreadable ? *salmon() : plat::Color::rgb(255, 255, 255), black, true, false, false);
}

void SELECT_CAMPAIGN_DIALOG::draw_campaign_lists_to_buffer() {
  try {
    // Hands over the bare list background saved by on_paint, so that a new page does not overlay
    // the text of the old one.
    draw_page_rows_to_buffer(list_box_buffer_dc_.get());
  } catch (...) {
    rescue_feature("draw_campaign_lists_to_buffer");
  }
}

}  // namespace qv7::game
